// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

// Where things stand on the board, in board pixels: X from 0 to the right, Y from 0 down.
namespace BoardGeometry {
inline constexpr int BoardHeight = 453;
// The board is cut into columns; the bar's column stands in the middle.
inline constexpr int ColumnWidth = 40;
inline constexpr int BarLeft = 280;
inline constexpr int BoardWidth = 561;
// Points 12 and 13 stand in the last column; the board's last pixel column lies right of it.
inline constexpr int LastColumn = BoardWidth / ColumnWidth - 1;
// Frame lines are one pixel wide: the tray column's at its right edge, the bar column's at
// both of its edges.
inline constexpr int FrameLine = 1;
inline constexpr int TrayWidth = ColumnWidth - FrameLine;
// Each half of the board owns a band this high, the lower one starting where the upper ends.
inline constexpr int HalfHeight = 226;
// The tips of the upper and of the lower triangles; between them lie the strip of the dice and
// the gap between the two trays.
inline constexpr int UpperTip = 200;
inline constexpr int LowerTip = 252;
// The lower triangles stand on it, and the lower stacks rest above it.
inline constexpr int BottomEdge = 452;

// A standing stone is this square: its face at the top, its rim showing below the face.
inline constexpr int StoneSize = 38;
inline constexpr int RimDrop = 6;
inline constexpr int FaceHeight = StoneSize - RimDrop;
// Stones stand a pixel inside their column and the board's top edge, a pixel apart in a
// stack; five make a layer, and each further layer stands this much higher on the screen.
inline constexpr int StoneInset = 1;
inline constexpr int StonePitch = StoneSize + 1;
inline constexpr int StonesPerLayer = 5;
inline constexpr int LayerShift = 7;
// Tray stones lie flat, this far apart; Red's lowest lies as low as a lower stack's first stone.
inline constexpr int TrayStonePitch = 10;
inline constexpr int LowestRedTrayStone = BottomEdge - StonePitch;

// The dice stand in the strip, a pair for the side to move: Blue's in the left half, Red's in
// the right.
inline constexpr int BlueDiceLeft = 80;
inline constexpr int RedDiceLeft = 400;
inline constexpr int DicePitch = 80;
} // namespace BoardGeometry

// How many device pixels a stone `steps` pitches after the first of its row (before it, for
// negative steps) stands off its board corner Y, so that at a ratio the stones of a row are one
// number of device pixels apart: the pitch rounded once, not each stone's place. 0 wherever a
// pitch is a whole number of device pixels, as at ratios 1, 2 and 3.
int StoneShift(int Y, int steps, int pitch, double ratio);
// More than the largest such shift of a standing stone, in device pixels: a carried stone's
// saved block reaches this many board pixels past its box, up and down, so it holds the
// stone as the board shows it.
int StoneShiftReach(double ratio);

// Left edge, in board pixels, of the column that shows place P (0..25); -40 for the trays.
int16_t ColumnLeft(int16_t P);

// The 28 places as a player sees them, in two rows of 14 from left to right: the upper row
// (Blue's tray, 24..19, Red's bar, 18..13), then the lower row (Red's tray, 1..6, Blue's bar,
// 7..12). The arrow keys walk them in this order and a screen reader lists them so.
namespace BoardGeometry {
inline constexpr int PlacesInRow = 14;
inline constexpr int PlaceCount = 2 * PlacesInRow;
} // namespace BoardGeometry
int16_t PlaceInOrder(int index);
int OrderOfPlace(int16_t P);
// The rectangle of a place's own half of its column, up to the tip of its triangle; the strip
// of the dice belongs to none.
QRect PlaceArea(int16_t P);
