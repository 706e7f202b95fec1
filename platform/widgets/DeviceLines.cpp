// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/DeviceLines.h"

#include <QWidget>

namespace Platform {

namespace {
// Paints in the window's device pixels: the constructor sets up the painter for them, Device
// converts a widget rectangle, and frames are then built from filled rectangles.
QPoint InWindow(QWidget& widget) {
    return widget.isWindow() ? QPoint(0, 0) : widget.mapTo(widget.window(), QPoint(0, 0));
}
} // namespace

// The painter's units become the window's device pixels: the widget's own origin may fall
// between two of them.
TDeviceLines::TDeviceLines(QWidget& widget)
    : painter(&widget), scale{widget.devicePixelRatioF()}, origin(InWindow(widget)) {
    // The scale cancels the window's pixel ratio and the shift moves zero to the window's corner:
    // at ratio 1.5 and origin 10, device pixel 15 is the widget's left edge.
    painter.resetTransform();
    painter.scale(1 / scale.ratio, 1 / scale.ratio);
    painter.translate(-origin.x() * scale.ratio, -origin.y() * scale.ratio);
}

QRect TDeviceLines::Device(const QRect& area) const {
    const QRect at = area.translated(origin);
    // Each edge is converted by itself, not the size, so touching widgets share a device edge.
    return QRect(
        QPoint(scale.Edge(at.left()), scale.Edge(at.top())),
        QPoint(scale.Edge(at.left() + at.width()) - 1, scale.Edge(at.top() + at.height()) - 1));
}

void TDeviceLines::Fill(int x1, int y1, int x2, int y2, const QColor& color) {
    if (x2 > x1 && y2 > y1) painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), color);
}

void TDeviceLines::Outline(const QRect& device, const QColor& color) {
    Bevel(device, color, color);
}

void TDeviceLines::Bevel(const QRect& device, const QColor& topLeft, const QColor& bottomRight) {
    const int line = Line();
    const int left = device.left(), top = device.top();
    const int right = device.right() + 1, bottom = device.bottom() + 1;
    // The top and left lines stop one line short, leaving both shared corners to bottomRight: with
    // a box 10 wide from 0 and a line of 1, the top fills 0 to 8 and the right line fills 9.
    Fill(left, top, right - line, top + line, topLeft);
    Fill(left, top, left + line, bottom - line, topLeft);
    Fill(left, bottom - line, right, bottom, bottomRight);
    Fill(right - line, top, right, bottom - line, bottomRight);
}

} // namespace Platform
