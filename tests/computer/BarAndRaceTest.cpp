// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RuleFixture.h"

// Sets up small board positions and checks which move the computer's single planning steps choose:
// entering from the bar, bearing off, racing, and running with one die or two. CheckRows compares
// the plan left on the form with the row's expected moves, while the contact test compares a plain
// yes or no. Planning only stores moves; the timer's handler plays them later, from the highest
// plan entry down to the first. The rows therefore fix the order of preference between moves,
// which die is used and the order in which the moves are stored.
class BarAndRaceTest : public RuleFixture {};

// The rows rank the entry places: a lone stone of either colour comes first, then an empty place,
// then a Blue point. When both dice reach the same rank die 1 wins, so with Blue on 3 and a Red
// blot on 5 the roll 3-5 covers and the roll 5-3 hits. A Red point or a played die takes its entry
// out of the choice.
TEST_F(BarAndRaceTest, GetOffBarPassesAndDieOrder) {
    // GetOffBar has no result: a stored plan shows as the timer running.
    const auto enter = [](TMainForm& f) {
        f.GetOffBar();
        return f.Timer1->isActive();
    };
    // A row gives its label, the stones as place, colour and count, the dice, the numbers of dice
    // already played and the expected plan as source, die number and target. In the first row {0,
    // 2, 5} means that die 2, showing 5, brings a stone from the bar at 0 to 5. A row that stops
    // after the dice expects no plan.
    CheckRows(enter,
              {
                  {"a hit on 5 comes before an empty 3",
                   {{0, Blue, 1}, {5, Red, 1}},
                   {3, 5},
                   {},
                   {{0, 2, 5}}},
                  {"cover on 3 and hit on 5: die 1 decides",
                   {{0, Blue, 1}, {3, Blue, 1}, {5, Red, 1}},
                   {3, 5},
                   {},
                   {{0, 1, 3}}},
                  {"cover on 3 and hit on 5: die 1 hits",
                   {{0, Blue, 1}, {3, Blue, 1}, {5, Red, 1}},
                   {5, 3},
                   {},
                   {{0, 1, 5}}},
                  {"empty 5 before a Blue point on 3",
                   {{0, Blue, 1}, {3, Blue, 2}},
                   {3, 5},
                   {},
                   {{0, 2, 5}}},
                  {"two Blue points: die 1",
                   {{0, Blue, 1}, {3, Blue, 2}, {5, Blue, 3}},
                   {3, 5},
                   {},
                   {{0, 1, 3}}},
                  {"a Red point is passed over",
                   {{0, Blue, 1}, {3, Red, 2}, {5, Blue, 2}},
                   {3, 5},
                   {},
                   {{0, 2, 5}}},
                  {"a played die is passed over",
                   {{0, Blue, 2}, {3, Red, 1}, {5, Blue, 2}},
                   {3, 5},
                   {1},
                   {{0, 2, 5}}},
                  {"dice 3 and 4 of a plain roll are never played",
                   {{0, Blue, 1}, {2, Blue, 2}, {4, Blue, 2}, {6, Red, 1}, {1, Red, 1}},
                   {2, 4},
                   {},
                   {{0, 1, 2}}},
                  {"a double with one die played",
                   {{0, Blue, 2}, {4, Blue, 1}},
                   {4, 4, 4, 4},
                   {1},
                   {{0, 2, 4}}},
                  {"a blot on 6 before an empty 1",
                   {{0, Blue, 1}, {6, Blue, 1}},
                   {1, 6},
                   {},
                   {{0, 2, 6}}},
                  {"both entries Red points", {{0, Blue, 1}, {2, Red, 2}, {4, Red, 3}}, {2, 4}},
              });
}

