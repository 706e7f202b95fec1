// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "computer/DiceScan.h"

// The computer's whole judgement is the order of this list and of each rule's scan: the first
// rule that finds something stores its plan and starts the playback.
void TMainForm::Makine() {
    AnimStep = 0;
    if (!CanMove()) return;
    if (FirstMove) {
        FirstMove = false;
        if (OpeningMove()) return;
    }
    if (AllHome && CanBearOff()) return;
    if (Points[BlueBar].Count > 0) {
        if (Points[BlueBar].Count == 1) {
            // Enter and bring a second stone onto the entry place. Searched with die 1's value,
            // the entering move lands in Plan[1]; the exchange makes it the first one played.
            if (CanAdvanceAnchor(Dice[1].Value)) {
                std::swap(Plan[1], Plan[2]);
                return;
            }
            if (CanAdvanceAnchor(Dice[2].Value)) return;
        }
        GetOffBar();
        return;
    }
    if (RunGame() && CanRun()) return;
    TryTacticalRules();
}

bool TMainForm::TryTacticalRules() {
    const auto blotInDirectShot = [&](int16_t B) { return BlueBlot(B) && DirectShot(B, 1); };
    int16_t unusedDice = 0;
    for (int16_t i = 1; i <= 4; ++i)
        if (!Dice[i].Used) ++unusedDice;
    const bool doubleToPlay = Dice[1].Value == Dice[2].Value && unusedDice >= 2;

    for (int16_t P = 1; P <= 7; ++P)
        if (HitHomeBlot(P)) return true;
    for (int16_t P = 1; P <= 18; ++P)
        if ((RedBlot(P) && CanMakePoint(P, 0)) || CanHit(P) || CanHitAndPass(P) || CanPassAndHit(P))
            return true;
    for (int16_t P = 7; P >= 2; --P)
        if (CanAdvanceAnchor(P)) return true;
    if (CanBlock()) return true;
    for (int16_t B = 1; B <= 6; ++B)
        if (blotInDirectShot(B) && CanRunBlot(B)) return true;
    for (int16_t B = 24; B >= 1; --B)
        if (CanCoverBlotOne(B) || CanCoverBlotTwo(B)) return true;
    for (int16_t B = 24; B >= 7; --B)
        if (blotInDirectShot(B) && CanRunBlot(B)) return true;
    if (doubleToPlay)
        for (int16_t P = 22; P >= 1; --P)
            if (CanMakePoint(P, 18)) return true;
    return CanMakeBuilder() || CanClearPoint() || CanRunSafeTwoDice() || CanRunSafeOneDice() ||
           CanRun();
}

bool TMainForm::StorePlan(TMove first) {
    Plan[1] = first;
    PlanCount = 1;
    if (!Timer1->isActive()) Timer1->start();
    return true;
}

// The playback runs from Plan[PlanCount] down: second is played first.
bool TMainForm::StorePlan(TMove first, TMove second) {
    Plan[2] = second;
    StorePlan(first);
    PlanCount = 2;
    return true;
}
