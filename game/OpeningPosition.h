// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameTypes.h"

// Where a new game puts the stones.
struct TStartStack {
    int16_t Place;
    uint8_t Color;
    int16_t Count;
};

inline constexpr TStartStack OpeningPosition[] = {
    {6, Red, 5},  {8, Red, 3},   {13, Red, 5},  {24, Red, 2},
    {1, Blue, 2}, {12, Blue, 5}, {17, Blue, 3}, {19, Blue, 5},
};