// While a Red stone stands in or can still enter Blue's home board, protective moves are tried
// before bearing off: run or cover a blot, make a point, clear a point. If none of them fits, the
// ordinary bearing off decides. That order is why 6-2 with a Red blot on 22 plays 20 to 22,
// although the 6 could bear the same stone off.
TEST_F(BarAndRaceTest, CanBearOffDangerPhaseThenBearingOff) {
    const auto bearOff = [](TMainForm& f) { return f.CanBearOff(); };
    // Red stones below Blue's home board, out of the way.
    const Stones redOut{5, Red, 13};
    // Bearing off goes to 26 whatever the die shows. From 20 a 5 would be exact, and the 6 serves
    // because no Blue stone stands on 19. With 1-4 nothing leaves: 24 and 21 are empty, and the
    // stone on 20 keeps the 4 from taking the one on 23. The cover row needs both runs blocked: 20
    // + 1 and 20 + 3 meet Red points, so 19 + 1 covers the blot instead. With 2-1 and Red on 24,
    // 22 + 2 and 23 + 1 would make the point, but the row expects the 2 to bear off from 23.
    CheckRows(
        bearOff,
        {
            {"no Red at home: the 6 bears off from 20",
             {redOut, {20, Blue, 1}, {23, Blue, 1}, {26, Blue, 13}},
             {6, 2},
             {},
             {{20, 1, 26}}},
            {"the 2 on die 1 bears off from 23",
             {redOut, {20, Blue, 1}, {23, Blue, 1}, {26, Blue, 13}},
             {2, 6},
             {},
             {{23, 1, 26}}},
            {"1-4 bears nothing off",
             {redOut, {20, Blue, 1}, {23, Blue, 1}, {26, Blue, 13}},
             {1, 4}},
            {"a played 6 bears nothing off",
             {redOut, {20, Blue, 1}, {23, Blue, 1}, {26, Blue, 13}},
             {6, 1},
             {1}},
            {"Red on 22: the blot on 20 runs first, hitting",
             {redOut, {22, Red, 1}, {20, Blue, 1}, {23, Blue, 2}, {24, Blue, 2}, {26, Blue, 10}},
             {6, 2},
             {},
             {{20, 2, 22}}},
            {"Red on 22: the lower blot is looked at first",
             {redOut, {22, Red, 1}, {19, Blue, 1}, {20, Blue, 1}, {24, Blue, 2}, {26, Blue, 11}},
             {1, 2},
             {},
             {{19, 1, 20}}},
            {"Red on 21: the blot on 20 is covered when it cannot run",
             {redOut,
              {21, Red, 2},
              {23, Red, 2},
              {19, Blue, 3},
              {20, Blue, 1},
              {24, Blue, 2},
              {26, Blue, 9}},
             {1, 3},
             {},
             {{19, 1, 20}}},
            {"Red point on 22: nothing protects the blot, it is borne off",
             {redOut, {22, Red, 2}, {20, Blue, 1}, {23, Blue, 2}, {24, Blue, 2}, {26, Blue, 10}},
             {6, 2},
             {},
             {{20, 1, 26}}},
            {"Red on 24 and a 3: the point on 24 is made",
             {redOut, {24, Red, 1}, {21, Blue, 3}, {22, Blue, 3}, {26, Blue, 9}},
             {3, 2},
             {},
             {{21, 1, 24}, {22, 2, 24}}},
            {"Red on 24 and no die above 2: straight to bearing off",
             {redOut, {24, Red, 1}, {22, Blue, 3}, {23, Blue, 3}, {26, Blue, 9}},
             {2, 1},
             {},
             {{23, 1, 26}}},
            {"Red on its bar and a 2: a point is cleared",
             {redOut,
              {25, Red, 1},
              {19, Blue, 2},
              {20, Blue, 2},
              {21, Blue, 2},
              {24, Blue, 2},
              {26, Blue, 7}},
             {2, 1},
             {},
             {{19, 2, 20}, {19, 1, 21}}},
            {"Red on its bar and only 1s: no clearing, a 1 bears off",
             {redOut, {25, Red, 1}, {19, Blue, 2}, {20, Blue, 2}, {24, Blue, 2}, {26, Blue, 9}},
             {1, 1, 1, 1},
             {},
             {{24, 1, 26}}},
            // With K the bar, making a point on K would plan a move onto Red's bar.
            {"Red on its bar: no point is made on the bar",
             {redOut, {25, Red, 1}, {22, Blue, 3}, {23, Blue, 3}, {26, Blue, 9}},
             {3, 2},
             {},
             {{22, 1, 26}}},
        });
}

