// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/DiePicture.h"

#include "platform/raster/DeviceScale.h"
#include "view/BoardColors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

struct TPoint {
    double x, y;
};
using TPolygon = std::array<TPoint, 4>;

constexpr int Size = 40;
constexpr int Left = 3, Top = 11, Right = 29, Bottom = 37; // the front face's edge pixels
constexpr int Depth = 8; // how far the back edges lie up and to the right
constexpr double PipRadius = 2.5;

// The centre of board pixel (x, y), which covers x to x + 1.
TPoint Centre(int x, int y) {
    return {x + 0.5, y + 0.5};
}

bool Inside(const TPolygon& polygon, double x, double y) {
    bool result = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y))
            result = !result;
    }
    return result;
}

double DistanceToSegment(double x, double y, TPoint a, TPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::max(0.0, std::min(1.0, ((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy)));
    return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
}

// Within half a board pixel of an edge: a one-pixel line.
bool OnOutline(const TPolygon& polygon, double x, double y) {
    for (std::size_t i = 0; i < polygon.size(); ++i)
        if (DistanceToSegment(x, y, polygon[i], polygon[(i + 1) % polygon.size()]) <= 0.5)
            return true;
    return false;
}

// The pips' places in steps of 7 pixels from the middle of the front face.
std::vector<TPoint> Pips(int value) {
    static const std::vector<std::array<int, 2>> offsets[6] = {
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    const int cx = (Left + Right) / 2, cy = (Top + Bottom) / 2;
    std::vector<TPoint> pips;
    for (const auto& [dx, dy] : offsets[value - 1])
        pips.push_back(Centre(cx + 7 * dx, cy + 7 * dy));
    return pips;
}

} // namespace

// The shapes back to front: the top and the side face, the edge where they meet, the front
// face with its rim, the pips. A later shape's colour wins.
QImage DrawDiePicture(int value, double ratio) {
    using namespace BoardColors;
    const TPolygon topFace{Centre(Left, Top), Centre(Left + Depth, Top - Depth),
                           Centre(Right + Depth, Top - Depth), Centre(Right, Top)};
    const TPolygon sideFace{Centre(Right, Top), Centre(Right + Depth, Top - Depth),
                            Centre(Right + Depth, Bottom - Depth), Centre(Right, Bottom)};
    // A darker line where the top meets the side gives the die its depth.
    const TPoint edgeFrom = Centre(Right + 1, Top - 1);
    const TPoint edgeTo = Centre(Right + Depth - 1, Top - Depth + 1);
    const std::vector<TPoint> pips = Pips(std::clamp(value, 1, 6));

    const int side = Platform::TDeviceScale{ratio}.Extent(Size);
    QImage picture(side, side, QImage::Format_RGB32);
    for (int row = 0; row < side; ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int column = 0; column < side; ++column) {
            const double x = (column + 0.5) / ratio, y = (row + 0.5) / ratio;
            QColor colour = Aqua;
            for (const TPolygon* face : {&topFace, &sideFace}) {
                if (OnOutline(*face, x, y))
                    colour = Black;
                else if (Inside(*face, x, y))
                    colour = Silver;
            }
            if (DistanceToSegment(x, y, edgeFrom, edgeTo) <= 0.5) colour = Gray;
            if (Left <= x && x < Right + 1 && Top <= y && y < Bottom + 1) {
                const bool rim = x < Left + 1 || x >= Right || y < Top + 1 || y >= Bottom;
                colour = rim ? Black : White;
            }
            for (const TPoint& pip : pips)
                if (std::hypot(x - pip.x, y - pip.y) <= PipRadius) colour = Black;
            line[column] = colour.rgb();
        }
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}
