// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

// A place past either end of the points: the bar (CkBar) or the tray (CkHome) of that end.
int16_t TMainForm::CkBar(int16_t X) {
    if (X > 24) return RedBar;
    if (X < 1) return BlueBar;
    return X;
}

int16_t TMainForm::CkHome(int16_t X) {
    if (X > 24) return BlueTray;
    if (X < 1) return RedTray;
    return X;
}

// A place that is not a tray is open to colour C unless two or more opposing stones hold it;
// a single opposing stone there is hit.
bool TMainForm::CanLandOn(int16_t T, uint8_t C) const {
    return Points[T].Color == NoColor || Points[T].Color == C || Points[T].Count < 2;
}

// Where a stone of colour C on P lands with a die of value D, or NoTarget when it may not:
// a point must be open, and a tray is reached only by a bear-off that the rules allow.
int16_t TMainForm::MoveTarget(int16_t P, int16_t D, uint8_t C) const {
    const int16_t T = CkHome(C == Red ? P - D : P + D);
    if (T == RedTray) return CanBearRed(P, D) ? T : NoTarget;
    if (T == BlueTray) return CanBearBlue(P, D) ? T : NoTarget;
    return CanLandOn(T, C) ? T : NoTarget;
}

bool TMainForm::CanBearBlue(int16_t P, int16_t D) const {
    if (!AllHome) return false;
    if (Points[P].Color != Blue || Points[P].Count == 0) return false;
    if (25 - D > P) return false;
    if (P == 25 - D) return true;
    // A higher die than needed bears off only the stone furthest from the tray.
    for (int16_t Q = 19; Q <= P - 1; ++Q)
        if (Points[Q].Count > 0 && Points[Q].Color == Blue) return false;
    return true;
}

bool TMainForm::CanBearRed(int16_t P, int16_t D) const {
    if (!AllHome) return false;
    if (Points[P].Color != Red || Points[P].Count == 0) return false;
    if (P > D) return false;
    if (P == D) return true;
    for (int16_t Q = P + 1; Q <= 6; ++Q)
        if (Points[Q].Count > 0 && Points[Q].Color == Red) return false;
    return true;
}

void TMainForm::CkAllHome() {
    AllHome = true;
    const uint8_t C = BlueTurn ? Blue : Red;
    const int16_t first = BlueTurn ? BlueBar : 7;
    const int16_t last = BlueTurn ? 18 : RedBar;
    for (int16_t P = first; P <= last; ++P) {
        if (Points[P].Color == C) {
            AllHome = false;
            return;
        }
    }
}

// With stones on the bar and no unused die the answer is also True.
bool TMainForm::StuckOnBar() const {
    const int16_t bar = BlueTurn ? BlueBar : RedBar;
    if (Points[bar].Count <= 0) return false;
    for (int i = 1; i <= 4; ++i) {
        if (Dice[i].Used) continue;
        const int16_t D = Dice[i].Value;
        if (BlueTurn ? !RedPoint(D) : !BluePoint(25 - D)) return false;
    }
    return true;
}

void TMainForm::ApplyMove(int16_t From, int16_t To, int16_t Die, uint8_t Mover) {
    const uint8_t opponent = Mover == Red ? Blue : Red;
    const bool hit = Points[To].Color == opponent;
    if (hit) {
        const int16_t opponentBar = opponent == Blue ? BlueBar : RedBar;
        Points[To].Count -= 1;
        Points[opponentBar].Count += 1;
        Points[opponentBar].Color = opponent;
    }
    Points[From].Count -= 1;
    if (Points[From].Count == 0) Points[From].Color = NoColor;
    Points[To].Color = Mover;
    Points[To].Count += 1;
    Dice[Die].Used = true;
    MovesLeft -= 1;
    TellMove(From, To, Mover, hit);
}
