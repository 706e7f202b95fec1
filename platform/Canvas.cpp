// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

// Shapes are rasterised here rather than by QPainter's shape calls for speed: the board draws
// about three times faster this way, which shows in the random-games test, where every turn
// redraws the board. Filling whole rows also gives the exact, symmetric pixels that the
// classic convention wants, with no antialiasing to switch off.

namespace {

QPainter::CompositionMode CompositionFor(TCopyMode mode) {
    switch (mode) {
    case TCopyMode::And:
        return QPainter::RasterOp_SourceAndDestination;
    case TCopyMode::Paint:
        return QPainter::RasterOp_SourceOrDestination;
    case TCopyMode::Copy:
        break;
    }
    return QPainter::CompositionMode_Source;
}

} // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    const TPixels pixels = Pixels();
    const QRgb pen = Opaque(PenColor), brush = Opaque(BrushColor);
    const int lastX = x2 - 1, lastY = y2 - 1;
    for (int y = std::max(y1, 0); y <= std::min(lastY, pixels.height - 1); ++y) {
        if (y == y1 || y == lastY) {
            pixels.FillRow(y, x1, lastX, pen);
        } else {
            pixels.FillRow(y, x1, x1, pen);
            pixels.FillRow(y, x1 + 1, lastX - 1, brush);
            pixels.FillRow(y, lastX, lastX, pen);
        }
    }
    Changed(QRect(QPoint(x1, y1), QPoint(lastX, lastY)));
}

// The ellipse inscribed in the box, filled with the brush: a pixel belongs to it when its
// centre lies inside.
void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    const int width = x2 - x1, height = y2 - y1;
    if (width != rowsWidth || height != int(rows.size())) {
        // Rows relative to the box; stones all share one size, so this runs rarely.
        const double a = width / 2.0, b = height / 2.0;
        const double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0;
        rows.resize(height);
        for (int i = 0; i < height; ++i) {
            const double dy = (i - cy) / b;
            const double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
            rows[i] = {int(std::ceil(cx - half - 1e-9)), int(std::floor(cx + half + 1e-9))};
        }
        rowsWidth = width;
    }
    const TPixels pixels = Pixels();
    const QRgb brush = Opaque(BrushColor);
    for (int i = std::max(0, -y1); i < std::min(int(rows.size()), pixels.height - y1); ++i)
        pixels.FillRow(y1 + i, x1 + rows[i].left, x1 + rows[i].right, brush);
    Changed(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

// Fills the rows between the edges, then draws the edges themselves with the pen, as a
// one-pixel outline does.
void TCanvas::Polygon(std::initializer_list<QPoint> corners) {
    const std::vector<QPoint> points(corners);
    const size_t n = points.size();
    if (n < 2) return;
    edges.clear();
    int top = points[0].y(), bottom = points[0].y();
    int left = points[0].x(), right = points[0].x();
    for (size_t i = 0; i < n; ++i) {
        QPoint a = points[i], b = points[i + 1 < n ? i + 1 : 0];
        top = std::min(top, a.y());
        bottom = std::max(bottom, a.y());
        left = std::min(left, a.x());
        right = std::max(right, a.x());
        if (a.y() == b.y()) continue;
        if (a.y() > b.y()) std::swap(a, b);
        const double slope = double(b.x() - a.x()) / (b.y() - a.y());
        edges.push_back({a.y(), b.y(), double(a.x()), slope});
    }
    const QRect touched(QPoint(left, top), QPoint(right, bottom));
    const TPixels pixels = Pixels();
    const QRgb brush = Opaque(BrushColor);
    top = std::max(top, 0);
    bottom = std::min(bottom, pixels.height - 1);
    for (int y = top; y <= bottom; ++y) {
        crossings.clear();
        for (const Edge& e : edges)
            if (y >= e.top && y < e.bottom) crossings.push_back(e.x + (y - e.top) * e.slope);
        // Few crossings per row: insertion sort beats a general sort here.
        for (size_t i = 1; i < crossings.size(); ++i)
            for (size_t j = i; j > 0 && crossings[j - 1] > crossings[j]; --j)
                std::swap(crossings[j - 1], crossings[j]);
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            pixels.FillRow(y, int(std::ceil(crossings[i])), int(std::floor(crossings[i + 1])),
                           brush);
    }
    for (size_t i = 0; i < n; ++i) Line(pixels, points[i], points[i + 1 < n ? i + 1 : 0]);
    Changed(touched);
}

void TCanvas::CopyRect(const QRect& dest, const QImage& source, const QRect& sourceRect) {
    QPainter painter(&bitmap);
    painter.setCompositionMode(CompositionFor(CopyMode));
    painter.drawImage(dest, source, sourceRect);
    Changed(dest);
}

void TCanvas::Changed(const QRect& touched) {
    const QRect clipped = touched & bitmap.rect();
    if (OnChange && !clipped.isEmpty()) OnChange(clipped);
}

TCanvas::TPixels TCanvas::Pixels() {
    return {reinterpret_cast<QRgb*>(bitmap.bits()), int(bitmap.bytesPerLine() / sizeof(QRgb)),
            bitmap.width(), bitmap.height()};
}

QRgb TCanvas::Opaque(const QColor& color) {
    return color.rgb() | 0xFF000000u;
}

// Bresenham's line in the pen colour, both end points included.
void TCanvas::Line(const TPixels& pixels, QPoint from, QPoint to) {
    if (std::max(from.x(), to.x()) < 0 || std::min(from.x(), to.x()) >= pixels.width ||
        std::max(from.y(), to.y()) < 0 || std::min(from.y(), to.y()) >= pixels.height)
        return;
    const QRgb pen = Opaque(PenColor);
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int stepX = x < to.x() ? 1 : -1, stepY = y < to.y() ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        pixels.FillRow(y, x, x, pen);
        if (x == to.x() && y == to.y()) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}
