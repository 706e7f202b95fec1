// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/GroupBox.h"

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

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int top = FrameTop();
    // Highlight one pixel down and right of the shadow gives the etched look.
    painter.setPen(Highlight);
    painter.drawRect(1, top + 1, width() - 2, height() - top - 2);
    painter.setPen(Shadow);
    painter.drawRect(0, top, width() - 2, height() - top - 2);

    const QFontMetrics metrics = fontMetrics();
    const QRect titleRect(TitleLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(titleRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

} // namespace Platform
