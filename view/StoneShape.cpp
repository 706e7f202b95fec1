// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/StoneShape.h"
#include "game/GameTypes.h"
#include "platform/raster/DeviceScale.h"
#include "view/BoardColors.h"
#include "view/BoardGeometry.h"

using namespace BoardColors;
using namespace BoardGeometry;

// Every stone one picture at a ratio, wherever its box falls on the device pixels: the sizes
// are those of the narrowest box, so at a fractional ratio no stone comes out a pixel taller.
void DrawStoneShape(Platform::TCanvas& canvas, int X, int Y, TStonePose pose, const QColor& rim,
                    const QColor& face, int shift) {
    const Platform::TDeviceScale scale{canvas.Ratio()};
    const int size = scale.Narrowest(StoneSize), drop = scale.Narrowest(RimDrop);
    const QSize ellipse(size, size - drop);
    const QPoint corner(X, Y), lower(0, shift + drop), upper(0, shift);
    canvas.SetColor(rim);
    canvas.Ellipse(corner, pose == TStonePose::Standing ? lower : upper, ellipse);
    canvas.SetColor(face);
    canvas.Ellipse(corner, pose == TStonePose::Standing ? upper : lower, ellipse);
}

void DrawStoneShape(Platform::TCanvas& canvas, int X, int Y, TStonePose pose, uint8_t player,
                    int shift) {
    if (player == Red)
        DrawStoneShape(canvas, X, Y, pose, Maroon, Fuchsia, shift);
    else
        DrawStoneShape(canvas, X, Y, pose, Navy, BoardColors::Blue, shift);
}
