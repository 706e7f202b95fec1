// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Main.h"
#include "support/Moves.h"

#include <random>
#include <string>

// Shared by the tests and benchmarks that play many random games or positions.

// A description of the first broken rule of the board, or an empty string.
std::string BrokenInvariant(const TMainForm& game);

// Plays one random legal move for the side to move, as a drop would: apply, update the moves
// label, check for a winner and, unless the game is over, ask CanMove.
void PlayRandomMove(TMainForm& game, std::mt19937& choose);

// Pixels are the drawing tests' business: a one-pixel board makes every redraw nearly free.
void ShrinkBoard(TMainForm& game);

// A multiplier for the long runs, read from ZELVOTAVLA_TEST_SCALE (default 1).
int TestScale();
