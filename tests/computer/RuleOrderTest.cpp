// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RuleFixture.h"

#include <functional>
#include <string>
#include <utility>

// The order in which the planner asks its rules is the computer's whole judgement. Each row is
// a position where two rules would each store a plan: the planner must store the winner's, the
// winner alone stores the same plan, and the loser alone stores a different one, so that a
// planner asking the loser first plays differently.
//
// Bearing off and the bar never compete: AllHome means that no Blue stone is on the bar.

namespace {

// Gives rules with different parameter lists one callable shape, so that CheckOrder can run any of
// them on a form and name them in a failure. The result of call tells whether the rule stored a
// plan.
struct NamedRule {
    std::string name;
    std::function<bool(TMainForm&)> call;
};

// The form is not bound here but passed in when the rule is called, so a row can be built before
// its position is laid out.
NamedRule Call(const char* name, bool (TMainForm::*rule)()) {
    return {name, [rule](TMainForm& f) { return (f.*rule)(); }};
}

// The argument is fixed by value and becomes part of the name, as in HitHomeBlot(6), which tells
// apart two rows that ask the same rule about different places.
NamedRule Call(const char* name, bool (TMainForm::*rule)(int16_t), int16_t P) {
    return {std::string(name) + "(" + std::to_string(P) + ")",
            [rule, P](TMainForm& f) { return (f.*rule)(P); }};
}

NamedRule Call(const char* name, bool (TMainForm::*rule)(int16_t, int16_t), int16_t P, int16_t L) {
    return {std::string(name) + "(" + std::to_string(P) + ", " + std::to_string(L) + ")",
            [rule, P, L](TMainForm& f) { return (f.*rule)(P, L); }};
}

// GetOffBar has no result: a stored plan shows as the timer running.
const NamedRule EnterFromTheBar{"GetOffBar", [](TMainForm& f) {
                                    // The answer means something only if the timer was stopped
                                    // before the call; a timer already running would read as a
                                    // stored plan.
                                    f.GetOffBar();
                                    return f.Timer1->isActive();
                                }};

// One Blue stone on the bar and a blot on 2; a 3 and a 5 enter on empty places.
const std::vector<Stones> OneOnTheBar = {
    {BlueBar, Blue, 1}, {2, Blue, 1}, {12, Blue, 5}, {17, Blue, 4}, {19, Blue, 4},
    {6, Red, 2},        {8, Red, 3},  {13, Red, 5},  {24, Red, 5},
};

// One position and roll on which two rules compete. A move lists source, die number and target:
// with dice {4, 2}, {6, 1, 10} takes a stone from 6 to 10 with die 1, the 4. Moves are played from
// the last slot back, so {{10, 2, 12}, {6, 1, 10}} goes 6 to 10 and then on to 12.
struct OrderCase {
    std::string what;
    NamedRule winner, loser;
    std::vector<Stones> stones;
    std::vector<int16_t> dice;
    std::vector<TMove> plan; // Plan[1], Plan[2], ... as the planner stores them
    bool firstTurn = false;  // the computer's first turn of the game
    // The plan of such a row is in the planner's order, not the rule's. The exchange puts the bar
    // entry in Plan[2], which is played first; otherwise another stone would move while one waits
    // on the bar.
    bool exchanged = false;  // the planner exchanges the winner's Plan[1] and Plan[2]
};

} // namespace

// Runs each row three times: through the planner, through the winner alone and through the loser
// alone. All three are needed, because the planner's plan proves an order only when the two rules
// disagree about the position.
class RuleOrderTest : public RuleFixture {
  protected:
    bool StoredPlanIs(const std::vector<TMove>& plan) const {
        // Equal sizes are required before the loop, which keeps plan[k - 1] in range. Plan counts
        // from 1 and the vector from 0.
        if (form->PlanCount != int16_t(plan.size())) return false;
        for (int16_t k = 1; k <= form->PlanCount; ++k)
            if (!SameMove(form->Plan[k], plan[k - 1])) return false;
        return true;
    }

