// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "platform/raster/Pictures.h"
#include "view/BoardColors.h"
#include "view/DiePicture.h"
#include "view/StoneShape.h"

#include <algorithm>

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

// The dice come drawn for the ratios a desktop offers; for any other they are drawn here alike,
// so a die is never a picture of another ratio brought to size.
void TMainForm::DrawDicePictures() {
    const qreal ratio = Board->PixelRatio();
    if (std::find(std::begin(Platform::PictureRatios), std::end(Platform::PictureRatios), ratio) !=
        std::end(Platform::PictureRatios))
        return;
    for (int16_t value = 1; value <= 6; ++value)
        DieFace(value)->Picture = DrawDiePicture(value, ratio);
}
