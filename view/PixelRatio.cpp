// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "platform/widgets/WindowPlace.h"

// The window keeps its own size on the new screen, in the new screen's device pixels. Looked at
// once the move is over: a move the game makes itself is then already of the right size.
void TMainForm::FormPixelRatioChange() {
    if (devicePixelRatioF() == Board->PixelRatio()) return;
    UsePixelRatio(devicePixelRatioF());
    KeepSizeSoon.start();
}

// Every picture of the window is made again at the new ratio and the board is drawn once. A
// stone being carried is lifted again, so the drag goes on where it was.
void TMainForm::UsePixelRatio(qreal ratio) {
    if (ratio == Board->PixelRatio()) return;
    for (Platform::TImage* picture : findChildren<Platform::TImage*>())
        picture->SetPixelRatio(ratio);
    SizeSaveImage();
    DrawStonePictures();
    DrawDicePictures();
    DrawEmptyBoard();
    LoadHandCursors();
    LoadGlyphs();
    DrawBoard();
    const bool carrying = Board->DragRequested() || KeyHolding;
    if (carrying) DrawLifted(DragFrom);
    if (MovesLeft > 0) DrawDice();
    if (carrying) DrawCarried(StonePos);
}
