// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/LineFrame.h"

#include "platform/raster/DeviceScale.h"

#include <QPainter>

namespace Platform {

TLineFrame::TLineFrame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

// The edges are placed in the window's device pixels, where a canvas's are: this frame's own
// origin may fall between two of them.
void TLineFrame::paintEvent(QPaintEvent*) {
    const TDeviceScale scale{devicePixelRatioF()};
    const QPoint at = mapTo(window(), QPoint(0, 0));
    const int left = scale.Edge(at.x()), top = scale.Edge(at.y());
    const int right = scale.Edge(at.x() + width()), bottom = scale.Edge(at.y() + height());
    const int line = scale.LineWidth();
    const QColor color = palette().color(QPalette::WindowText);
    QPainter painter(this);
    painter.resetTransform();
    painter.scale(1 / scale.ratio, 1 / scale.ratio);
    painter.translate(-at.x() * scale.ratio, -at.y() * scale.ratio);
    const auto fill = [&](int x1, int y1, int x2, int y2) {
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), color);
    };
    fill(left, top, right, top + line);
    fill(left, bottom - line, right, bottom);
    fill(left, top, left + line, bottom);
    fill(right - line, top, right, bottom);
}

} // namespace Platform
