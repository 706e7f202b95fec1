// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RuleFixture.h"

RuleSnapshot TakeSnapshot(const TMainForm& form) {
    // The values are matched to RuleSnapshot by position, so this list must keep the order of its
    // fields.
    return {form.Points,
            form.Dice,
            form.Plan,
            form.PlanCount,
            form.MovesLeft,
            form.AllHome,
            form.Timer1->isActive()};
}

std::string SnapshotDifference(const RuleSnapshot& before, const RuleSnapshot& after) {
    // The board is compared first, then each die with the plan slot of the same number, then the
    // single fields. Only the first difference is named, so later ones may be hidden behind it.
    for (int16_t P = RedTray; P <= BlueTray; ++P)
        if (before.Points[P].Color != after.Points[P].Color ||
            before.Points[P].Count != after.Points[P].Count)
            return "place " + std::to_string(P);
    for (int16_t i = 1; i <= 4; ++i) {
        if (before.Dice[i].Value != after.Dice[i].Value ||
            before.Dice[i].Used != after.Dice[i].Used)
            return "die " + std::to_string(i);
        if (!SameMove(before.Plan[i], after.Plan[i]))
            return "Plan[" + std::to_string(i) + "] " + Describe(after.Plan[i]);
    }
    if (before.PlanCount != after.PlanCount) return "PlanCount " + std::to_string(after.PlanCount);
    if (before.MovesLeft != after.MovesLeft) return "MovesLeft";
    if (before.AllHome != after.AllHome) return "AllHome";
    if (before.TimerOn != after.TimerOn) return "timer";
    return {};
}

void RuleFixture::Arrange(const RuleCase& row) {
    // A rule that succeeded on the previous row leaves the timer running, which would make this
    // row's timer check meaningless.
    form->Timer1->stop();
    SetPosition(row.stones);
    // Set before the row's dice, so a double overwrites them, while an ordinary roll keeps 6 and 1
    // as used leftovers.
    form->Dice[3] = {6, true};
    form->Dice[4] = {1, true};
    int16_t i = 1;
    for (int16_t value : row.dice) form->Dice[i++] = {value, false};
    form->MovesLeft = static_cast<int16_t>(row.dice.size());
    // MarkUsed lowers MovesLeft, so it has to follow the assignment above. Dice {5, 3} with die 1
    // used go from MovesLeft 2 to 1.
    for (int16_t die : row.used) MarkUsed(die);
    form->BlueTurn = true;
    form->CkAllHome();
    for (int16_t k = 1; k <= 4; ++k) form->Plan[k] = UntouchedMove;
    form->PlanCount = UntouchedPlanCount;
}

void RuleFixture::CheckRows(const Rule& rule, const std::vector<RuleCase>& rows) {
    for (const RuleCase& row : rows) {
        SCOPED_TRACE(row.what);
        Arrange(row);
        const RuleSnapshot before = TakeSnapshot(*form);
        const bool found = rule(*form);
        // An empty plan means the rule must return false and leave everything in the snapshot
        // alone, the untouched plan slots and the timer included.
        if (row.plan.empty()) {
            EXPECT_FALSE(found);
            EXPECT_EQ(SnapshotDifference(before, TakeSnapshot(*form)), "") << "changed";
            continue;
        }
        EXPECT_TRUE(found);
        EXPECT_TRUE(form->Timer1->isActive());
        if (form->PlanCount != int16_t(row.plan.size())) {
            ADD_FAILURE() << "PlanCount " << form->PlanCount << ", expected " << row.plan.size();
            // The slot loop below indexes row.plan by PlanCount, so a larger count would read past
            // its end. The remaining rows still run.
            continue;
        }
        for (int16_t k = 1; k <= 4; ++k) {
            // Plan slots count from 1 and row.plan from 0. For a plan of two moves, slots 1 and 2
            // are compared with row.plan[0] and row.plan[1], and slots 3 and 4 must still be
            // untouched.
            const TMove expected = k <= form->PlanCount ? row.plan[k - 1] : UntouchedMove;
            EXPECT_TRUE(SameMove(form->Plan[k], expected))
                << "Plan[" << k << "] is " << Describe(form->Plan[k]) << ", expected "
                << Describe(expected);
        }
        RuleSnapshot after = TakeSnapshot(*form);
        // A successful rule may change the plan, its count and the timer. Copying their old values
        // back limits the comparison to the board, the dice, MovesLeft and AllHome.
        after.Plan = before.Plan;
        after.PlanCount = before.PlanCount;
        after.TimerOn = before.TimerOn;
        EXPECT_EQ(SnapshotDifference(before, after), "") << "board or dice changed by planning";
    }
}

void RuleFixture::PlayPlan() {
    // The plan is stored last move first, so it is played from PlanCount down to 1; with PlanCount
    // 0 nothing is played.
    for (int16_t k = form->PlanCount; k >= 1; --k) {
        const TMove move = form->Plan[k];
        form->ApplyMove(move.From, move.To, move.Die, Blue);
    }
}
