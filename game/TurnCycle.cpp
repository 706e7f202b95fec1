// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "platform/system/Random.h"
#include "platform/widgets/ModalBoxes.h"
#include "view/Texts.h"

void TMainForm::RollDice() {
    Dice[1] = {static_cast<int16_t>(Platform::Random(6) + 1), false};
    Dice[2] = {static_cast<int16_t>(Platform::Random(6) + 1), false};
    if (Dice[1].Value == Dice[2].Value) {
        Dice[3] = Dice[4] = Dice[1];
        MovesLeft = 4;
    } else {
        // Dice 3 and 4 keep their old values; being used, they are never shown or played.
        Dice[3].Used = true;
        Dice[4].Used = true;
        MovesLeft = 2;
    }
    DrawDice();
    UpdateMoves();
    TellRoll();
    KeepGame();
}

// The scan includes the side's own bar: once StuckOnBar has passed, some bar stone can enter.
bool TMainForm::CanMove() {
    // False can mean the turn has already passed to the other side, so a caller must not pass it
    // again.
    if (MovesLeft == 0) {
        Siradaki();
        return false;
    }
    if (StuckOnBar()) {
        NoMoves();
        return false;
    }
    CkAllHome();
    const uint8_t C = BlueTurn ? Blue : Red;
    for (int16_t P = BlueBar; P <= RedBar; ++P) {
        if (Points[P].Color != C) continue;
        for (int j = 1; j <= 4; ++j) {
            if (Dice[j].Used) continue;
            if (MoveTarget(P, Dice[j].Value, C) != NoTarget) return true;
        }
    }
    NoMoves();
    return false;
}

void TMainForm::Siradaki() {
    DrawBoard();
    Board->update();
    BlueTurn = !BlueTurn;
    UpdatePlayer();
    TellTurn();
    if (BlueTurn && ComputerMode) {
        ComputerPlaying = true;
        RollDice();
        Makine();
        TellPlan();
    } else {
        ComputerPlaying = false;
        KeepGame();
    }
}

void TMainForm::NoMoves() {
    DrawBoard();
    DrawDice();
    RepaintBoardNow();
    const bool computerBlocked = ComputerMode && BlueTurn;
    const QString message = computerBlocked ? Texts::ComputerCannotMove : Texts::YouCannotMove;
    TellLostDice(); // the box says only that the roll is lost, not which dice
    ShowBox(message);
    MovesLeft = 0;
    UpdateMoves();
    Siradaki();
}
