// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

// Checks the form's colour-and-count predicates and its two shot predicates on hand-built
// positions. SetUp empties the board after the base fixture has run, so a test holds just the
// stones it puts there. Put replaces what a place held, which lets a test reuse one place for case
// after case.
class PredicatesTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        ClearBoard();
    }
};

TEST_F(PredicatesTest, BlotsAndPointsByColourAndCount) {
    struct Case {
        uint8_t color;
        int16_t count;
        bool blueBlot, redBlot, bluePoint, redPoint;
    };
    const Case cases[] = {
        {NoColor, 0, false, false, false, false}, {Blue, 1, true, false, false, false},
        {Blue, 2, false, false, true, false},     {Blue, 5, false, false, true, false},
        {Red, 1, false, true, false, false},      {Red, 2, false, false, false, true},
    };
    // Both trays are tried as well as the outermost board places 1 and 24, since the predicates
    // must answer for them too.
    for (int16_t P : {RedTray, int16_t(1), int16_t(24), BlueTray}) {
        for (const Case& c : cases) {
            Put(P, c.color, c.count);
            EXPECT_EQ(form->BlueBlot(P), c.blueBlot) << "place " << P << " count " << c.count;
            EXPECT_EQ(form->RedBlot(P), c.redBlot) << "place " << P << " count " << c.count;
            EXPECT_EQ(form->BluePoint(P), c.bluePoint) << "place " << P << " count " << c.count;
            EXPECT_EQ(form->RedPoint(P), c.redPoint) << "place " << P << " count " << c.count;
        }
    }
}

// With two on 10, moving one leaves a blot. Excluding 13 removes the hit stone from the search,
// but a Red stone on 16 is six places up and still shoots.
TEST_F(PredicatesTest, LeaveDirectShotCountsRedStonesAboveExceptTheMovesTarget) {
    struct Case {
        int16_t blueOn10, secondRedOn16, excluded;
        bool shot;
    };
    const Case cases[] = {
        {2, 0, 13, false}, // the only Red stone is the one being hit
        {2, 0, 12, true},  {2, 0, 0, true},
        {2, 1, 13, true},  {1, 0, 12, false}, // one stone: nothing is left behind
        {3, 0, 12, false},                    // three stones: two stay, no blot
    };
    for (const Case& c : cases) {
        ClearBoard();
        Put(10, Blue, c.blueOn10);
        Put(13, Red, 1);
        Put(17, Red, 2); // seven places up: out of direct range
        Put(16, Red, c.secondRedOn16);
        EXPECT_EQ(form->LeaveDirectShot(10, c.excluded), c.shot)
            << "blue " << c.blueOn10 << " red16 " << c.secondRedOn16 << " excluded " << c.excluded;
    }
}

// The bar acts as place 25: six above 19, so it shoots there, and seven above 18.
TEST_F(PredicatesTest, RedBarShootsAtBluesHomeBoard) {
    EXPECT_FALSE(form->DirectShot(22, 0));
    Put(RedBar, Red, 1);
    EXPECT_TRUE(form->DirectShot(22, 0));
    EXPECT_TRUE(form->DirectShot(19, 0));
    EXPECT_FALSE(form->DirectShot(18, 0)) << "the bar is seven places above 18";

    // The excluded place is compared before the clamp: 25 excludes one step, not the bar.
    Put(23, Blue, 2);
    EXPECT_TRUE(form->LeaveDirectShot(23, 25));
}

// The stones build up through the test. From 5, Red on 12 is seven places away and Red on 11 is
// six. The second argument must equal the count on 5.
TEST_F(PredicatesTest, DirectShotTestsTheCountAndSixPlacesUp) {
    Put(12, Red, 1);
    EXPECT_FALSE(form->DirectShot(5, 0)) << "Red seven places up";
    Put(11, Red, 1);
    EXPECT_TRUE(form->DirectShot(5, 0));
    EXPECT_FALSE(form->DirectShot(5, 1)) << "5 is empty";

    Put(5, Red, 1); // the colour of the place is not tested
    EXPECT_TRUE(form->DirectShot(5, 1));
    Put(5, Blue, 2);
    EXPECT_FALSE(form->DirectShot(5, 1));
    EXPECT_TRUE(form->DirectShot(5, 2));
}
