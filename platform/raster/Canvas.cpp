// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Platform {

// Shapes are rasterised here rather than by QPainter's shape calls: filling whole rows gives
// the exact, symmetric pixels that the half-open convention wants at every pixel ratio, with
// no antialiasing to switch off and no painter to open on the bitmap for each shape.

namespace {

// One row of a copy; a loop per mode, so each runs at memory speed.
void Combine(TCopyMode mode, const QRgb* source, QRgb* dest, int count) {
    constexpr QRgb opaque = 0xFF000000u;
    switch (mode) {
    case TCopyMode::And:
        for (int i = 0; i < count; ++i) dest[i] = (source[i] & dest[i]) | opaque;
        return;
    case TCopyMode::Paint:
        for (int i = 0; i < count; ++i) dest[i] |= source[i] | opaque;
        return;
    case TCopyMode::Copy:
        for (int i = 0; i < count; ++i) dest[i] = source[i] | opaque;
        return;
    }
}

} // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    const TDeviceScale scale = Scale();
    const int left = scale.Edge(x1), right = scale.Edge(x2) - 1;
    const int top = scale.Edge(y1), bottom = scale.Edge(y2) - 1;
    if (right < left || bottom < top) return;
    const int line = scale.LineWidth();
    const TPixels pixels = Pixels();
    const QRgb pen = Opaque(PenColor), brush = Opaque(BrushColor);
    for (int y = std::max(top, pixels.Top()); y <= std::min(bottom, pixels.Bottom()); ++y) {
        if (y < top + line || y > bottom - line) {
            pixels.FillRow(y, left, right, pen);
        } else {
            pixels.FillRow(y, left, std::min(left + line - 1, right), pen);
            pixels.FillRow(y, left + line, right - line, brush);
            pixels.FillRow(y, std::max(right - line + 1, left), right, pen);
        }
    }
    Changed(QRect(QPoint(left, top), QPoint(right, bottom)));
}

// The ellipse inscribed in the box, filled with the brush: a pixel belongs to it when its
// centre lies inside. On a scaled bitmap the box is the device pixels of the logical box.
void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    const TDeviceScale scale = Scale();
    const int left = scale.Edge(x1), top = scale.Edge(y1);
    FillEllipse(left, top, scale.Edge(x2) - left, scale.Edge(y2) - top);
}

void TCanvas::Ellipse(QPoint corner, QPoint offset, QSize size) {
    const TDeviceScale scale = Scale();
    FillEllipse(scale.Edge(corner.x()) + offset.x(), scale.Edge(corner.y()) + offset.y(),
                size.width(), size.height());
}

void TCanvas::FillEllipse(int left, int top, int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width != rowsWidth || height != int(rows.size())) {
        // Rows relative to the box; the pictures put down all share one size, so this runs rarely.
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
    for (int i = std::max(0, pixels.Top() - top); i < std::min(height, pixels.Bottom() + 1 - top);
         ++i)
        pixels.FillRow(top + i, left + rows[i].left, left + rows[i].right, brush);
    Changed(QRect(left, top, width, height));
}

void TCanvas::Polygon(std::initializer_list<QPoint> points) {
    corners.assign(points);
    const size_t n = corners.size();
    if (n < 2) return;
    edges.clear();
    int top = corners[0].y(), bottom = corners[0].y();
    int left = corners[0].x(), right = corners[0].x();
    for (size_t i = 0; i < n; ++i) {
        QPoint a = corners[i], b = corners[i + 1 < n ? i + 1 : 0];
        top = std::min(top, a.y());
        bottom = std::max(bottom, a.y());
        left = std::min(left, a.x());
        right = std::max(right, a.x());
        if (a.y() > b.y()) std::swap(a, b);
        const double slope = a.y() == b.y() ? 0.0 : double(b.x() - a.x()) / (b.y() - a.y());
        edges.push_back({a.y(), b.y(), double(a.x()), slope, double(b.x())});
    }
    const QRect box(QPoint(left, top), QPoint(right, bottom));
    const TPixels pixels = Pixels();
    if (Scale().ratio != 1) {
        Changed(FillScaledPolygon(pixels, box));
        return;
    }
    FillPolygon(pixels, top, bottom);
    for (size_t i = 0; i < n; ++i) Line(pixels, corners[i], corners[i + 1 < n ? i + 1 : 0]);
    Changed(box);
}

