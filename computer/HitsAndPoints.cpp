// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "computer/DiceScan.h"

// Blue moves upwards: a stone reaching P with a die of value d comes from P - d, and 0 is the
// bar. None of these rules bears a stone off.

bool TMainForm::HitHomeBlot(int16_t P) {
    if (!RedBlot(P)) return false;
    return AnyUnusedDie(Dice, [&](int16_t i) {
        const int16_t S = P - Dice[i].Value;
        return BlueSource(S) && StorePlan({S, i, P});
    });
}

// As HitHomeBlot, but the source must not be left as a blot in direct shot.
bool TMainForm::CanHit(int16_t P) {
    return RedBlot(P) && SafeStepOnto(P);
}

// One stone onto P by one die, from a source that is not left as a blot in direct shot; a Red
// blot on P is not counted, since the move hits it.
bool TMainForm::SafeStepOnto(int16_t P) {
    return AnyUnusedDie(Dice, [&](int16_t i) {
        const int16_t S = P - Dice[i].Value;
        return BlueSource(S) && !LeaveDirectShot(S, P) && StorePlan({S, i, P});
    });
}

// Hit on P with die i, then carry the same stone on with die j.
bool TMainForm::CanHitAndPass(int16_t P) {
    if (!RedBlot(P)) return false;
    return AnyUnusedDie(Dice, [&](int16_t i) {
        const int16_t S = P - Dice[i].Value;
        if (!BlueSource(S)) return false;
        return AnyOtherUnusedDie(Dice, i, [&](int16_t j) {
            const int16_t T = P + Dice[j].Value;
            return T < 25 && !RedPoint(T) && StorePlan({P, j, T}, {S, i, P});
        });
    });
}

// Step to M with die j, then hit on P with die i, one stone.
bool TMainForm::CanPassAndHit(int16_t P) {
    if (!RedBlot(P)) return false;
    const auto canStop = [&](int16_t M) { return M >= 0 && !RedPoint(M); };
    return AnyTwoStepsOnto(Dice, P, canStop, [&](int16_t i, int16_t M, int16_t j, int16_t S) {
        return BlueSource(S) && StorePlan({M, i, P}, {S, j, M});
    });
}

// A source at the threshold L or above must still be a point afterwards; below L it may be
// left as a blot or emptied. With L = 0 every source stays a point.
bool TMainForm::CanMakePoint(int16_t P, int16_t L) {
    if (RedPoint(P) || BluePoint(P)) return false;
    const auto isSource = [&](int16_t S) { return BlueSource(S); };
    return AnyTwoSourcesOnto(Dice, P, isSource, [&](int16_t i, int16_t A, int16_t j, int16_t B) {
        bool accept;
        if (Dice[i].Value != Dice[j].Value)
            accept = !LeaveDirectShot(A, P) && !LeaveDirectShot(B, P) &&
                     (A < L || Points[A].Count > 2) && (B < L || Points[B].Count > 2);
        else // both stones leave the same place
            accept =
                Points[B].Count > 1 && !LeaveDirectShot(A, P) && (B < L || Points[B].Count > 3);
        return accept && StorePlan({A, i, P}, {B, j, P});
    });
}

// Make a point in front of the lowest Red stone from 18 upwards (K), or on K itself.
bool TMainForm::CanBlock() {
    int16_t K = 18;
    while (K < 25 && Points[K].Color != Red) ++K;
    int16_t E = K - 2;
    if (E == 23) E = 24;
    if (E < 22) E = K;
    for (int16_t J = K - 6; J <= E; ++J)
        if (CanMakePoint(J, K - 6)) return true;
    return false;
}
