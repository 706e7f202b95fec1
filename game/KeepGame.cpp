// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "platform/BackgroundFile.h"

TGameInProgress TMainForm::GameInProgress() const {
    TGameInProgress game;
    game.ComputerMode = ComputerMode;
    game.BlueTurn = BlueTurn;
    game.FirstMove = FirstMove;
    game.MovesLeft = MovesLeft;
    game.Dice = Dice;
    game.Points = Points;
    return game;
}

// The window as it was when the game was kept: a new game in the game's mode, then its
// position, dice and turn. What the side to move does next waits until the window is shown.
void TMainForm::ContinueGame(const TGameInProgress& game) {
    ComputerMode = game.ComputerMode;
    (ComputerMode ? VersusPCBtn : VersusHumanBtn)->setChecked(true);
    NewGame();
    Points = game.Points;
    Dice = game.Dice;
    MovesLeft = game.MovesLeft;
    BlueTurn = game.BlueTurn;
    FirstMove = game.FirstMove;
    ComputerPlaying = ComputerMode && BlueTurn;
    CkAllHome();
    DrawBoard();
    if (MovesLeft > 0) DrawDice();
    UpdatePlayer();
    UpdateMoves();
    ResumeSoon.start();
}

// The computer plays its turn again from its start, as its plan is the same for the same
// position and dice; a player's roll with nothing left to play is refused as it was then.
void TMainForm::ResumeTurn() {
    if (GameOver) return;
    if (ComputerPlaying)
        Makine();
    else if (MovesLeft > 0)
        CanMove();
}

// After each roll, each stone a player plays and each change of turn. The computer's turn is
// kept as it began: its moves are played again from there.
void TMainForm::KeepGame() {
    if (GameFile && !GameOver) GameFile->Write(GameInProgressText(GameInProgress()));
}

// A new game, a won game or the player's leaving: the next start is a new game.
void TMainForm::ForgetGame() {
    if (GameFile) GameFile->Remove();
}
