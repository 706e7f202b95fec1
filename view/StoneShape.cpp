// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/StoneShape.h"
#include "game/GameTypes.h"
#include "view/BoardColors.h"
#include "view/BoardGeometry.h"

using namespace BoardColors;
using namespace BoardGeometry;

void DrawStoneShape(TCanvas& canvas, int X, int Y, TStonePose pose, const QColor& rim,
                    const QColor& face) {
    // Standing gives rimTop 6 and faceTop 0: rim from Y + 6 to Y + 38, face from Y to Y + 32. Flat
    // swaps the two offsets.
    const int rimTop = pose == TStonePose::Standing ? RimDrop : 0;
    canvas.SetColor(rim);
    canvas.Ellipse(X, Y + rimTop, X + StoneSize, Y + rimTop + FaceHeight);
    const int faceTop = RimDrop - rimTop;
    // The face must come second, as it covers all but a crescent of the rim.
    canvas.SetColor(face);
    canvas.Ellipse(X, Y + faceTop, X + StoneSize, Y + faceTop + FaceHeight);
}

// Any player other than Red gets Blue's colours. BoardColors::Blue is qualified because Blue also
// names the player.
void DrawStoneShape(TCanvas& canvas, int X, int Y, TStonePose pose, uint8_t player) {
    if (player == Red)
        DrawStoneShape(canvas, X, Y, pose, Maroon, Fuchsia);
    else
        DrawStoneShape(canvas, X, Y, pose, Navy, BoardColors::Blue);
}
