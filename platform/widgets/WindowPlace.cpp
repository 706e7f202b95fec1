// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Platform {

QPoint CentredIn(QRect area, QSize size) {
    return {area.left() + (area.width() - size.width()) / 2,
            area.top() + (area.height() - size.height()) / 2};
}

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(CentredIn(screen->availableGeometry(), window.size()));
}

} // namespace Platform