    // Takes the rows in turn. The trace names both rules, so a failure inside CheckRows still
    // shows which order was being tested.
    void CheckOrder(const std::vector<OrderCase>& cases) {
        for (const OrderCase& c : cases) {
            SCOPED_TRACE(c.winner.name + " before " + c.loser.name);
            const RuleCase row{c.what, c.stones, c.dice, {}, c.plan};
            const bool firstTurn = c.firstTurn;
            // The whole planner is run as if it were a single rule. FirstMove is set inside the
            // call, just before Makine, so that the planner sees the value the row asks for.
            CheckRows(
                [firstTurn](TMainForm& f) {
                    f.FirstMove = firstTurn;
                    f.Makine();
                    return f.Timer1->isActive();
                },
                {row});

            RuleCase alone = row;
            if (c.exchanged) {
                // A plan of another length could not be exchanged, and the swap would read past
                // its end. The assertion leaves CheckOrder at once, so the rows after it are not
                // checked either.
                ASSERT_EQ(alone.plan.size(), 2u) << c.what;
                std::swap(alone.plan[0], alone.plan[1]);
            }
            CheckRows(c.winner.call, {alone});

            // The position is laid out afresh because the loser must start from the row's stones
            // and dice, not from what the winner's call left.
            Arrange(row);
            EXPECT_TRUE(c.loser.call(*form)) << c.what << ": " << c.loser.name
                                             << " finds nothing alone, so the row shows no order";
            // If both rules stored the same plan, the planner's result would be the same whichever
            // it asked first, and the row would prove nothing.
            EXPECT_FALSE(StoredPlanIs(row.plan))
                << c.what << ": " << c.loser.name << " alone stores the winner's plan";
        }
    }
};

// Fixes the top of the order: opening table, bearing off, bar entry, then the race. The anchor is
// the one tactical rule here that goes ahead of the bar entry, and only with a single stone on the
// bar, because its plan brings that stone in as well.
TEST_F(RuleOrderTest, OpeningBearingOffBarAndRaceComeBeforeTheTacticalRules) {
    // In the anchor rows the stone on 2 needs the 3 and the bar stone the 5, and both land on 5.
    // With dice {5, 3} the planner stores the bar entry in Plan[2] by exchanging; with {3, 5} the
    // rule has already put it there. With two stones on the bar the plan is a single entry. In the
    // first row 17 is empty, yet the table still plans 17 to 21, as it does not look at the
    // sources.
    CheckOrder({
        // No game reaches this position; the table reads only the dice and its landing places.
        {"the opening table, even where bearing off would plan",
         Call("OpeningMove", &TMainForm::OpeningMove),
         Call("CanBearOff", &TMainForm::CanBearOff),
         {{19, Blue, 5}, {20, Blue, 5}, {21, Blue, 5}, {5, Red, 15}},
         {4, 2},
         {{19, 2, 21}, {17, 1, 21}},
         true},
        {"the opening table after Red ran a back stone to 13",
         Call("OpeningMove", &TMainForm::OpeningMove),
         Call("CanMakeBuilder", &TMainForm::CanMakeBuilder),
         Changed(NewGameStacks, {{13, Red, 6}, {24, Red, 1}}),
         {6, 5},
         {{7, 2, 12}, {1, 1, 7}},
         true},
        {"all home in a race: a stone is borne off, not moved",
         Call("CanBearOff", &TMainForm::CanBearOff),
         Call("CanRun", &TMainForm::CanRun),
         {{19, Blue, 2}, {22, Blue, 3}, {BlueTray, Blue, 10}, {5, Red, 15}},
         {3, 1},
         {{22, 1, BlueTray}}},
        {"one stone on the bar enters before any tactical rule",
         EnterFromTheBar,
         Call("HitHomeBlot", &TMainForm::HitHomeBlot, 6),
         Changed(OneOnTheBar, {{2, Blue, 0}, {1, Blue, 1}, {6, Red, 1}, {24, Red, 6}}),
         {5, 3},
         {{BlueBar, 1, 5}}},
        {"the 5 on die 1: the anchor on 5, exchanged so that the bar stone enters first",
         Call("CanAdvanceAnchor", &TMainForm::CanAdvanceAnchor, 5),
         EnterFromTheBar,
         OneOnTheBar,
         {5, 3},
         {{2, 2, 5}, {BlueBar, 1, 5}},
         false,
         true},
        {"the 5 on die 2: the anchor on 5 as the rule stores it",
         Call("CanAdvanceAnchor", &TMainForm::CanAdvanceAnchor, 5),
         EnterFromTheBar,
         OneOnTheBar,
         {3, 5},
         {{2, 1, 5}, {BlueBar, 2, 5}}},
        {"two stones on the bar: one entry, no anchor",
         EnterFromTheBar,
         Call("CanAdvanceAnchor", &TMainForm::CanAdvanceAnchor, 5),
         Changed(OneOnTheBar, {{BlueBar, Blue, 2}, {19, Blue, 3}}),
         {5, 3},
         {{BlueBar, 1, 5}}},
        // No game reaches this either: Red has borne off every stone. Only then is there no
        // contact while a Blue stone waits on the bar.
        {"a stone on the bar enters before the race is run",
         EnterFromTheBar,
         Call("CanRun", &TMainForm::CanRun),
         {{BlueBar, Blue, 1}, {10, Blue, 2}, {BlueTray, Blue, 12}, {RedTray, Red, 15}},
         {5, 3},
         {{BlueBar, 1, 5}}},
        {"a race: the rearmost stone runs before a builder is brought",
         Call("CanRun", &TMainForm::CanRun),
         Call("CanMakeBuilder", &TMainForm::CanMakeBuilder),
         {{10, Blue, 1}, {12, Blue, 2}, {20, Blue, 12}, {5, Red, 15}},
         {2, 4},
         {{10, 1, 12}}},
    });
}

