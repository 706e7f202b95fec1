// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "computer/OpeningTable.h"

// Only the landing places are tested: at Blue's first turn its stones still stand where the
// new game put them, and Red cannot have hit any.
bool TMainForm::OpeningMove() {
    const int16_t first = Dice[1].Value, second = Dice[2].Value;
    for (const TOpening& entry : OpeningTable) {
        int16_t dieA, dieB;
        if (first == entry.ValueA && second == entry.ValueB) {
            dieA = 1;
            dieB = 2;
        } else if (second == entry.ValueA && first == entry.ValueB) {
            dieA = 2;
            dieB = 1;
        } else {
            continue;
        }
        const int16_t X = entry.FromA + entry.ValueA;
        const int16_t Y = entry.FromB + entry.ValueB;
        if (RedPoint(X) || RedPoint(Y)) continue;

        // Played from Plan[PlanCount] down, so the moves from FromA come first.
        if (first != second) return StorePlan({entry.FromB, dieB, Y}, {entry.FromA, dieA, X});
        // A double makes each move twice, with a die of its own: dice 1 and 2 from FromA, played
        // first, then dice 3 and 4 from FromB.
        Plan[4] = {entry.FromA, 1, X};
        Plan[3] = {entry.FromA, 2, X};
        StorePlan({entry.FromB, 4, Y}, {entry.FromB, 3, Y});
        PlanCount = 4;
        return true;
    }
    return false;
}
