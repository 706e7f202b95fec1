// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "computer/DiceScan.h"

// Enters a stone from the bar: first onto a single stone of either colour (hit or cover), then
// onto an empty place, then anywhere Red does not hold. The planner calls it only once CanMove
// has found an entry, so the last pass always succeeds.
void TMainForm::GetOffBar() {
    const auto enterWhere = [&](auto qualifies) {
        return AnyUnusedDie(Dice, [&](int16_t i) {
            const int16_t E = Dice[i].Value;
            return qualifies(E) && StorePlan({BlueBar, i, E});
        });
    };
    if (enterWhere([&](int16_t E) { return RedBlot(E) || BlueBlot(E); })) return;
    if (enterWhere([&](int16_t E) { return Points[E].Count == 0; })) return;
    enterWhere([&](int16_t E) { return !RedPoint(E); });
}

// All Blue stones are home. Red stones still in the home board or on Red's bar come first:
// only the lowest of them, K, is looked at; then one stone is borne off.
bool TMainForm::CanBearOff() {
    int16_t K = 20;
    while (K <= 25 && Points[K].Color != Red) ++K;
    if (K <= 25) {
        for (int16_t J = 19; J <= K; ++J)
            if (CanRunBlot(J) || CanCoverBlotOne(J) || CanCoverBlotTwo(J)) return true;
        const bool dieReachesPastK =
            AnyUnusedDie(Dice, [&](int16_t i) { return K + Dice[i].Value >= 27; });
        if (dieReachesPastK) {
            if (CanClearPoint()) return true;
            if (K != RedBar &&
                (CanMakePoint(K, 18) || CanRunSafeTwoDice() || CanRunSafeOneDice() || CanHit(K)))
                return true;
        }
    }
    return AnyUnusedDie(Dice, [&](int16_t i) {
        for (int16_t P = 19; P <= 24; ++P)
            if (CanBearBlue(P, Dice[i].Value)) return StorePlan({P, i, BlueTray});
        return false;
    });
}

// No contact left: every Red stone stands below Blue's rearmost stone and Red's bar is empty.
bool TMainForm::RunGame() const {
    int16_t B = BlueBar;
    while (B <= 24 && Points[B].Color != Blue) ++B;
    if (B > 24) B = 24;
    for (int16_t P = B; P <= RedBar; ++P)
        if (Points[P].Color == Red) return false;
    return true;
}

// One stone in two steps, S to M with die i and M to T with die j, leaving no blot in direct
// shot at S or T. The middle place is not tested: the stone does not stay there.
bool TMainForm::CanRunSafeTwoDice() {
    return AnyBluePlace(Points, [&](int16_t S) {
        return AnyUnusedDie(Dice, [&](int16_t i) {
            const int16_t M = S + Dice[i].Value;
            if (M >= 24 || RedPoint(M) || LeaveDirectShot(S, M)) return false;
            return AnyOtherUnusedDie(Dice, i, [&](int16_t j) {
                const int16_t T = M + Dice[j].Value;
                return T < 25 && !RedPoint(T) && !DirectShot(T, 0) &&
                       StorePlan({M, j, T}, {S, i, M});
            });
        });
    });
}

bool TMainForm::CanRunSafeOneDice() {
    return AnyBluePlace(Points, [&](int16_t S) {
        return AnyUnusedDie(Dice, [&](int16_t i) {
            const int16_t T = S + Dice[i].Value;
            return T < 25 && !RedPoint(T) && !LeaveDirectShot(S, T) && !DirectShot(T, 0) &&
                   StorePlan({S, i, T});
        });
    });
}

// The rearmost stone that can move, by the lowest-numbered die that moves it; no safety test.
bool TMainForm::CanRun() {
    return AnyBluePlace(Points, [&](int16_t S) {
        return AnyUnusedDie(Dice, [&](int16_t i) {
            const int16_t T = S + Dice[i].Value;
            return T < 25 && !RedPoint(T) && StorePlan({S, i, T});
        });
    });
}