// The planner takes one target at a time and asks all its hitting rules about it before going on
// to the next. The row with blots on 8 and 12 shows this: the plain hit from 10 to 12 needs one
// die, yet the longer 2 to 4 to 8 wins because 8 comes first.
TEST_F(RuleOrderTest, TheHittingRulesInTheirOrder) {
    // Several rows share the roll {4, 2}. A point on 10 is made by 6 + 4 and 8 + 2; a plain hit
    // uses 6 + 4 alone; hit-and-pass carries the same stone on from 10 to 12; pass-and-hit starts
    // from 4, six places below the blot. In the first row 3 + 2 and 1 + 4 could make a point on 5,
    // but the home blot is hit with the 2 alone.
    CheckOrder({
        {"a home blot is hit before a point is made on it",
         Call("HitHomeBlot", &TMainForm::HitHomeBlot, 5),
         Call("CanMakePoint", &TMainForm::CanMakePoint, 5, 0),
         {{1, Blue, 3}, {3, Blue, 3}, {5, Red, 1}},
         {2, 4},
         {{3, 1, 5}}},
        {"home blots from 1 up",
         Call("HitHomeBlot", &TMainForm::HitHomeBlot, 3),
         Call("HitHomeBlot", &TMainForm::HitHomeBlot, 6),
         {{1, Blue, 3}, {3, Red, 1}, {6, Red, 1}},
         {2, 5},
         {{1, 1, 3}}},
        {"a blot on 8 is not a home blot: the shot test keeps the two on 6 together",
         Call("CanHitAndPass", &TMainForm::CanHitAndPass, 8),
         Call("HitHomeBlot", &TMainForm::HitHomeBlot, 8),
         {{6, Blue, 2}, {8, Red, 1}, {10, Red, 2}},
         {2, 4},
         {{8, 2, 12}, {6, 1, 8}}},
        {"a point made on a Red blot before a plain hit",
         Call("CanMakePoint", &TMainForm::CanMakePoint, 10, 0),
         Call("CanHit", &TMainForm::CanHit, 10),
         {{6, Blue, 3}, {8, Blue, 3}, {10, Red, 1}},
         {4, 2},
         {{6, 1, 10}, {8, 2, 10}}},
        {"a hit before hit-and-pass",
         Call("CanHit", &TMainForm::CanHit, 10),
         Call("CanHitAndPass", &TMainForm::CanHitAndPass, 10),
         {{6, Blue, 3}, {10, Red, 1}},
         {4, 2},
         {{6, 1, 10}}},
        {"hit-and-pass before pass-and-hit",
         Call("CanHitAndPass", &TMainForm::CanHitAndPass, 10),
         Call("CanPassAndHit", &TMainForm::CanPassAndHit, 10),
         {{4, Blue, 1}, {6, Blue, 2}, {10, Red, 1}, {11, Red, 2}},
         {4, 2},
         {{10, 2, 12}, {6, 1, 10}}},
        {"every hit on 8 is tried before any on 12",
         Call("CanPassAndHit", &TMainForm::CanPassAndHit, 8),
         Call("CanHit", &TMainForm::CanHit, 12),
         {{2, Blue, 1}, {10, Blue, 3}, {8, Red, 1}, {12, Red, 1}},
         {4, 2},
         {{4, 1, 8}, {2, 2, 4}}},
        {"an empty place is no target of the point rule: a safe run comes later",
         Call("CanRunSafeTwoDice", &TMainForm::CanRunSafeTwoDice),
         Call("CanMakePoint", &TMainForm::CanMakePoint, 10, 0),
         {{6, Blue, 3}, {8, Blue, 3}, {24, Red, 2}},
         {4, 2},
         {{10, 2, 12}, {6, 1, 10}}},
    });
}