// RunGame answers true only when no Red stone can still meet a Blue one, that is when Red's
// highest stone is below Blue's rearmost. A stone on either bar means contact: Blue's bar at 0
// lies below every Red stone on the board, Red's bar at 25 above every Blue one. With no Blue
// stone left on the board the limit is 24, so Red on 24 is still contact and Red on 23 is not.
TEST_F(BarAndRaceTest, RunGameSeesContact) {
    struct Case {
        const char* what;
        std::vector<Stones> stones;
        bool race;
    };
    const Case cases[] = {
        {"Red all below Blue", {{5, Blue, 2}, {3, Red, 2}}, true},
        {"Red above Blue's rearmost", {{5, Blue, 2}, {3, Red, 2}, {6, Red, 1}}, false},
        {"Red on its bar", {{5, Blue, 2}, {3, Red, 2}, {25, Red, 1}}, false},
        {"Blue on its bar", {{0, Blue, 1}, {20, Blue, 1}, {3, Red, 2}}, false},
        {"no Blue left, Red on 24", {{24, Red, 1}, {26, Blue, 15}}, false},
        {"no Blue left, Red on 23", {{23, Red, 1}, {26, Blue, 15}}, true},
        {"Blue only on 24, Red on 23", {{24, Blue, 1}, {23, Red, 1}}, true},
    };
    for (const Case& c : cases) {
        SetPosition(std::vector<Stones>(c.stones));
        // An expectation that does not stop the loop, so one wrong case still lets the rest run,
        // and the label tells them apart.
        EXPECT_EQ(form->RunGame(), c.race) << c.what;
    }
}

// Stones are tried from the rear forward, and both dice are tried on one stone before the next is
// looked at. With 4-2 and a Red point on 7, the stone on 3 cannot use the 4 and takes the 2 to 5;
// once the 2 is played, the 4 goes to the stone on 10. Targets end at 24, so 23 + 2 is no move.
TEST_F(BarAndRaceTest, CanRunMovesTheRearmostStone) {
    const auto run = [](TMainForm& f) { return f.CanRun(); };
    CheckRows(
        run,
        {
            {"the rearmost stone, die 1", {{3, Blue, 1}, {10, Blue, 2}}, {4, 2}, {}, {{3, 1, 7}}},
            {"a Red point stops die 1",
             {{3, Blue, 1}, {10, Blue, 2}, {7, Red, 2}},
             {4, 2},
             {},
             {{3, 2, 5}}},
            {"and with die 2 played the next stone runs",
             {{3, Blue, 1}, {10, Blue, 2}, {7, Red, 2}},
             {4, 2},
             {2},
             {{10, 1, 14}}},
            {"a Red blot is hit", {{3, Blue, 1}, {7, Red, 1}}, {4, 2}, {}, {{3, 1, 7}}},
            {"23 and 24 with 2-3 never bear off", {{23, Blue, 1}, {24, Blue, 1}}, {2, 3}},
            {"22 reaches 24", {{22, Blue, 1}}, {2, 3}, {}, {{22, 1, 24}}},
            {"dice 3 and 4 of a plain roll stay unplayed", {{20, Blue, 1}}, {5, 6}},
            {"the bar is never a source", {{0, Blue, 1}}, {2, 3}},
        });
}

