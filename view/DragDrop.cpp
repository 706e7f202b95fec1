// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "platform/access/AccessibleImage.h"
#include "platform/access/Announcer.h"
#include "platform/widgets/ModalBoxes.h"
#include "view/BoardGeometry.h"
#include "view/Texts.h"

namespace {
QRect Block(TSmallPoint corner, QSize size) {
    return QRect(QPoint(corner.X, corner.Y), size);
}

bool AnyTarget(const TTargets& targets) {
    for (int i = 1; i <= 4; ++i)
        if (targets[i].Point != NoTarget) return true;
    return false;
}
} // namespace

// The board under a carried stone: its box, and as far above and below it as a stone of a stack
// may stand off its box in device pixels, so a stone picked up leaves nothing behind.
void TMainForm::SizeSaveImage() {
    const int height = BoardGeometry::StoneSize + 2 * StoneShiftReach(SaveImage->PixelRatio());
    if (SaveImage->height() != height) SaveImage->SetSize(BoardGeometry::StoneSize, height);
}

QRect TMainForm::SavedBlock(TSmallPoint corner) const {
    const int reach = (SaveImage->height() - BoardGeometry::StoneSize) / 2;
    return QRect(corner.X, corner.Y - reach, SaveImage->width(), SaveImage->height());
}

// The board's drag events, and the hands the pointer shows while a stone is carried.
void TMainForm::InstallBoardDrag() {
    // A press of the mouse first puts back a stone that the keys hold.
    Board->OnMouseDown = [this](int X, int Y) {
        if (KeyHolding) PutBackHeldStone();
        BoardMouseDown(X, Y);
    };
    Board->OnDragOver = [this](int X, int Y, bool& Accept) { BoardDragOver(X, Y, Accept); };
    Board->OnDragDrop = [this](int X, int Y) { BoardDragDrop(X, Y); };
    Board->OnEndDrag = [this] { BoardEndDrag(); };
    LoadHandCursors();
}

// At the board's pixel ratio, so they are as sharp as the stone they carry.
void TMainForm::LoadHandCursors() {
    Platform::TImage::LoadDragCursors(QStringLiteral("OPENHAND"), QStringLiteral("GRABHAND"),
                                      Board->PixelRatio());
}

// Only the top stone, the last one drawn, can be taken; a tray's stones never pass the test
// of the press being on it.
void TMainForm::BoardMouseDown(int X, int Y) {
    if (ComputerPlaying || GameOver) return;
    const int16_t P = XYToPoint(X, Y);
    if (P > RedBar) return;
    const int16_t N = Points[P].Count;
    if (N == 0) return;
    const TSmallPoint S = StoneToXY(P, N);
    if (X < S.X || X > S.X + BoardGeometry::StoneSize || Y < S.Y ||
        Y > S.Y + BoardGeometry::StoneSize)
        return;
    if (PickUpTopStone(P) != TPickUp::Lifted) return;
    GrabOffset = {static_cast<int16_t>(S.X - X), static_cast<int16_t>(S.Y - Y)};
    Board->BeginDrag(false);
}

// The checks of a pick-up from place P, for the mouse and the keys alike: refused with a
// message, ignored in silence, or the stone lifted with its targets worked out, the board
// under it saved and the stone still shown on its place.
TMainForm::TPickUp TMainForm::PickUpTopStone(int16_t P) {
    if (ComputerPlaying || GameOver) return TPickUp::Ignored;
    if (P < BlueBar || P > RedBar || Points[P].Count == 0) return TPickUp::Ignored;
    if (MovesLeft == 0) return Refuse(Texts::RollFirst);
    DragColor = Points[P].Color;
    DragFrom = P;
    const uint8_t mover = BlueTurn ? Blue : Red;
    const int16_t bar = BlueTurn ? BlueBar : RedBar;
    if (DragColor != mover) return TPickUp::Ignored;
    if (P != bar && Points[bar].Count > 0) return Refuse(Texts::BarFirst);
    Targets = DiceTargets(P, DragColor);
    if (!AnyTarget(Targets)) return Refuse(Texts::CannotPlayThat);

    const TSmallPoint S = StoneToXY(P, Points[P].Count);
    DrawLifted(P);
    const QImage& board = Board->Picture;
    SaveImage->Canvas.CopyRect(SaveImage->rect(), board, SavedBlock(S));
    DrawPoint(P);
    DrawDice(); // the redrawn place may have covered part of a die
    StonePos = S;
    SelectHeldPlace(P);
    if (Platform::ScreenReaderListening()) Tell(TargetsSentence(P));
    return TPickUp::Lifted;
}