// CanRunBlot is asked at two stages: a low blot such as 3 before any blot is covered, a high one
// such as 15 afterwards. The rows on either side of the covering rules hold that split in place,
// so merging the two stages would break one of them.
TEST_F(RuleOrderTest, AnchorsBlockAndBlotsInTheirOrder) {
    // Two rows differ only in Red's pair. On 8 it stands five places above the blot on 3, so that
    // blot runs to 7; on 24 it is far out of direct range, so 11 covers 15 with the 4 instead.
    // With {4, 2} an anchor on 5 comes from 1 + 4 and 3 + 2, and the block on 14 from 10 + 4 and
    // 12 + 2. Covering 15 with two dice would start from 9, but one die from 11 is enough.
    CheckOrder({
        {"a hit before an anchor",
         Call("CanHit", &TMainForm::CanHit, 10),
         Call("CanAdvanceAnchor", &TMainForm::CanAdvanceAnchor, 5),
         {{1, Blue, 2}, {3, Blue, 1}, {6, Blue, 3}, {10, Red, 1}},
         {4, 2},
         {{6, 1, 10}}},
        {"anchors from 7 down",
         Call("CanAdvanceAnchor", &TMainForm::CanAdvanceAnchor, 6),
         Call("CanAdvanceAnchor", &TMainForm::CanAdvanceAnchor, 5),
         {{1, Blue, 2}, {2, Blue, 1}, {3, Blue, 1}, {4, Blue, 1}, {24, Red, 2}},
         {4, 2},
         {{2, 1, 6}, {4, 2, 6}}},
        {"an anchor before the block",
         Call("CanAdvanceAnchor", &TMainForm::CanAdvanceAnchor, 5),
         Call("CanBlock", &TMainForm::CanBlock),
         {{1, Blue, 2}, {3, Blue, 1}, {10, Blue, 3}, {12, Blue, 3}, {20, Red, 1}},
         {4, 2},
         {{1, 1, 5}, {3, 2, 5}}},
        {"the block before a low blot in shot runs",
         Call("CanBlock", &TMainForm::CanBlock),
         Call("CanRunBlot", &TMainForm::CanRunBlot, 3),
         {{3, Blue, 1}, {10, Blue, 3}, {12, Blue, 3}, {8, Red, 2}, {20, Red, 1}},
         {4, 2},
         {{10, 1, 14}, {12, 2, 14}}},
        {"a low blot in shot runs before a blot is covered",
         Call("CanRunBlot", &TMainForm::CanRunBlot, 3),
         Call("CanCoverBlotOne", &TMainForm::CanCoverBlotOne, 15),
         {{3, Blue, 1}, {11, Blue, 3}, {15, Blue, 1}, {8, Red, 2}},
         {4, 2},
         {{3, 1, 7}}},
        {"a low blot out of shot stays: a blot is covered",
         Call("CanCoverBlotOne", &TMainForm::CanCoverBlotOne, 15),
         Call("CanRunBlot", &TMainForm::CanRunBlot, 3),
         {{3, Blue, 1}, {11, Blue, 3}, {15, Blue, 1}, {24, Red, 2}},
         {4, 2},
         {{11, 1, 15}}},
        {"blots are covered from 24 down",
         Call("CanCoverBlotOne", &TMainForm::CanCoverBlotOne, 15),
         Call("CanCoverBlotOne", &TMainForm::CanCoverBlotOne, 10),
         {{6, Blue, 3}, {10, Blue, 1}, {11, Blue, 3}, {15, Blue, 1}, {24, Red, 2}},
         {4, 2},
         {{11, 1, 15}}},
        {"a blot is covered with one die before two",
         Call("CanCoverBlotOne", &TMainForm::CanCoverBlotOne, 15),
         Call("CanCoverBlotTwo", &TMainForm::CanCoverBlotTwo, 15),
         {{9, Blue, 3}, {11, Blue, 3}, {15, Blue, 1}, {24, Red, 2}},
         {4, 2},
         {{11, 1, 15}}},
        {"a blot is covered before a high blot in shot runs",
         Call("CanCoverBlotOne", &TMainForm::CanCoverBlotOne, 15),
         Call("CanRunBlot", &TMainForm::CanRunBlot, 15),
         {{11, Blue, 3}, {15, Blue, 1}, {20, Red, 2}},
         {4, 2},
         {{11, 1, 15}}},
    });
}