// Fills the rows between the edges; the caller then draws the edges themselves with the pen,
// as a one-pixel outline does.
void TCanvas::FillPolygon(const TPixels& pixels, int top, int bottom) {
    const QRgb brush = Opaque(BrushColor);
    top = std::max(top, pixels.Top());
    bottom = std::min(bottom, pixels.Bottom());
    for (int y = top; y <= bottom; ++y) {
        FindCrossings(y);
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            pixels.FillRow(y, int(std::ceil(crossings[i])), int(std::floor(crossings[i + 1])),
                           brush);
    }
}

// At ratio 1 the polygon with its outline covers the pixels whose centre lies within half a
// pixel of the polygon through the corner pixels' centres. On a scaled bitmap a device pixel
// belongs to it when the logical pixel around the device pixel's centre touches that polygon:
// the inside in the brush, each edge's reach in the pen, steps one device pixel apart.
QRect TCanvas::FillScaledPolygon(const TPixels& pixels, const QRect& box) {
    const double ratio = Scale().ratio, inverse = 1 / ratio;
    // Device pixels whose centres lie within half a logical pixel of logical span lo..hi.
    const auto reach = [ratio](double lo, double hi) {
        return Span{int(std::ceil(lo * ratio - 0.5)), int(std::floor((hi + 1) * ratio - 0.5))};
    };
    const Span columns = reach(box.left(), box.right());
    const Span lines = reach(box.top(), box.bottom());
    const QRgb pen = Opaque(PenColor), brush = Opaque(BrushColor);
    // A convex polygon in one colour, like a triangle, is one run per row:
    // from the leftmost to the rightmost reach of its edges.
    const bool oneRun = pen == brush && Convex();
    for (int row = std::max(lines.left, pixels.Top());
         row <= std::min(lines.right, pixels.Bottom()); ++row) {
        const double y = (row + 0.5) * inverse - 0.5;
        if (!oneRun) FillInside(pixels, row, y, reach, brush);
        double left = 1e9, right = -1e9;
        for (const Edge& e : edges) {
            const double from = std::max(double(e.top), y - 0.5);
            const double to = std::min(double(e.bottom), y + 0.5);
            if (from > to) continue;
            double a = e.x, b = e.xBottom;
            if (e.top != e.bottom) {
                a = e.x + (from - e.top) * e.slope;
                b = e.x + (to - e.top) * e.slope;
            }
            if (a > b) std::swap(a, b);
            if (oneRun) {
                left = std::min(left, a);
                right = std::max(right, b);
                continue;
            }
            const Span edge = reach(a, b);
            pixels.FillRow(row, edge.left, edge.right, pen);
        }
        if (oneRun && left <= right) {
            const Span run = reach(left, right);
            pixels.FillRow(row, run.left, run.right, brush);
        }
    }
    return QRect(QPoint(columns.left, lines.left), QPoint(columns.right, lines.right));
}

// The rows inside the polygon by the even-odd rule, at logical row y of a device row.
template <typename Reach>
void TCanvas::FillInside(const TPixels& pixels, int row, double y, const Reach& reach, QRgb brush) {
    FindCrossings(y);
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const Span inside = reach(crossings[i] + 0.5, crossings[i + 1] - 0.5);
        pixels.FillRow(row, inside.left, inside.right, brush);
    }
}

// Where the edges cross logical row y, left to right.
void TCanvas::FindCrossings(double y) {
    crossings.clear();
    for (const Edge& e : edges)
        if (y >= e.top && y < e.bottom) crossings.push_back(e.x + (y - e.top) * e.slope);
    // Few crossings per row: insertion sort beats a general sort here.
    for (size_t i = 1; i < crossings.size(); ++i)
        for (size_t j = i; j > 0 && crossings[j - 1] > crossings[j]; --j)
            std::swap(crossings[j - 1], crossings[j]);
}

// Whether the corners turn one way only.
bool TCanvas::Convex() const {
    int turns = 0;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const QPoint a = corners[i], b = corners[(i + 1) % n], c = corners[(i + 2) % n];
        const long long cross =
            1LL * (b.x() - a.x()) * (c.y() - b.y()) - 1LL * (b.y() - a.y()) * (c.x() - b.x());
        if (cross > 0) turns |= 1;
        if (cross < 0) turns |= 2;
    }
    return turns != 3;
}

