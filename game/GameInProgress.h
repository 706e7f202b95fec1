// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameTypes.h"

#include <optional>
#include <string>
#include <string_view>

// A game in progress as it is kept between two runs of the game: what the board, the dice and
// the turn need to come back exactly as they were. The caption, the dice label and everything
// the computer works out follow from it.
struct TGameInProgress {
    bool ComputerMode = true;
    bool BlueTurn = false;
    // The computer has still to play its first move, from its opening table.
    bool FirstMove = true;
    int16_t MovesLeft = 0;
    TDice Dice{};
    TPoints Points{};
};

bool operator==(const TGameInProgress& a, const TGameInProgress& b);

// The text of the file that keeps it: a version line, then a line for the mode, the turn, the
// computer's first move, the dice and each place that holds stones.
std::string GameInProgressText(const TGameInProgress& game);

// Reads that text back, checked as a game the window could have shown: 15 stones of each
// colour, each on a place it may stand on, dice of 1 to 6 where they are still to play and
// consistent with the moves left, and a computer's turn only once it has rolled. Anything
// else, including another version, gives no game and a short reason in English.
struct TGameInProgressRead {
    std::optional<TGameInProgress> Game;
    std::string Problem;
};
TGameInProgressRead ReadGameInProgress(std::string_view text);
