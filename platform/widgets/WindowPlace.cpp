// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Platform {

QPoint CentredIn(QRect area, QSize size) {
    return {area.left() + (area.width() - size.width()) / 2,
            area.top() + (area.height() - size.height()) / 2};
}

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(CentredIn(screen->availableGeometry(), window.size()));
}

// A window manager keeps the window at the old device size until the limits reach it again:
// they are set anew through other values, since the same ones would not be sent.
void KeepFixedSize(QWidget& window) {
    QWindow* handle = window.windowHandle();
    const QSize size = window.minimumSize();
    if (!handle || size != window.maximumSize() || handle->size() == size) return;
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.setFixedSize(size);
    handle->resize(size);
}

} // namespace Platform
