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

// The rules that bring two stones onto P try two different unused dice i and j, the stones
// coming from A = P - die i and B = P - die j; tryPair(i, A, j, B) is asked only when both are
// sources (isSource) and decides the rest.
template <typename IsSource, typename TryPair>
bool AnyTwoSourcesOnto(const TDice& dice, int16_t P, IsSource&& isSource, TryPair&& tryPair) {
    return AnyUnusedDie(dice, [&](int16_t i) {
        const int16_t A = P - dice[i].Value;
        if (!isSource(A)) return false;
        return AnyOtherUnusedDie(dice, i, [&](int16_t j) {
            const int16_t B = P - dice[j].Value;
            return isSource(B) && tryPair(i, A, j, B);
        });
    });
}

// The rules that bring one stone onto P in two steps try an unused die i for the second step,
// from M = P - die i, and another unused die j for the first, from S = M - die j; tryPath(i, M,
// j, S) is asked only when the stone may stop on M (canStop) and decides the rest.
template <typename CanStop, typename TryPath>
bool AnyTwoStepsOnto(const TDice& dice, int16_t P, CanStop&& canStop, TryPath&& tryPath) {
    return AnyUnusedDie(dice, [&](int16_t i) {
        const int16_t M = P - dice[i].Value;
        if (!canStop(M)) return false;
        return AnyOtherUnusedDie(dice, i, [&](int16_t j) {
            return tryPath(i, M, j, static_cast<int16_t>(M - dice[j].Value));
        });
    });
}

// The running rules scan Blue's places from its rearmost, 1 up to 24; the bar is not a source.
template <typename TryPlace> bool AnyBluePlace(const TPoints& points, TryPlace&& tryPlace) {
    for (int16_t S = 1; S <= 24; ++S)
        if (points[S].Color == Blue && tryPlace(S)) return true;
    return false;
}
