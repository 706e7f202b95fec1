// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/GroupBox.h"

#include "platform/widgets/DeviceLines.h"

#include <QPainter>

namespace Platform {

namespace {
const QColor Shadow(128, 128, 128);
const QColor Highlight(255, 255, 255);
constexpr int TitleLeft = 8;
} // namespace

TGroupBox::TGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

int TGroupBox::FrameTop() const {
    return fontMetrics().height() / 2 - 1;
}

// An etched line: the highlight a line's width down and right of the shadow, each one line
// wide on every side in the window's device pixels.
void TGroupBox::paintEvent(QPaintEvent*) {
    const int top = FrameTop();
    {
        TDeviceLines lines(*this);
        const int line = lines.Line();
        const QRect box = lines.Device(QRect(0, top, width(), height() - top));
        lines.Outline(box.adjusted(line, line, 0, 0), Highlight);
        lines.Outline(box.adjusted(0, 0, -line, -line), Shadow);
    }
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect titleRect(TitleLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(titleRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

} // namespace Platform