void TCanvas::CopyRect(const QRect& dest, const QImage& source, const QRect& sourceRect) {
    if (&source == &bitmap) {
        const QImage snapshot = source.copy();
        CopyRect(dest, snapshot, sourceRect);
        return;
    }
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32) {
        CopyRect(dest, source.convertToFormat(QImage::Format_RGB32), sourceRect);
        return;
    }
    const TDeviceScale targetScale = Scale(), sourceScale{source.devicePixelRatio()};
    const QRect target(targetScale.Edge(dest.x()) - shift.x(),
                       targetScale.Edge(dest.y()) - shift.y(), targetScale.Extent(dest.width()),
                       targetScale.Extent(dest.height()));
    const QPoint origin(sourceScale.Edge(sourceRect.x()), sourceScale.Edge(sourceRect.y()));
    const int width = std::min(target.width(), sourceScale.Extent(sourceRect.width()));
    const int height = std::min(target.height(), sourceScale.Extent(sourceRect.height()));
    // Only pixels inside both pictures are copied; the rest of the target stays as it was.
    const int firstX = std::max({0, -target.x(), -origin.x()});
    const int lastX = std::min({width, bitmap.width() - target.x(), source.width() - origin.x()});
    const int firstY = std::max({0, -target.y(), -origin.y()});
    const int lastY =
        std::min({height, bitmap.height() - target.y(), source.height() - origin.y()});
    if (firstX < lastX && firstY < lastY) {
        const TPixels pixels = Pixels();
        const int sourceStride = int(source.bytesPerLine() / sizeof(QRgb));
        const QRgb* sourceFirst = reinterpret_cast<const QRgb*>(source.constBits());
        for (int y = firstY; y < lastY; ++y) {
            QRgb* to =
                pixels.first + ptrdiff_t(target.y() + y) * pixels.stride + target.x() + firstX;
            const QRgb* from =
                sourceFirst + ptrdiff_t(origin.y() + y) * sourceStride + origin.x() + firstX;
            Combine(CopyMode, from, to, lastX - firstX);
        }
    }
    Changed(QRect(target.topLeft() + shift, QSize(width, height)));
}

void TCanvas::PutCutout(const TCutout& cutout) {
    if (cutout.Fits(bitmap)) PutCutout(cutout, QPoint());
}

void TCanvas::PutCutout(const TCutout& cutout, QPoint at, QPoint moved) {
    const TDeviceScale scale = Scale();
    const QImage& source = cutout.Picture();
    if (source.isNull() || cutout.Ratio() != scale.ratio) return;
    const QPoint corner = QPoint(scale.Edge(at.x()), scale.Edge(at.y())) + moved - shift;
    const TPixels pixels = Pixels();
    const int sourceStride = int(source.bytesPerLine() / sizeof(QRgb));
    const QRgb* sourceFirst = reinterpret_cast<const QRgb*>(source.constBits());
    for (const TCutout::Run& run : cutout.Runs()) {
        const int y = corner.y() + run.row;
        const int left = std::max(corner.x() + run.left, 0);
        const int right = std::min(corner.x() + run.left + run.width, pixels.width);
        if (y < 0 || y >= pixels.height || left >= right) continue;
        std::memcpy(pixels.first + ptrdiff_t(y) * pixels.stride + left,
                    sourceFirst + ptrdiff_t(run.row) * sourceStride + left - corner.x(),
                    size_t(right - left) * sizeof(QRgb));
    }
    Changed(cutout.Painted().translated(corner + shift));
}

void TCanvas::Changed(const QRect& device) {
    const QRect clipped = device & QRect(shift, bitmap.size());
    if (OnChange && !clipped.isEmpty()) OnChange(Scale().Cover(clipped));
}

TCanvas::TPixels TCanvas::Pixels() {
    return {reinterpret_cast<QRgb*>(bitmap.bits()), int(bitmap.bytesPerLine() / sizeof(QRgb)),
            bitmap.width(), bitmap.height(), shift};
}

QRgb TCanvas::Opaque(const QColor& color) {
    return color.rgb() | 0xFF000000u;
}

// Bresenham's line in the pen colour, both end points included.
void TCanvas::Line(const TPixels& pixels, QPoint from, QPoint to) {
    const QRect inside(pixels.shift, QSize(pixels.width, pixels.height));
    if (std::max(from.x(), to.x()) < inside.left() || std::min(from.x(), to.x()) > inside.right() ||
        std::max(from.y(), to.y()) < inside.top() || std::min(from.y(), to.y()) > inside.bottom())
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

} // namespace Platform
