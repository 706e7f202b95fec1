// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "view/Tells.h"

#include "platform/access/AccessibleImage.h"
#include "platform/access/Announcer.h"
#include "view/BoardGeometry.h"
#include "view/Texts.h"

using namespace BoardGeometry;

namespace {
constexpr int16_t LiftBy = 10; // board pixels
} // namespace

// The board takes the focus from a click or Tab; its places become what a screen reader finds
// inside it, named by what stands on them.
void TMainForm::InstallBoardKeys() {
    Board->setFocusPolicy(Qt::StrongFocus);
    Board->setAccessibleName(Texts::BoardControl.Name);
    Board->setAccessibleDescription(Texts::BoardControl.Help);
    Board->Parts.Count = PlaceCount;
    Board->Parts.Name = [this](int part) { return PlaceName(PlaceInOrder(part)); };
    Board->Parts.Area = [](int part) { return PlaceArea(PlaceInOrder(part)); };
    Board->Parts.Focused = OrderOfPlace(ChosenPlace);
    Board->OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        return BoardKeyDown(key, modifiers);
    };
}

// Arrows choose a place, Enter or Space rolls or picks up or puts down; the keys wait while the
// mouse carries a stone.
bool TMainForm::BoardKeyDown(int Key, Qt::KeyboardModifiers Modifiers) {
    if (Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (Key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!Board->DragRequested()) MoveMark(Key);
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (!Board->DragRequested()) JumpMark(Key == Qt::Key_PageDown ? 1 : -1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!Board->DragRequested()) EnterOnChosenPlace();
        return true;
    default:
        return AskKey(Key);
    }
}

// Letters that ask and change nothing: the dice and the turn, the score, the position, the
// last sentence again.
bool TMainForm::AskKey(int Key) {
    switch (Key) {
    case Qt::Key_Z:
        Tell(DiceSentence());
        return true;
    case Qt::Key_S:
        Tell(ScoreSentence());
        return true;
    case Qt::Key_T:
        Tell(PositionSentence());
        return true;
    case Qt::Key_Y: {
        const QString last = Platform::LastAnnouncement(*this);
        Tell(last.isEmpty() ? Texts::NothingToRepeat : last);
        return true;
    }
    default:
        return false;
    }
}

// To the next or previous place, in the arrows' order and round the board, where a stone may
// be picked up now; with a stone held, where it may go.
void TMainForm::JumpMark(int step) {
    const int start = OrderOfPlace(ChosenPlace);
    for (int k = 1; k <= PlaceCount; ++k) {
        const int16_t P = PlaceInOrder(((start + step * k) % PlaceCount + PlaceCount) % PlaceCount);
        if (KeyHolding ? P == DragFrom || !Accepts(P) : !CanPlayFrom(P)) continue;
        if (P == ChosenPlace) Tell(PlaceName(P)); // the only one: the mark stays, still said
        ChoosePlace(P);
        return;
    }
    Tell(KeyHolding ? Texts::NoPlaceToGo : WhyNothingToPlay());
}

QString TMainForm::WhyNothingToPlay() const {
    if (GameOver) return Texts::GameIsOver;
    if (ComputerPlaying) return Texts::ComputerIsPlaying;
    if (MovesLeft == 0) return DiceSentence();
    return Texts::NoStoneToPlay;
}

// Left and Right along a row, stopping at its ends; Up and Down to the same column of the other
// row.
void TMainForm::MoveMark(int Key) {
    int index = OrderOfPlace(ChosenPlace);
    const int column = index % PlacesInRow;
    if (Key == Qt::Key_Left && column > 0) index -= 1;
    if (Key == Qt::Key_Right && column < PlacesInRow - 1) index += 1;
    if (Key == Qt::Key_Up && index >= PlacesInRow) index -= PlacesInRow;
    if (Key == Qt::Key_Down && index < PlacesInRow) index += PlacesInRow;
    if (PlaceInOrder(index) == ChosenPlace) Tell(Texts::RowEnd.arg(PlaceTitle(ChosenPlace)));
    ChoosePlace(PlaceInOrder(index));
}

void TMainForm::ChoosePlace(int16_t P) {
    const bool moved = P != ChosenPlace;
    ChosenPlace = P;
    Board->Parts.Focused = OrderOfPlace(P);
    Board->ShowFocusMark(PlaceArea(P));
    if (KeyHolding) MoveCarried(HeldStoneCorner(P));
    if (moved) Platform::TellFocusedPart(*Board);
}

void TMainForm::EnterOnChosenPlace() {
    ChoosePlace(ChosenPlace);
    if (KeyHolding) {
        KeyPutDown();
        return;
    }
    if (MovesLeft == 0 && !ComputerPlaying && !GameOver) {
        SpeedButton2Click();
        return;
    }
    switch (PickUpTopStone(ChosenPlace)) {
    case TPickUp::Lifted: {
        KeyHolding = true;
        MoveCarried(HeldStoneCorner(ChosenPlace)); // lifted at once, as a drag lifts it
        QList<QRect> targets;
        for (int16_t P = RedTray; P <= BlueTray; ++P)
            if (P != DragFrom && Accepts(P)) targets << PlaceArea(P);
        Board->ShowTargetMarks(targets);
        Board->update();
        break;
    }
    case TPickUp::Ignored:
        // The computer's winning move leaves it playing: the end of the game comes first.
        Tell(GameOver ? Texts::GameIsOver
                      : (ComputerPlaying ? Texts::ComputerIsPlaying : Texts::NothingToTake));
        break;
    case TPickUp::Refused:
        break;
    }
}

// As a drop where the mouse lets go: on a place that takes the stone it is played, anywhere
// else it goes back to its own place.
void TMainForm::KeyPutDown() {
    const int16_t T = ChosenPlace;
    const bool accepted = Accepts(T);
    KeyHolding = false;
    if (accepted)
        PutDownOn(T);
    else
        Tell(T == DragFrom ? Texts::PutBack : Texts::CannotGoThere);
    BoardEndDrag();
}

void TMainForm::PutBackHeldStone() {
    KeyHolding = false;
    Tell(Texts::PutBack);
    BoardEndDrag();
}

// Where the held stone is shown on place T: its own corner on its own place, and elsewhere
// where it would stand once put down.
TSmallPoint TMainForm::HeldStoneCorner(int16_t T) {
    if (T == DragFrom) {
        // Raised off its stack towards the middle of the board, so the pick-up shows.
        const TSmallPoint own = StoneToXY(T, Points[T].Count);
        const bool upperRow = OrderOfPlace(T) < PlacesInRow;
        return {own.X, int16_t(own.Y + (upperRow ? LiftBy : -LiftBy))};
    }
    const int16_t n = Points[T].Count;
    if (T == RedTray)
        return {StoneInset, int16_t(std::max(LowestRedTrayStone - TrayStonePitch * n, LowerTip))};
    if (T == BlueTray)
        return {StoneInset,
                int16_t(std::min(StoneInset + TrayStonePitch * n, UpperTip - StoneSize))};
    // Counted with the stone, since an upper stack's place depends on its size.
    Points[T].Count += 1;
    const TSmallPoint corner = StoneToXY(T, Points[T].Count);
    Points[T].Count -= 1;
    return corner;
}
