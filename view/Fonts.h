// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The one typeface of the window and its boxes, at a size in pixels, so that it looks the same
// whatever the desktop's font settings.
inline QFont GameFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
