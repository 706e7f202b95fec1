// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameTypes.h"

// The computer's rules try dice by index, 1 to 4, skipping used ones; a rule that needs two dice
// tries a second, different die inside the first. The first die for which tryDie returns true
// ends the scan, so the index order is part of the computer's play.
template <typename TryDie> bool AnyUnusedDie(const TDice& dice, TryDie&& tryDie) {
    for (int16_t i = 1; i <= 4; ++i)
        if (!dice[i].Used && tryDie(i)) return true;
    return false;
}

template <typename TryDie> bool AnyOtherUnusedDie(const TDice& dice, int16_t i, TryDie&& tryDie) {
    for (int16_t j = 1; j <= 4; ++j)
        if (j != i && !dice[j].Used && tryDie(j)) return true;
    return false;
}

// The running rules scan Blue's places from its rearmost, 1 up to 24; the bar is not a source.
template <typename TryPlace> bool AnyBluePlace(const TPoints& points, TryPlace&& tryPlace) {
    for (int16_t S = 1; S <= 24; ++S)
        if (points[S].Color == Blue && tryPlace(S)) return true;
    return false;
}
