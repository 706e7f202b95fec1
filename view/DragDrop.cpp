// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "platform/ModalBoxes.h"
#include "view/BoardGeometry.h"

namespace {
QRect Block(TSmallPoint corner, QSize size) {
    return QRect(QPoint(corner.X, corner.Y), size);
}
} // namespace

// The board's drag events, and the hands the pointer shows while a stone is carried.
void TMainForm::InstallBoardDrag() {
    Board->OnMouseDown = [this](int X, int Y) { BoardMouseDown(X, Y); };
    Board->OnDragOver = [this](int X, int Y, bool& Accept) { BoardDragOver(X, Y, Accept); };
    Board->OnDragDrop = [this](int X, int Y) { BoardDragDrop(X, Y); };
    Board->OnEndDrag = [this] { BoardEndDrag(); };
    LoadHandCursors();
}

// At the board's pixel ratio, so they are as sharp as the stone they carry.
void TMainForm::LoadHandCursors() {
    TImage::LoadDragCursors(QStringLiteral("OPENHAND"), QStringLiteral("GRABHAND"),
                            Board->PixelRatio());
}

void TMainForm::BoardMouseDown(int X, int Y) {
    if (ComputerPlaying || GameOver) return;
    const int16_t P = XYToPoint(X, Y);
    if (P > RedBar) return;
    const int16_t N = Points[P].Count;
    if (N == 0) return;
    // Only the top stone, the last one drawn, can be taken; a tray's stones never pass this.
    const TSmallPoint S = StoneToXY(P, N);
    if (X < S.X || X > S.X + BoardGeometry::StoneSize || Y < S.Y ||
        Y > S.Y + BoardGeometry::StoneSize)
        return;
    if (MovesLeft == 0) {
        Platform::ShowInformation(this, QStringLiteral("Lütfen Zar Atin!"));
        return;
    }
    DragColor = Points[P].Color;
    DragFrom = P;
    const uint8_t mover = BlueTurn ? Blue : Red;
    const int16_t bar = BlueTurn ? BlueBar : RedBar;
    if (DragColor != mover) return;
    if (P != bar && Points[bar].Count > 0) {
        Platform::ShowInformation(this, QStringLiteral("Önce Kirigini Oynaman Gerek!  "));
        return;
    }
    bool anyTarget = false;
    for (int i = 1; i <= 4; ++i) {
        Targets[i].Point = Dice[i].Used ? NoTarget : MoveTarget(P, Dice[i].Value, DragColor);
        if (Targets[i].Point == NoTarget) continue;
        Targets[i].Die = static_cast<int16_t>(i);
        anyTarget = true;
    }
    if (!anyTarget) {
        Platform::ShowInformation(this, QStringLiteral("Bunu oynayamazsin !!!     "));
        return;
    }
    GrabOffset = {static_cast<int16_t>(S.X - X), static_cast<int16_t>(S.Y - Y)};

    DrawLifted(P);
    const QImage& board = Board->Picture;
    const QSize size = SaveImage->size();
    SaveImage->Canvas.CopyRect(QRect(QPoint(0, 0), size), board, Block(S, size));
    DrawPoint(P);
    DrawDice(); // the redrawn place may have covered part of a die
    StonePos = S;
    Board->BeginDrag(false);
}

// Redraws only the stone's block: restore what lay under its last picture, save what lies
// under the new one, then mask and paint the stone there.
void TMainForm::BoardDragOver(int X, int Y, bool& Accept) {
    const int16_t P = XYToPoint(X, Y);
    Accept = false;
    for (int i = 1; i <= 4; ++i)
        if (Targets[i].Point == P) Accept = true;
    const TSmallPoint next = {static_cast<int16_t>(X + GrabOffset.X),
                              static_cast<int16_t>(Y + GrabOffset.Y)};
    const QSize size = SaveImage->size();
    Board->Canvas.CopyRect(Block(StonePos, size), SaveImage->Picture, QRect(QPoint(0, 0), size));
    DrawCarried(next);
    StonePos = next;
}

// Place P without its top stone, as it stands while that stone is carried. Taking the top
// stone from 6 or 11 empties a layer, which would lift the rest of an upper stack by 7 pixels;
// drawn without the rim they stay where they stand during the drag.
void TMainForm::DrawLifted(int16_t P) {
    const int16_t N = Points[P].Count;
    if (P >= 13 && (N == 6 || N == 11)) StackAtRim = false;
    Points[P].Count -= 1;
    DrawPoint(P);
    StackAtRim = true;
    Points[P].Count += 1;
}

// The carried stone at a corner: save the board under it, then mask and paint the stone.
void TMainForm::DrawCarried(TSmallPoint at) {
    const QSize size = SaveImage->size();
    const QRect whole(QPoint(0, 0), size);
    TCanvas& canvas = Board->Canvas;
    SaveImage->Canvas.CopyRect(whole, Board->Picture, Block(at, size));
    canvas.CopyMode = TCopyMode::And;
    canvas.CopyRect(Block(at, size), MaskImage->Picture, whole);
    canvas.CopyMode = TCopyMode::Paint;
    canvas.CopyRect(Block(at, size), (DragColor == Red ? RedStone : BlueStone)->Picture, whole);
    canvas.CopyMode = TCopyMode::Copy;
}

// Of several dice that lead to the same place, the lowest-numbered one is played.
void TMainForm::BoardDragDrop(int X, int Y) {
    const int16_t T = XYToPoint(X, Y);
    int16_t D = 0;
    for (int i = 1; i <= 4 && D == 0; ++i)
        if (Targets[i].Point == T) D = Targets[i].Die;
    if (D == 0) return; // the control drops only where a drag-over accepted
    ApplyMove(DragFrom, T, D, DragColor);
    UpdateMoves();
    CkWinner();
    if (!GameOver) CanMove();
}

void TMainForm::BoardEndDrag() {
    DrawBoard();
    if (MovesLeft > 0) DrawDice();
}