TTargets TMainForm::DiceTargets(int16_t P, uint8_t C) const {
    TTargets targets{};
    for (int i = 1; i <= 4; ++i) {
        targets[i].Point = Dice[i].Used ? NoTarget : MoveTarget(P, Dice[i].Value, C);
        targets[i].Die = targets[i].Point == NoTarget ? int16_t(0) : static_cast<int16_t>(i);
    }
    return targets;
}

// The checks of a pick-up, without its refusals: the stone would be lifted.
bool TMainForm::CanPlayFrom(int16_t P) const {
    if (ComputerPlaying || GameOver || MovesLeft == 0) return false;
    if (P < BlueBar || P > RedBar || Points[P].Count == 0) return false;
    const uint8_t mover = BlueTurn ? Blue : Red;
    const int16_t bar = BlueTurn ? BlueBar : RedBar;
    if (Points[P].Color != mover || (P != bar && Points[bar].Count > 0)) return false;
    return AnyTarget(DiceTargets(P, mover));
}

// A screen reader finds the place of the held stone selected, until the stone is put down.
void TMainForm::SelectHeldPlace(int16_t P) {
    const int before = Board->Parts.Selected;
    Board->Parts.Selected = P == NoPlace ? -1 : OrderOfPlace(P);
    if (before == Board->Parts.Selected) return;
    Platform::TellPartSelection(*Board, P == NoPlace ? before : Board->Parts.Selected);
    TellChangedPlaces(); // the places the stone may go say so while it is held
}

// The box says it; a sentence too would make the listener hear it twice.
TMainForm::TPickUp TMainForm::Refuse(const QString& message) {
    ShowBox(message);
    return TPickUp::Refused;
}

bool TMainForm::Accepts(int16_t T) const {
    for (int i = 1; i <= 4; ++i)
        if (Targets[i].Point == T) return true;
    return false;
}

void TMainForm::BoardDragOver(int X, int Y, bool& Accept) {
    Accept = Accepts(XYToPoint(X, Y));
    MoveCarried({static_cast<int16_t>(X + GrabOffset.X), static_cast<int16_t>(Y + GrabOffset.Y)});
}

// Redraws only the stone's block: restore what lay under its last picture, then save what lies
// under the new one and draw the stone there.
void TMainForm::MoveCarried(TSmallPoint next) {
    Board->Canvas.CopyRect(SavedBlock(StonePos), SaveImage->Picture, SaveImage->rect());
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
    const QSize size = MaskImage->size();
    const QRect whole(QPoint(0, 0), size);
    Platform::TCanvas& canvas = Board->Canvas;
    SaveImage->Canvas.CopyRect(SaveImage->rect(), Board->Picture, SavedBlock(at));
    canvas.CopyMode = Platform::TCopyMode::And;
    canvas.CopyRect(Block(at, size), MaskImage->Picture, whole);
    canvas.CopyMode = Platform::TCopyMode::Paint;
    canvas.CopyRect(Block(at, size), (DragColor == Red ? RedStone : BlueStone)->Picture, whole);
    canvas.CopyMode = Platform::TCopyMode::Copy;
}

void TMainForm::BoardDragDrop(int X, int Y) {
    PutDownOn(XYToPoint(X, Y));
}

// The held stone goes to T. Of several dice that lead there, the lowest-numbered one is
// played. Draws nothing: the end of the drag does.
void TMainForm::PutDownOn(int16_t T) {
    int16_t D = 0;
    for (int i = 1; i <= 4 && D == 0; ++i)
        if (Targets[i].Point == T) D = Targets[i].Die;
    if (D == 0) return; // the control drops only where a drag-over accepted
    ApplyMove(DragFrom, T, D, DragColor);
    UpdateMoves();
    CkWinner();
    if (GameOver) return;
    // After the last stone the turn changes at once, and that change is what is kept: a side
    // that has played all its dice is no state the window ever rests in.
    if (MovesLeft > 0) KeepGame();
    CanMove();
}

// Dropped or not, the board is drawn as the game now stands: the stone on its new place, or
// back on its own.
void TMainForm::BoardEndDrag() {
    Board->ShowTargetMarks({});
    SelectHeldPlace(NoPlace);
    DrawBoard();
    if (MovesLeft > 0) DrawDice();
}