// Covers the rules asked when there is nothing to hit, anchor, block or cover. The later a rule
// stands, the more earlier ones must refuse the position, so these boards hold few stones; adding
// one can wake an earlier rule and change the winner.
TEST_F(RuleOrderTest, TheQuietRulesInTheirOrder) {
    // The clearing row and the safe-run row differ by one stone on 2. Two stones both leave, to 6
    // and to 4; with three, one stone runs 2 to 6 to 8. Likewise 15 is made from 13 with two 2s of
    // a double, but with {2, 4}, where 13 + 2 and 11 + 4 would also meet there, only a builder
    // comes from 13.
    CheckOrder({
        {"a high blot in shot runs before the point of a double",
         Call("CanRunBlot", &TMainForm::CanRunBlot, 15),
         Call("CanMakePoint", &TMainForm::CanMakePoint, 12, 18),
         {{10, Blue, 4}, {15, Blue, 1}, {20, Red, 2}},
         {2, 2, 2, 2},
         {{15, 1, 17}}},
        {"a high blot out of shot stays: a builder is brought",
         Call("CanMakeBuilder", &TMainForm::CanMakeBuilder),
         Call("CanRunBlot", &TMainForm::CanRunBlot, 15),
         {{10, Blue, 3}, {15, Blue, 1}, {24, Red, 2}},
         {4, 2},
         {{10, 1, 14}}},
        {"a double makes a point, from 22 down, before a builder is brought",
         Call("CanMakePoint", &TMainForm::CanMakePoint, 15, 18),
         Call("CanMakeBuilder", &TMainForm::CanMakeBuilder),
         {{6, Blue, 4}, {13, Blue, 3}, {24, Red, 2}},
         {2, 2, 2, 2},
         {{13, 1, 15}, {13, 2, 15}}},
        {"a plain roll makes no point of a double: a builder is brought",
         Call("CanMakeBuilder", &TMainForm::CanMakeBuilder),
         Call("CanMakePoint", &TMainForm::CanMakePoint, 15, 18),
         {{11, Blue, 3}, {13, Blue, 3}, {24, Red, 2}},
         {2, 4},
         {{13, 1, 15}}},
        {"a builder before a point is cleared",
         Call("CanMakeBuilder", &TMainForm::CanMakeBuilder),
         Call("CanClearPoint", &TMainForm::CanClearPoint),
         {{10, Blue, 2}, {13, Blue, 3}, {24, Red, 2}},
         {2, 4},
         {{10, 2, 14}}},
        {"a point is cleared before a stone runs safely with two dice",
         Call("CanClearPoint", &TMainForm::CanClearPoint),
         Call("CanRunSafeTwoDice", &TMainForm::CanRunSafeTwoDice),
         {{2, Blue, 2}, {24, Red, 2}},
         {4, 2},
         {{2, 2, 4}, {2, 1, 6}}},
        {"a safe run with two dice before one with one die",
         Call("CanRunSafeTwoDice", &TMainForm::CanRunSafeTwoDice),
         Call("CanRunSafeOneDice", &TMainForm::CanRunSafeOneDice),
         {{2, Blue, 3}, {24, Red, 2}},
         {4, 2},
         {{6, 2, 8}, {2, 1, 6}}},
        {"a safe one-die move before the rearmost stone runs into a shot",
         Call("CanRunSafeOneDice", &TMainForm::CanRunSafeOneDice),
         Call("CanRun", &TMainForm::CanRun),
         {{2, Blue, 3}, {21, Blue, 3}, {9, Red, 2}},
         {4, 2},
         {{21, 2, 23}}},
    });
}
