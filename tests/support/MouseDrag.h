// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Main.h"

#include <QCursor>
#include <QPoint>

// A player's hand on the board, through Qt Test's mouse events: everything reaches the board
// control exactly as a real press, move and release would, also outside its rectangle.
namespace MouseDrag {

void Press(Platform::TImage* board, QPoint at);
void MoveTo(Platform::TImage* board, QPoint to);
void Release(Platform::TImage* board, QPoint at);
// Press, then `steps` moves along the line to `to` (the last one on it), then release there.
void Drag(Platform::TImage* board, QPoint from, QPoint to, int steps = 4);
// Press, release, double-click and release, as the system reports a double-click.
void DoubleClick(Platform::TImage* board, QPoint at);

// Board pixels a player aims at: the middle of the top stone of a place, and a pixel that
// lies over a place (the middle of its column, in its half of the board; trays included).
QPoint TopStone(const TMainForm& form, int16_t place);
QPoint Over(int16_t place);
// A pixel of the strip between the two halves, clear of the dice.
QPoint MiddleStrip();

// The cursors a drag shows: the top stone of `from` carried over `to`, where it may go, then
// over the middle strip, where it may not, and let go there, so it goes back. A cursor the
// drag did not show is the plain arrow.
struct TDragCursors {
    QCursor OverTarget, Elsewhere;
};
TDragCursors CursorsOfADrag(TMainForm& form, int16_t from, int16_t to);

} // namespace MouseDrag
