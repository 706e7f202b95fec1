// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameTypes.h"

// A point of the board's picture, in board pixels.
struct TSmallPoint {
    int16_t X;
    int16_t Y;
};

// Where a die takes the carried stone: the place, or NoTarget.
struct TTarget {
    int16_t Point;
    int16_t Die;
};
using TTargets = TRangeArray<TTarget, 1, 4>;
