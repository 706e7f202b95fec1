// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MouseDrag.h"

#include "view/BoardGeometry.h"

#include <QGuiApplication>
#include <QTest>

namespace MouseDrag {

void Press(Platform::TImage* board, QPoint at) {
    QTest::mousePress(board, Qt::LeftButton, {}, at);
}

void MoveTo(Platform::TImage* board, QPoint to) {
    QTest::mouseMove(board, to);
}

void Release(Platform::TImage* board, QPoint at) {
    QTest::mouseRelease(board, Qt::LeftButton, {}, at);
}

void Drag(Platform::TImage* board, QPoint from, QPoint to, int steps) {
    Press(board, from);
    // Multiplying before dividing puts the last move exactly on the target: 100 pixels in 4 steps
    // give 25, 50, 75 and 100. With 0 steps there is no move at all.
    for (int i = 1; i <= steps; ++i) MoveTo(board, from + (to - from) * i / steps);
    Release(board, to);
}

void DoubleClick(Platform::TImage* board, QPoint at) {
    Press(board, at);
    Release(board, at);
    QTest::mouseDClick(board, Qt::LeftButton, {}, at);
    Release(board, at);
}

QPoint TopStone(const TMainForm& form, int16_t place) {
    const TSmallPoint corner = form.StoneToXY(place, form.Points[place].Count);
    // Half a stone is added to its corner, so a corner at (100, 300) gives (119, 319).
    return {corner.X + 19, corner.Y + 19};
}

QPoint Over(int16_t place) {
    // The trays share one x and are told apart by y alone; they return before ColumnLeft is asked.
    if (place == RedTray) return {20, 350};
    if (place == BlueTray) return {20, 100};
    // Place 12 gives y 350, in the lower half, and place 13 gives y 100, in the upper.
    return {ColumnLeft(place) + 20, place >= 13 ? 100 : 350};
}

QPoint MiddleStrip() {
    return {250, 226};
}

TDragCursors CursorsOfADrag(TMainForm& form, int16_t from, int16_t to) {
    TDragCursors shown;
    Press(form.Board, TopStone(form, from));
    MoveTo(form.Board, Over(to));
    // The cursor is copied while the button is still down, because the pointer is of no use once
    // the override ends. A null pointer means no override is set.
    if (const QCursor* cursor = QGuiApplication::overrideCursor()) shown.OverTarget = *cursor;
    MoveTo(form.Board, MiddleStrip());
    if (const QCursor* cursor = QGuiApplication::overrideCursor()) shown.Elsewhere = *cursor;
    Release(form.Board, MiddleStrip());
    return shown;
}

} // namespace MouseDrag
