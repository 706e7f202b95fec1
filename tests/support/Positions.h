// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Main.h"

#include <initializer_list>
#include <span>
#include <vector>

// A stack of stones of one colour on one place, the unit of every test position.
struct Stones {
    int16_t place;
    uint8_t color;
    int16_t count;
};

// The stacks of a new game: the opening position.
inline constexpr Stones NewGameStacks[] = {
    {6, Red, 5},  {8, Red, 3},   {13, Red, 5},  {24, Red, 2},
    {1, Blue, 2}, {12, Blue, 5}, {17, Blue, 3}, {19, Blue, 5},
};

// Empties every place, trays and bars included.
void ClearBoard(TMainForm& game);
// Puts a stack on its place, replacing what stood there; a count of 0 empties the place.
void Put(TMainForm& game, const Stones& stack);
// Empties the board, then puts the given stacks.
void SetPosition(TMainForm& game, const std::vector<Stones>& stacks);
// The base position with some places changed: a stack given replaces the one on its place.
std::vector<Stones> Changed(std::span<const Stones> base, std::initializer_list<Stones> changes);
