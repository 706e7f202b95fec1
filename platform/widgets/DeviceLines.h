// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/DeviceScale.h"

#include <QColor>
#include <QPainter>
#include <QRect>

class QWidget;

namespace Platform {

// Painting a widget's lines in its window's device pixels, where the window puts the edges of
// every widget: a widget edge at window point x falls on device pixel Edge(x). Frames drawn so
// meet the widgets they surround without a gap, and every line is Line() device pixels wide on
// all four sides, whatever the ratio.
class TDeviceLines {
  public:
    explicit TDeviceLines(QWidget& widget);

    // The device pixels of a rectangle given in the widget's coordinates.
    QRect Device(const QRect& area) const;
    int Line() const { return scale.LineWidth(); }
    // Fills the device pixels x1..x2-1, y1..y2-1.
    void Fill(int x1, int y1, int x2, int y2, const QColor& color);
    // A frame of Line() wide lines just inside a device rectangle.
    void Outline(const QRect& device, const QColor& color);
    // A bevel Line() wide just inside a device rectangle: `topLeft` along the top and left, but
    // for their last line's width, and `bottomRight` along the bottom and right.
    void Bevel(const QRect& device, const QColor& topLeft, const QColor& bottomRight);

  private:
    QPainter painter;
    TDeviceScale scale;
    QPoint origin; // the widget's top-left corner in its window
};

} // namespace Platform
