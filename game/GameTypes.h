// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cassert>
#include <cstdint>

// Places on the board: an index into Points.
constexpr int16_t RedTray = -1;
constexpr int16_t BlueBar = 0;
constexpr int16_t RedBar = 25;
constexpr int16_t BlueTray = 26;
constexpr int16_t NoPlace = 27;   // the strip between the halves
constexpr int16_t NoTarget = -27; // a die that cannot move the dragged stone

// Colour codes.
constexpr uint8_t NoColor = 0;
constexpr uint8_t Red = 1;
constexpr uint8_t Blue = 2;

struct TPointInfo {
    uint8_t Color;
    int16_t Count;
};

struct TDie {
    int16_t Value;
    bool Used;
};

struct TMove {
    int16_t From;
    int16_t Die;
    int16_t To;
};

// A fixed array indexed Lo..Hi, as the board (-1..26) and the dice (1..4) are numbered.
// Debug builds stop on an index outside the range instead of reading past the storage.
template <typename T, int Lo, int Hi> class TRangeArray {
  public:
    static constexpr int Low = Lo;
    static constexpr int High = Hi;

    T& operator[](int i) {
        assert(i >= Lo && i <= Hi && "index outside the array's range");
        return items[i - Lo];
    }
    const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi && "index outside the array's range");
        return items[i - Lo];
    }

  private:
    T items[Hi - Lo + 1]{};
};

using TPoints = TRangeArray<TPointInfo, RedTray, BlueTray>;
using TDice = TRangeArray<TDie, 1, 4>;
using TPlan = TRangeArray<TMove, 1, 4>;
