// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "game/OpeningPosition.h"
#include "view/Texts.h"

// Puts the form back to the opening position with no dice to play and Red to move, keeping the
// mode and the score. ContinueGame runs it first and then lays the kept position, dice and turn
// over it.
void TMainForm::NewGame() {
    ForgetGame();
    Timer1->stop();
    KeyHolding = false;
    SelectHeldPlace(NoPlace);
    for (int16_t P = RedTray; P <= BlueTray; ++P) Points[P] = {NoColor, 0};
    for (const TStartStack& stack : OpeningPosition)
        Points[stack.Place] = {stack.Color, stack.Count};
    for (int i = 1; i <= 4; ++i) Dice[i].Used = true;
    MovesLeft = 0;
    Highlight = false;
    DrawBoard();
    BlueTurn = false;
    GameOver = false;
    ComputerPlaying = false;
    FirstMove = true;
    ModeText = ComputerMode ? Texts::ModeVersusComputer : Texts::ModeTwoPlayers;
    UpdatePlayer(); // the caption: the mode and the side to move
    UpdateMoves();
}
