// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace Platform {

// The top-left corner of a box of the given size in the middle of an area. An odd pixel left
// over goes to the right or the bottom; a box larger than the area sticks out on both sides.
QPoint CentredIn(QRect area, QSize size);

// Moves a window to the middle of the primary screen's free area (without taskbars and
// panels). The window's own size counts, not its frame's: the frame is not known before the
// window is first shown.
void CentreOnScreen(QWidget& window);

// After a move to a screen of another pixel ratio: a window of fixed size asks the system
// again for its size and its size limits, which the system keeps in device pixels.
void KeepFixedSize(QWidget& window);

} // namespace Platform
