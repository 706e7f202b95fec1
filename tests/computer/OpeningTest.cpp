// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RuleFixture.h"

#include <map>

namespace {

// The new game's position with some places changed by Red's first move.
std::vector<Stones> AfterRed(std::initializer_list<Stones> changed) {
    // An entry replaces the whole stack on its place, so it gives the final count and not the
    // difference; a count of 0 empties the place, as {24, Red, 0} does.
    return Changed(NewGameStacks, changed);
}

} // namespace

class OpeningTest : public RuleFixture {};

// An entry is taken whole or not at all: a Red point on 5 stops 2-2 altogether, although both
// stones could still go from 1 to 3. A Red blot does not stop an entry. Both die orders are tested
// because the plan names dice by number, so 6-1 and 1-6 make the same moves with the numbers
// exchanged.
TEST_F(OpeningTest, EntriesByDieOrderAndRedPoints) {
    const auto opening = [](TMainForm& f) { return f.OpeningMove(); };
    const std::vector<Stones> start = AfterRed({});
    // Red points that Red's first move can make on Blue's way.
    const auto redOn7 = AfterRed({{13, Red, 4}, {8, Red, 2}, {7, Red, 2}});
    // Blocks the target of 6-4 itself, where redOn7 only blocks one way to it.
    const auto redOn11 = AfterRed({{13, Red, 3}, {11, Red, 2}});
    // Plans are listed from entry 1, which is played last. For 6-4 the stone goes from 1 to 7 with
    // die 1 and then to 11 with die 2. With Red on 7 it goes by 5 instead, the 4 first and the 6
    // second. For 6-5 the other way would lead over 6, where Red stands from the start, so no plan
    // remains.
    CheckRows(
        opening,
        {
            {"6-1 makes 18", start, {6, 1}, {}, {{17, 2, 18}, {12, 1, 18}}},
            {"1-6 the same, the 6 on die 2", start, {1, 6}, {}, {{17, 1, 18}, {12, 2, 18}}},
            {"6-5 runs a back stone to 12", start, {6, 5}, {}, {{7, 2, 12}, {1, 1, 7}}},
            {"5-6 matches through die 2", start, {5, 6}, {}, {{7, 1, 12}, {1, 2, 7}}},
            {"6-5 after a Red point on 7", redOn7, {6, 5}},
            {"6-4 by way of 7", start, {6, 4}, {}, {{7, 2, 11}, {1, 1, 7}}},
            {"6-4 after a Red point on 7: by way of 5",
             redOn7,
             {6, 4},
             {},
             {{5, 1, 11}, {1, 2, 5}}},
            {"4-6 after a Red point on 7", redOn7, {4, 6}, {}, {{5, 2, 11}, {1, 1, 5}}},
            {"6-4 after a Red point on 11", redOn11, {6, 4}},
            {"6-3 after a Red point on 7: by way of 4",
             redOn7,
             {6, 3},
             {},
             {{4, 1, 10}, {1, 2, 4}}},
            {"2-6 after a Red point on 7: by way of 3", redOn7, {2, 6}, {}, {{3, 2, 9}, {1, 1, 3}}},
            {"6-2 after a Red point on 9", AfterRed({{13, Red, 3}, {9, Red, 2}}), {6, 2}},
            {"6-1 onto a Red blot",
             AfterRed({{24, Red, 1}, {18, Red, 1}}),
             {6, 1},
             {},
             {{17, 2, 18}, {12, 1, 18}}},
            {"6-1 after a Red point on 18", AfterRed({{24, Red, 0}, {18, Red, 2}}), {6, 1}},
            {"5-1 steps a back stone", start, {5, 1}, {}, {{1, 2, 2}, {12, 1, 17}}},
            {"5-1 after a Red point on 2", AfterRed({{6, Red, 3}, {2, Red, 2}}), {5, 1}},
            {"2-2 moves four stones",
             start,
             {2, 2, 2, 2},
             {},
             {{3, 4, 5}, {3, 3, 5}, {1, 2, 3}, {1, 1, 3}}},
            {"2-2 after a Red point on 5",
             AfterRed({{6, Red, 4}, {8, Red, 2}, {5, Red, 2}}),
             {2, 2, 2, 2}},
            {"2-2 after a Red point on 3", AfterRed({{6, Red, 3}, {3, Red, 2}}), {2, 2, 2, 2}},
            {"1-1 makes 20 and 18",
             start,
             {1, 1, 1, 1},
             {},
             {{17, 4, 18}, {17, 3, 18}, {19, 2, 20}, {19, 1, 20}}},
            {"5-5 after a Red point on 22", AfterRed({{24, Red, 0}, {22, Red, 2}}), {5, 5, 5, 5}},
        });
}

