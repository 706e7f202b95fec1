// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

// Read from Blue's side: Red moves downwards, so a Red stone 1 to 6 places above a Blue stone
// has a direct shot at it. CkBar makes every place above 24 read as Red's bar, whose stones
// enter on Blue's home board.

bool TMainForm::BlueBlot(int16_t P) const {
    return Points[P].Color == Blue && Points[P].Count == 1;
}

bool TMainForm::RedBlot(int16_t P) const {
    return Points[P].Color == Red && Points[P].Count == 1;
}

bool TMainForm::BluePoint(int16_t P) const {
    return Points[P].Color == Blue && Points[P].Count > 1;
}

bool TMainForm::RedPoint(int16_t P) const {
    return Points[P].Color == Red && Points[P].Count > 1;
}

// X is where the leaving stone goes: a Red blot there is hit by that move, so it is no threat.
bool TMainForm::LeaveDirectShot(int16_t S, int16_t X) const {
    if (Points[S].Count != 2) return false;
    bool shot = false;
    for (int16_t k = 1; k <= 6; ++k)
        if (S + k != X && Points[CkBar(S + k)].Color == Red) shot = true;
    return shot;
}

bool TMainForm::DirectShot(int16_t P, int16_t N) const {
    if (Points[P].Count != N) return false;
    bool shot = false;
    for (int16_t k = 1; k <= 6; ++k)
        if (Points[CkBar(P + k)].Color == Red) shot = true;
    return shot;
}

// A computed source below 0 lies off the board; 0 is the bar, a source like any other.
bool TMainForm::BlueSource(int16_t S) const {
    return S >= 0 && Points[S].Color == Blue;
}
