// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/FormFixture.h"
#include "support/Moves.h"

#include <functional>
#include <string>
#include <vector>

// One row of a rule's table: a position, the roll, and the plan the rule must store, or none.
struct RuleCase {
    std::string what;
    std::vector<Stones> stones;
    std::vector<int16_t> dice;      // dice 1 and 2, or all four of a double
    std::vector<int16_t> used = {}; // dice played earlier in the turn
    std::vector<TMove> plan = {};   // Plan[1], Plan[2], ...; empty when nothing may be planned
};

// Everything a rule may change, to check that a rule that finds nothing changes nothing.
struct RuleSnapshot {
    TPoints Points;
    TDice Dice;
    TPlan Plan;
    int16_t PlanCount;
    int16_t MovesLeft;
    bool AllHome;
    bool TimerOn;
};

RuleSnapshot TakeSnapshot(const TMainForm& form);
// Names the first field that differs, or returns an empty string.
std::string SnapshotDifference(const RuleSnapshot& before, const RuleSnapshot& after);

// A plan slot the rules must not write; Plan[PlanCount] with this value shows a stale plan.
inline constexpr TMove UntouchedMove{-1, 0, -1};
inline constexpr int16_t UntouchedPlanCount = 3;

class RuleFixture : public FormFixture {
  protected:
    using Rule = std::function<bool(TMainForm&)>;

    // Sets the row's position and roll as CanMove would leave them for Blue: AllHome worked out,
    // the timer off, the plan filled with untouched slots. Dice 3 and 4 of a roll that is not a
    // double keep old values, as after a real roll, so that a rule that ignores Used plays them.
    void Arrange(const RuleCase& row);
    // Runs the rule on every row and checks result, every plan slot, PlanCount, the timer, and
    // that the board and the dice are untouched.
    void CheckRows(const Rule& rule, const std::vector<RuleCase>& rows);
    // Rows that differ in the rule's arguments as well.
    struct ArgCase {
        int16_t P, L;
        RuleCase row;
    };
    void CheckArgRows(bool (TMainForm::*rule)(int16_t, int16_t), const std::vector<ArgCase>& rows) {
        for (const ArgCase& c : rows)
            CheckRows([&](TMainForm& f) { return (f.*rule)(c.P, c.L); }, {c.row});
    }
    void CheckArgRows(bool (TMainForm::*rule)(int16_t), const std::vector<ArgCase>& rows) {
        for (const ArgCase& c : rows)
            CheckRows([&](TMainForm& f) { return (f.*rule)(c.P); }, {c.row});
    }
    // Applies the stored plan as the playback does, Plan[PlanCount] first.
    void PlayPlan();
};
