// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// One entry of the computer's opening table: a move of ValueA from FromA, then one of ValueB
// from FromB.
struct TOpening {
    int16_t ValueA;
    int16_t ValueB;
    int16_t FromA;
    int16_t FromB;
};

// Blue's first move of a game, for every roll. Entries 10, 14 and 17 are second choices for
// 6-4, 6-3 and 6-2, reached only when Red has made a point where the first choice lands.
inline constexpr TOpening OpeningTable[24] = {
    {6, 5, 1, 7},   {6, 4, 1, 7},   {6, 3, 1, 7},   {6, 2, 1, 7},   {6, 1, 12, 17}, {5, 4, 12, 12},
    {5, 3, 12, 12}, {5, 2, 12, 12}, {5, 1, 12, 1},  {4, 6, 1, 5},   {4, 3, 12, 12}, {4, 2, 17, 19},
    {4, 1, 12, 1},  {3, 6, 1, 4},   {3, 2, 12, 12}, {3, 1, 17, 19}, {2, 6, 1, 3},   {2, 1, 12, 1},
    {6, 6, 12, 1},  {5, 5, 17, 12}, {4, 4, 12, 1},  {3, 3, 17, 1},  {2, 2, 1, 3},   {1, 1, 19, 17},
};