// An empty landing place is refused when a Red stone stands one to six places above it. Red on 13
// is six above 7 and four above 9, so neither die is played; Red on 14 is seven above 7 and lets
// the 2 go. Red's bar counts as 25, three above 22. A pair with Red close above is not split
// either, unless the move hits that very Red stone.
TEST_F(BarAndRaceTest, CanRunSafeOneDiceLeavesNoShot) {
    const auto run = [](TMainForm& f) { return f.CanRunSafeOneDice(); };
    CheckRows(
        run,
        {
            {"two stones under a Red stone stay together",
             {{5, Blue, 2}, {14, Blue, 1}, {8, Red, 1}},
             {2, 4},
             {},
             {{14, 1, 16}}},
            {"the Red blot hit is no shot", {{5, Blue, 2}, {9, Red, 1}}, {4, 2}, {}, {{5, 1, 9}}},
            {"empty places six and four below Red", {{5, Blue, 3}, {13, Red, 1}}, {2, 4}},
            {"seven below Red is safe", {{5, Blue, 3}, {14, Red, 1}}, {2, 4}, {}, {{5, 1, 7}}},
            {"a Blue place is not shot-tested",
             {{5, Blue, 3}, {7, Blue, 1}, {12, Red, 1}},
             {2, 4},
             {},
             {{5, 1, 7}}},
            {"Red on its bar shoots at 22 and 24", {{20, Blue, 3}, {25, Red, 1}}, {2, 4}},
            {"the bar empty, 22 is safe", {{20, Blue, 3}}, {2, 4}, {}, {{20, 1, 22}}},
            {"25 is never a landing place", {{22, Blue, 3}}, {3, 2}, {}, {{22, 2, 24}}},
            {"a played die is passed over", {{5, Blue, 3}}, {2, 4}, {1}, {{5, 2, 9}}},
        });
}

// Playback takes the highest plan entry first, so the step from S to M must be entry 2 and the
// step from M to T entry 1; stored the other way round, the second step would start from a place
// the stone has not reached. From 5 with 2-3 that gives 5 to 7, then 7 to 10. The target must be
// at most 24 and out of shot, while a Red blot in the middle is simply hit.
TEST_F(BarAndRaceTest, CanRunSafeTwoDiceStoresTheFirstStepInPlan2) {
    const auto run = [](TMainForm& f) { return f.CanRunSafeTwoDice(); };
    CheckRows(run, {
                       {"S to M with die 1, M to T with die 2",
                        {{5, Blue, 3}},
                        {2, 3},
                        {},
                        {{7, 2, 10}, {5, 1, 7}}},
                       {"a Red blot in the middle is hit on the way",
                        {{5, Blue, 3}, {7, Red, 1}},
                        {2, 3},
                        {},
                        {{7, 2, 10}, {5, 1, 7}}},
                       {"a Red point in the middle: die 2 first",
                        {{5, Blue, 3}, {7, Red, 2}},
                        {2, 3},
                        {},
                        {{8, 1, 10}, {5, 2, 8}}},
                       {"an empty target in shot", {{5, Blue, 3}, {15, Red, 1}}, {2, 3}},
                       {"two stones under a Red stone stay; the next stone runs",
                        {{5, Blue, 2}, {9, Red, 1}, {12, Blue, 2}},
                        {2, 3},
                        {},
                        {{14, 2, 17}, {12, 1, 14}}},
                       {"21 reaches 24", {{21, Blue, 3}}, {2, 1}, {}, {{23, 2, 24}, {21, 1, 23}}},
                       {"22 would reach 25", {{22, Blue, 3}}, {2, 1}},
                       {"a double with two dice played",
                        {{5, Blue, 3}},
                        {3, 3, 3, 3},
                        {1, 2},
                        {{8, 4, 11}, {5, 3, 8}}},
                       {"one die left", {{5, Blue, 3}}, {3, 3, 3, 3}, {1, 2, 3}},
                   });
}
