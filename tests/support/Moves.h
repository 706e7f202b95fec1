// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Main.h"

#include <string>
#include <vector>

// A planned move as the computer stores it: (From, Die, To).
bool SameMove(const TMove& a, const TMove& b);
std::string Describe(const TMove& move);

// One move of one stone by one die, as a player may make it.
struct SingleMove {
    int16_t from, to, die;
};

// Whether all stones of colour C stand in C's home board or its tray, read off the board
// itself rather than from the game's AllHome, which is only refreshed by CanMove.
bool AllStonesHome(const TMainForm& game, uint8_t C);

// Every single-die move the mouse lets the side to move make now, by the game's own target
// rule, with bearing off decided by the game's AllHome flag as it stands.
std::vector<SingleMove> MovesTheMouseTakes(const TMainForm& game);

// The same moves with bearing off allowed exactly where the side's stones are all home as the
// board stands: an open place, stones on the bar first.
std::vector<SingleMove> LegalMoves(TMainForm& game);
bool IsLegal(TMainForm& game, int16_t from, int16_t to, int16_t die);
