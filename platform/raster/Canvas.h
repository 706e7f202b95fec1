// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/Cutout.h"
#include "platform/raster/DeviceScale.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

namespace Platform {

enum class TCopyMode { Copy, And, Paint };

// Drawing on a bitmap with the half-open rectangle convention: a shape given as (x1, y1)-(x2, y2)
// covers x1..x2-1 and y1..y2-1. A rectangle's inside is filled with the brush and its one-pixel
// outline drawn with the pen; nothing outlines an ellipse or a triangle, so those are
// filled with the brush and a triangle's edges drawn with the pen. There is no antialiasing:
// every pixel is exactly one colour.
//
// Callers always speak in logical pixels. A bitmap with a device pixel ratio (a scaled screen)
// gets the device pixels that each shape covers, placed by TDeviceScale's one rounding rule.
// A canvas may show only part of a larger picture: from logical point `origin` on, its bitmap gets
// the very pixels a whole bitmap would get there.
class TCanvas {
  public:
    explicit TCanvas(QImage& target, QPoint origin = {})
        : bitmap(target), shift(Scale().Edge(origin.x()), Scale().Edge(origin.y())) {}

    QColor PenColor = Qt::black;
    QColor BrushColor = Qt::white;
    TCopyMode CopyMode = TCopyMode::Copy;
    // Told the part of the bitmap a shape touched, clipped to it and in logical pixels, so the
    // control showing the bitmap repaints just that part later. Shapes entirely outside the
    // bitmap report nothing.
    std::function<void(const QRect&)> OnChange;

    void SetColor(QColor penAndBrush) { PenColor = BrushColor = penAndBrush; }
    qreal Ratio() const { return bitmap.devicePixelRatio(); }
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in a box of device pixels: `offset` and `size` device pixels from
    // where logical point `corner` falls. The same size gives the same pixels wherever it stands.
    void Ellipse(QPoint corner, QPoint offset, QSize size);
    void Polygon(std::initializer_list<QPoint> corners);
    // Copies sourceRect of source onto dest of this bitmap, combined by CopyMode, pixel for
    // pixel: both are placed by the rounding rule and hold Extent() device pixels of their size.
    void CopyRect(const QRect& dest, const QImage& source, const QRect& sourceRect);
    // Puts down a cut-out drawn for this bitmap's size and ratio, whatever the CopyMode: a
    // block copy of each run of its pixels. One drawn for another bitmap is not copied.
    void PutCutout(const TCutout& cutout);
    // Puts down a cut-out drawn at this bitmap's ratio with its top-left device pixel at logical
    // point `at`, moved by `shift` device pixels: for a drawing that paints the same device
    // pixels there as where it was drawn.
    void PutCutout(const TCutout& cutout, QPoint at, QPoint shift = {});

  private:
    QImage& bitmap;
    // The device pixel of a whole bitmap that this bitmap's top-left pixel shows.
    QPoint shift;
    TDeviceScale Scale() const { return {bitmap.devicePixelRatio()}; }
    // Reports a block of device pixels.
    void Changed(const QRect& device);
    // The bitmap's rows, fetched once per shape, in the device pixels of a whole bitmap; rows
    // and pixels outside this bitmap are clipped.
    struct TPixels {
        QRgb* first;
        int stride, width, height;
        QPoint shift;
        int Top() const { return shift.y(); }
        int Bottom() const { return shift.y() + height - 1; }
        void FillRow(int y, int left, int right, QRgb color) const {
            y -= shift.y();
            left -= shift.x();
            right -= shift.x();
            if (y < 0 || y >= height) return;
            if (left < 0) left = 0;
            if (right >= width) right = width - 1;
            QRgb* row = first + ptrdiff_t(y) * stride;
            // Four pixels a store, the last store reaching back from the row's end: a small
            // picture's short rows draw a quarter faster than pixel by pixel.
            const int count = right - left + 1;
            if (count < 4) {
                for (int x = left; x <= right; ++x) row[x] = color;
                return;
            }
            const QRgb four[4] = {color, color, color, color};
            QRgb* end = row + right + 1;
            for (QRgb* p = row + left; p < end - 4; p += 4) std::memcpy(p, four, sizeof four);
            std::memcpy(end - 4, four, sizeof four);
        }
    };
    TPixels Pixels();
    static QRgb Opaque(const QColor& color);

    // Scratch space kept between shapes, so drawing allocates nothing.
    struct Span {
        int left = 0;
        int right = -1;
    };
    struct Edge {
        int top, bottom;          // rows whose centres the edge crosses: top <= y < bottom
        double x, slope, xBottom; // crossing at row top, its change per row, and x at bottom
    };
    std::vector<Span> rows; // ellipse rows, relative to the box
    int rowsWidth = 0;
    std::vector<QPoint> corners;
    std::vector<Edge> edges;
    std::vector<double> crossings;
    void FillEllipse(int left, int top, int width, int height);
    void FillPolygon(const TPixels& pixels, int top, int bottom);
    QRect FillScaledPolygon(const TPixels& pixels, const QRect& box);
    template <typename Reach>
    void FillInside(const TPixels& pixels, int row, double y, const Reach& reach, QRgb brush);
    void FindCrossings(double y);
    bool Convex() const;
    void Line(const TPixels& pixels, QPoint from, QPoint to);
};

} // namespace Platform
