// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Main.h"

#include <random>
#include <string>
#include <vector>

// Shared by the tests that play many random games or positions.

struct SingleMove {
    int16_t from, to, die;
};

// Whether all stones of colour C stand in C's home board or its tray, read off the board
// itself rather than from the game's AllHome, which is only refreshed by CanMove.
bool AllStonesHome(const TMainForm& game, uint8_t C);

// Every single-die move the mouse lets the side to move make now: the same target rule, with
// bearing off decided by the game's own AllHome flag as it stands.
std::vector<SingleMove> MovesTheMouseTakes(const TMainForm& game);

// Every single-die move the side to move may make now, by the same target rule the mouse uses:
// an open place, stones on the bar first, bearing off only where the rules allow it with the
// side's stones all home as the board stands.
std::vector<SingleMove> LegalMoves(TMainForm& game);
bool IsLegal(TMainForm& game, int16_t from, int16_t to, int16_t die);

// A description of the first broken rule of the board, or an empty string.
std::string BrokenInvariant(const TMainForm& game);

// Plays one random legal move for the side to move, as a drop would: apply, update the moves
// label, check for a winner and, unless the game is over, ask CanMove.
void PlayRandomMove(TMainForm& game, std::mt19937& choose);

// Pixels are the drawing tests' business: a one-pixel board makes every redraw nearly free.
void ShrinkBoard(TMainForm& game);

// A multiplier for the long runs, read from ZELVOTAVLA_TEST_SCALE (default 1).
int TestScale();
