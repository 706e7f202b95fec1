// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "computer/DiceScan.h"

// Two stones onto P, one of which may be entering from the bar (source 0).
bool TMainForm::CanAdvanceAnchor(int16_t P) {
    if (RedPoint(P) || BluePoint(P)) return false;
    const auto isSource = [&](int16_t S) { return BlueSource(S); };
    return AnyTwoSourcesOnto(Dice, P, isSource, [&](int16_t i, int16_t A, int16_t j, int16_t B) {
        if (Dice[i].Value == Dice[j].Value && Points[B].Count <= 1) return false;
        return StorePlan({A, i, P}, {B, j, P});
    });
}

// Two stones leave one place together, so it is emptied (two stones) or stays a point (four or
// more). Below 13 only the lowest candidate is tried.
bool TMainForm::CanClearPoint() {
    const auto landing = [&](int16_t T) { return T < 25 && !RedPoint(T) && !DirectShot(T, 0); };
    for (int16_t S = 1; S <= 24; ++S) {
        if (Points[S].Color != Blue || Points[S].Count == 3 || Points[S].Count == 1) continue;
        if (!AllHome && S > 18) return false;
        const bool planned = AnyUnusedDie(Dice, [&](int16_t i) {
            const int16_t T = S + Dice[i].Value;
            if (!landing(T)) return false;
            return AnyOtherUnusedDie(Dice, i, [&](int16_t j) {
                const int16_t U = S + Dice[j].Value;
                return landing(U) && StorePlan({S, j, U}, {S, i, T});
            });
        });
        if (planned) return true;
        if (S < 13) return false;
    }
    return false;
}

// The callers have found the blot in direct shot; where it lands is not tested for shots.
bool TMainForm::CanRunBlot(int16_t B) {
    if (!BlueBlot(B)) return false;
    return AnyUnusedDie(Dice, [&](int16_t i) {
        const int16_t T = B + Dice[i].Value;
        return T < 25 && !RedPoint(T) && StorePlan({B, i, T});
    });
}

bool TMainForm::CanCoverBlotOne(int16_t B) {
    return BlueBlot(B) && SafeStepOnto(B);
}

// One stone in two steps, S to M with die j and M to B with die i. The shot test at S excludes
// no place, so a Red blot on M counts although the first step hits it.
bool TMainForm::CanCoverBlotTwo(int16_t B) {
    if (!BlueBlot(B)) return false;
    const auto canStop = [&](int16_t M) { return M >= 0 && !RedPoint(M); };
    return AnyTwoStepsOnto(Dice, B, canStop, [&](int16_t i, int16_t M, int16_t j, int16_t S) {
        return BlueSource(S) && !LeaveDirectShot(S, 0) && StorePlan({M, i, B}, {S, j, M});
    });
}

// A stone onto 14..18, just below the home board; the lowest target wins over the die order.
bool TMainForm::CanMakeBuilder() {
    for (int16_t T = 14; T <= 18; ++T) {
        const bool planned = AnyUnusedDie(Dice, [&](int16_t i) {
            const int16_t S = T - Dice[i].Value;
            if (!BlueSource(S)) return false;
            if (RedPoint(T) || LeaveDirectShot(S, T)) return false;
            // With Red on its bar, a shot at an empty builder place is worth the risk.
            if (DirectShot(T, 0) && Points[RedBar].Count <= 0) return false;
            return StorePlan({S, i, T});
        });
        if (planned) return true;
    }
    return false;
}
