// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

// Each planned move takes three ticks: source lit, target lit, source lit, and on the third the
// stone moves. The timer is off before anything that may show a dialog or plan again.
void TMainForm::Timer1Timer() {
    const TMove M = Plan[PlanCount];
    const bool sourceLit = AnimStep % 2 == 0;
    Highlight = true;
    DrawPoint(sourceLit ? M.From : M.To);
    Highlight = false;
    DrawPoint(sourceLit ? M.To : M.From);
    DrawDice();
    AnimStep += 1;
    if (AnimStep != 3) return;

    Timer1->stop();
    ApplyMove(M.From, M.To, M.Die, Blue);
    DrawBoard();
    UpdateMoves();
    CkWinner();
    if (GameOver) return;
    PlanCount -= 1;
    if (PlanCount > 0) {
        DrawDice();
        AnimStep = 0;
        Timer1->start();
    } else if (MovesLeft > 0) {
        DrawDice();
        Makine();
        TellPlan();
    } else {
        Siradaki();
    }
}