// Every roll from the new game's position, in both die orders, ends as the table says, with
// every die of the roll played.
TEST_F(OpeningTest, EveryRollEndsWhereItsEntrySays) {
    struct Roll {
        int16_t a, b;
        std::vector<Stones> blueChanged; // Blue stacks after the plan, where they differ
    };
    // The 15 plain rolls and the 6 doubles, each once. The counts are final ones: 5-4 takes two
    // stones from 12, which leaves 3 there, 4 on 17 and 1 on 16.
    const Roll rolls[] = {
        {6, 5, {{1, Blue, 1}, {12, Blue, 6}}},
        {6, 4, {{1, Blue, 1}, {11, Blue, 1}}},
        {6, 3, {{1, Blue, 1}, {10, Blue, 1}}},
        {6, 2, {{1, Blue, 1}, {9, Blue, 1}}},
        {6, 1, {{12, Blue, 4}, {17, Blue, 2}, {18, Blue, 2}}},
        {5, 4, {{12, Blue, 3}, {17, Blue, 4}, {16, Blue, 1}}},
        {5, 3, {{12, Blue, 3}, {17, Blue, 4}, {15, Blue, 1}}},
        {5, 2, {{12, Blue, 3}, {17, Blue, 4}, {14, Blue, 1}}},
        {5, 1, {{12, Blue, 4}, {17, Blue, 4}, {1, Blue, 1}, {2, Blue, 1}}},
        {4, 3, {{12, Blue, 3}, {16, Blue, 1}, {15, Blue, 1}}},
        {4, 2, {{17, Blue, 2}, {19, Blue, 4}, {21, Blue, 2}}},
        {4, 1, {{12, Blue, 4}, {16, Blue, 1}, {1, Blue, 1}, {2, Blue, 1}}},
        {3, 2, {{12, Blue, 3}, {15, Blue, 1}, {14, Blue, 1}}},
        {3, 1, {{17, Blue, 2}, {19, Blue, 4}, {20, Blue, 2}}},
        {2, 1, {{12, Blue, 4}, {14, Blue, 1}, {1, Blue, 1}, {2, Blue, 1}}},
        {6, 6, {{12, Blue, 3}, {18, Blue, 2}, {1, Blue, 0}, {7, Blue, 2}}},
        {5, 5, {{17, Blue, 3}, {22, Blue, 2}, {12, Blue, 3}}},
        {4, 4, {{12, Blue, 3}, {16, Blue, 2}, {1, Blue, 0}, {5, Blue, 2}}},
        {3, 3, {{17, Blue, 1}, {20, Blue, 2}, {1, Blue, 0}, {4, Blue, 2}}},
        {2, 2, {{1, Blue, 0}, {5, Blue, 2}}},
        {1, 1, {{19, Blue, 3}, {20, Blue, 2}, {17, Blue, 1}, {18, Blue, 2}}},
    };
    for (const Roll& roll : rolls) {
        std::map<int16_t, int16_t> expectedBlue;
        // The expected board starts from Blue's opening stacks and the roll's changes overwrite
        // them, so a stack that the roll should leave alone is checked too.
        for (const Stones& stack : NewGameStacks)
            if (stack.color == Blue) expectedBlue[stack.place] = stack.count;
        for (const Stones& stack : roll.blueChanged) expectedBlue[stack.place] = stack.count;

        // For a double both passes are the same.
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::to_string(swapped ? roll.b : roll.a) + "-" +
                         std::to_string(swapped ? roll.a : roll.b));
            RuleCase row{"", AfterRed({}), {swapped ? roll.b : roll.a, swapped ? roll.a : roll.b}};
            // A double is four dice to the planner; with only two of them its four moves could not
            // be planned.
            if (roll.a == roll.b) row.dice = {roll.a, roll.a, roll.a, roll.a};
            Arrange(row);
            // Stops here on failure, since without a plan the checks below would compare an
            // unmoved board.
            ASSERT_TRUE(form->OpeningMove());
            EXPECT_EQ(form->PlanCount, roll.a == roll.b ? 4 : 2);
            PlayPlan();
            for (int16_t P = 1; P <= 24; ++P) {
                // A place held by Red counts as no Blue stones, so a stack of the wrong colour
                // cannot pass for the expected one.
                const int16_t blue = form->Points[P].Color == Blue ? form->Points[P].Count : 0;
                EXPECT_EQ(blue, expectedBlue.count(P) ? expectedBlue[P] : 0) << "place " << P;
            }
            EXPECT_EQ(form->MovesLeft, 0);
            // The loop covers dice 3 and 4 of a plain roll as well, so they must stand as used
            // although nothing was played with them.
            for (int16_t i = 1; i <= 4; ++i) EXPECT_TRUE(form->Dice[i].Used) << "die " << i;
        }
    }
}

// OpeningMove only stores the two moves to 18. The playback takes entry 2 first, from 12 with the
// 6, and that landing sends the Red blot to its bar; the stone from 17 then makes the point, which
// gives 2 Blue stones on 18 and 1 Red stone on the bar.
TEST_F(OpeningTest, ALandingRedBlotIsHitByThePlayback) {
    Arrange({"", AfterRed({{24, Red, 1}, {18, Red, 1}}), {6, 1}});
    ASSERT_TRUE(form->OpeningMove());
    PlayPlan();
    EXPECT_EQ(form->Points[18].Color, Blue);
    EXPECT_EQ(form->Points[18].Count, 2);
    EXPECT_EQ(form->Points[RedBar].Color, Red);
    EXPECT_EQ(form->Points[RedBar].Count, 1);
}
