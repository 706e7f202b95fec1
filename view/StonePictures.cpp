// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "view/BoardColors.h"
#include "view/StoneShape.h"

using BoardColors::Black, BoardColors::White;

// The dragged stone is painted as mask (AND) then stone (OR), so the stone pictures stand on
// black and the mask is black exactly where a drawn stone covers the board.
void TMainForm::DrawStonePictures() {
    RedStone->Picture.fill(Black);
    DrawStoneShape(RedStone->Canvas, 0, 0, TStonePose::Standing, Red);
    BlueStone->Picture.fill(Black);
    DrawStoneShape(BlueStone->Canvas, 0, 0, TStonePose::Standing, Blue);
    MaskImage->Picture.fill(White);
    DrawStoneShape(MaskImage->Canvas, 0, 0, TStonePose::Standing, Black, Black);
}
