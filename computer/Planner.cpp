#include "app/Main.h"

// The tactical rules are not in yet: the computer passes its dice, and the turn returns to Red
// through CanMove.
void TMainForm::Makine() {
    AnimStep = 0;
    if (!CanMove()) return;
    MovesLeft = 0;
    UpdateMoves();
    CanMove();
}
