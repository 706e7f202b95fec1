// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

// Checks the movement rules through the form's own methods: where a stone may land, when it may
// bear off, when a side is stuck on its bar, and what a played move changes. Red moves down from
// its bar to 1 and then off, Blue moves up from its bar to 24 and then off. Most tests run a table
// whose rows each lay out a position before asking. Where bearing off is involved, the side to
// move is set and CkAllHome is called first, because the answers depend on the AllHome flag it
// stores.
class MoveRulesTest : public FormFixture {
  protected:
    // The board is emptied after the base setup, so a test that only puts stones, like the last
    // one here, has no others in its way.
    void SetUp() override {
        FormFixture::SetUp();
        ClearBoard();
    }
};

TEST_F(MoveRulesTest, CanLandOnAnythingButTwoOpposingStones) {
    // Place 2 is left empty and 3 to 6 hold one or two stones of each colour. With two Red stones
    // on 4, Red may land there and Blue may not; a single stone, as on 3 or 5, stops neither side.
    SetPosition({{3, Red, 1}, {4, Red, 2}, {5, Blue, 1}, {6, Blue, 2}});
    struct Case {
        int16_t place;
        bool red, blue;
    };
    const Case cases[] = {
        {2, true, true}, {3, true, true}, {4, true, false}, {5, true, true}, {6, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(form->CanLandOn(c.place, Red), c.red) << "place " << c.place;
        EXPECT_EQ(form->CanLandOn(c.place, Blue), c.blue) << "place " << c.place;
    }
}

// The one rule behind CanMove, the drag's targets and the random player.
TEST_F(MoveRulesTest, MoveTargetIsAnOpenPointOrAnAllowedBearOff) {
    struct Case {
        const char* what;
        bool blueTurn;
        std::initializer_list<Stones> position;
        int16_t place, die, target;
    };
    // Red's target is the place minus the die, so 8 with a 3 gives 5, and from the bar it is 25
    // minus the die, so a 5 enters on 20. Blue adds the die: 17 with a 3 gives 20, and from its
    // bar a 2 enters on 2. A move past the last point ends in the side's tray, or in NoTarget when
    // bearing off is not allowed.
    const Case cases[] = {
        {"Red to an empty point", false, {{8, Red, 1}, {7, Blue, 14}}, 8, 3, 5},
        {"Red onto a Blue blot", false, {{8, Red, 1}, {5, Blue, 1}}, 8, 3, 5},
        {"Red onto a Blue point", false, {{8, Red, 1}, {5, Blue, 2}}, 8, 3, NoTarget},
        {"Red enters from its bar", false, {{RedBar, Red, 1}, {20, Blue, 1}}, RedBar, 5, 20},
        {"Red bears off exactly", false, {{4, Red, 2}, {1, Red, 13}}, 4, 4, RedTray},
        {"Red bears off from the furthest", false, {{4, Red, 2}}, 4, 6, RedTray},
        {"Red's higher die with a stone behind", false, {{4, Red, 1}, {5, Red, 1}}, 4, 6, NoTarget},
        {"Red not all home", false, {{4, Red, 1}, {7, Red, 1}}, 4, 4, NoTarget},
        {"Blue to its own point", true, {{17, Blue, 1}, {20, Blue, 3}}, 17, 3, 20},
        {"Blue onto a Red point", true, {{17, Blue, 1}, {20, Red, 2}}, 17, 3, NoTarget},
        {"Blue enters onto a Red blot", true, {{BlueBar, Blue, 1}, {2, Red, 1}}, BlueBar, 2, 2},
        {"Blue bears off", true, {{22, Blue, 1}}, 22, 6, BlueTray},
        {"Blue not all home", true, {{22, Blue, 1}, {BlueBar, Blue, 1}}, 22, 3, NoTarget},
    };
    for (const Case& c : cases) {
        SetPosition(c.position);
        form->BlueTurn = c.blueTurn;
        // AllHome belongs to the side to move, so it is worked out again after both the position
        // and BlueTurn have changed; otherwise the bear-off rows would use the answer of the row
        // before.
        form->CkAllHome();
        EXPECT_EQ(form->MoveTarget(c.place, c.die, c.blueTurn ? Blue : Red), c.target) << c.what;
    }
}

TEST_F(MoveRulesTest, RedBearsOffExactlyOrFromTheFurthestPlaceWithAHigherDie) {
    struct Case {
        std::initializer_list<Stones> position;
        int16_t place, die;
        bool allowed;
    };
    // For Red the exact die equals the place. A higher die works only with no Red stone further
    // back: a 5 takes the stone from 3 when the others are on 1, but not while one stands on 5,
    // which the 5 itself can take off. A lower die, such as a 2 from 3, only reaches 1. A place
    // without a Red stone gives false even with the exact die.
    const Case cases[] = {
        {{{3, Red, 1}, {1, Red, 14}}, 3, 5, true},
        {{{3, Red, 1}, {5, Red, 1}, {1, Red, 13}}, 3, 5, false},
        {{{3, Red, 1}, {5, Red, 1}, {1, Red, 13}}, 5, 5, true},
        {{{3, Red, 1}, {6, Red, 1}, {1, Red, 13}}, 3, 4, false},
        {{{3, Red, 1}, {1, Red, 14}}, 3, 2, false},
        {{{3, Red, 1}, {6, Blue, 2}}, 3, 5, true}, // Blue stones behind do not count
        {{{3, Blue, 1}}, 3, 3, false},
        {{{6, Red, 1}}, 6, 6, true},
    };
    form->BlueTurn = false;
    for (const Case& c : cases) {
        SetPosition(c.position);
        form->CkAllHome();
        EXPECT_EQ(form->CanBearRed(c.place, c.die), c.allowed) << c.place << " with " << c.die;
    }
}

TEST_F(MoveRulesTest, BlueBearsOffExactlyOrFromTheFurthestPlaceWithAHigherDie) {
    struct Case {
        std::initializer_list<Stones> position;
        int16_t place, die;
        bool allowed;
    };
    // Blue's exact die is 25 minus the place: 3 from 22, 5 from 20, 6 from 19. So a 5 from 22 is a
    // higher die and is refused while a Blue stone is still on 20.
    const Case cases[] = {
        {{{22, Blue, 1}, {24, Blue, 14}}, 22, 5, true},
        {{{22, Blue, 1}, {20, Blue, 1}}, 22, 5, false},
        {{{22, Blue, 1}, {20, Blue, 1}}, 22, 3, true},
        {{{22, Blue, 1}, {19, Blue, 1}}, 22, 4, false},
        {{{22, Blue, 1}}, 22, 2, false}, // reaches 24: an ordinary move
        {{{22, Blue, 1}, {19, Red, 2}}, 22, 6, true},
        {{{19, Blue, 1}}, 19, 6, true},
    };
    form->BlueTurn = true;
    for (const Case& c : cases) {
        SetPosition(c.position);
        form->CkAllHome();
        EXPECT_EQ(form->CanBearBlue(c.place, c.die), c.allowed) << c.place << " with " << c.die;
    }
}

TEST_F(MoveRulesTest, NoBearingOffBeforeAllAreHome) {
    form->BlueTurn = false;
    // Place 7 is the first one outside Red's home board, so a single stone there is enough to
    // forbid the exact 3 from place 3.
    SetPosition({{7, Red, 1}, {3, Red, 14}});
    form->CkAllHome();
    EXPECT_FALSE(form->AllHome);
    EXPECT_FALSE(form->CanBearRed(3, 3)) << "even with an exact die";
}

TEST_F(MoveRulesTest, CkAllHomeLooksOutsideTheHomeBoardIncludingTheBar) {
    struct Case {
        bool blueTurn;
        std::initializer_list<Stones> position;
        bool allHome;
    };
    // Home is 1 to 6 for Red and 19 to 24 for Blue, and stones already in the tray count as home.
    // Opposing stones outside, like the 15 on 7 in the first row, do not matter.
    const Case cases[] = {
        {false, {{1, Red, 10}, {6, Red, 5}, {7, Blue, 15}}, true},
        {false, {{1, Red, 14}, {7, Red, 1}}, false},
        {false, {{1, Red, 14}, {RedBar, Red, 1}}, false},
        {false, {{RedTray, Red, 14}, {2, Red, 1}}, true},
        {true, {{19, Blue, 10}, {24, Blue, 5}, {18, Red, 15}}, true},
        {true, {{19, Blue, 14}, {18, Blue, 1}}, false},
        {true, {{19, Blue, 14}, {BlueBar, Blue, 1}}, false},
        {true, {{BlueTray, Blue, 14}, {24, Blue, 1}}, true},
    };
    for (const Case& c : cases) {
        SetPosition(c.position);
        form->BlueTurn = c.blueTurn;
        // The flag starts with the wrong answer, so a CkAllHome that left it alone would fail in
        // every row.
        form->AllHome = !c.allHome;
        form->CkAllHome();
        EXPECT_EQ(form->AllHome, c.allHome) << "blue turn " << c.blueTurn;
    }
}

TEST_F(MoveRulesTest, StuckOnBarOnlyWhenEveryUnusedDieMeetsAMadePoint) {
    struct Case {
        bool blueTurn;
        std::initializer_list<Stones> position;
        std::initializer_list<int16_t> dice;
        bool stuck;
    };
    // For Red, a 3 enters on 22 and a 5 on 20; for Blue, a 4 enters on 4 and a 2 on 2. One die
    // that meets an empty point or a single opposing stone is enough not to be stuck.
    const Case cases[] = {
        {false, {{RedBar, Red, 1}, {22, Blue, 2}, {20, Blue, 1}}, {3, 5}, false}, // hits on 20
        {false, {{RedBar, Red, 1}, {22, Blue, 2}, {20, Blue, 3}}, {3, 5}, true},
        {false, {{22, Blue, 2}, {20, Blue, 3}}, {3, 5}, false}, // nothing on the bar
        {false, {{RedBar, Red, 2}, {19, Blue, 2}}, {6, 6, 6, 6}, true},
        {true, {{BlueBar, Blue, 1}, {4, Red, 2}, {2, Red, 2}}, {4, 2}, true},
        {true, {{BlueBar, Blue, 1}, {4, Red, 2}, {2, Red, 1}}, {4, 2}, false},
        {true, {{BlueBar, Blue, 1}, {4, Red, 2}}, {}, true}, // no die left to enter with
    };
    for (const Case& c : cases) {
        SetPosition(c.position);
        form->BlueTurn = c.blueTurn;
        SetDice(c.dice);
        EXPECT_EQ(form->StuckOnBar(), c.stuck) << "blue turn " << c.blueTurn;
    }
}

TEST_F(MoveRulesTest, ApplyMoveHitsMovesAndUsesTheDie) {
    struct Case {
        uint8_t mover;
        int16_t from, to;
        uint8_t targetColor;
        int16_t targetCount;
        int16_t hitBar; // bar that receives a hit stone, or -1 for none
    };
    // The target is taken as given and not checked against the die: 8 to 5 is three places, yet it
    // is played with the second die, which shows 5.
    const Case cases[] = {
        {Red, 8, 5, Blue, 1, BlueBar}, {Blue, 12, 17, Red, 1, RedBar},
        {Red, 8, 5, NoColor, 0, -1},   {Red, 8, 5, Red, 2, -1},
        {Red, 3, RedTray, Red, 4, -1}, {Blue, BlueBar, 3, Red, 1, RedBar},
    };
    for (const Case& c : cases) {
        ClearBoard();
        // Two stones at the start leave one behind, so the source must keep its colour.
        Put(c.from, c.mover, 2);
        Put(c.to, c.targetColor, c.targetCount);
        SetDice({3, 5});
        // The third argument is the die's number, from 1 to 4, and not its value: 2 uses up the
        // die that shows 5.
        form->ApplyMove(c.from, c.to, 2, c.mover);
        const bool hit = c.hitBar >= 0;
        EXPECT_EQ(form->Points[c.from].Count, 1) << "from " << c.from;
        EXPECT_EQ(form->Points[c.from].Color, c.mover) << "from " << c.from;
        EXPECT_EQ(form->Points[c.to].Color, c.mover) << "to " << c.to;
        // A hit stone leaves for its bar, so the mover stands there alone with a count of 1.
        // Otherwise the stone joins the pile: a tray of 4 becomes 5.
        EXPECT_EQ(form->Points[c.to].Count, hit ? 1 : c.targetCount + 1) << "to " << c.to;
        if (hit) {
            EXPECT_EQ(form->Points[c.hitBar].Count, 1) << "bar " << c.hitBar;
            EXPECT_EQ(form->Points[c.hitBar].Color, c.targetColor) << "empty bar takes the colour";
        }
        EXPECT_TRUE(form->Dice[2].Used);
        EXPECT_FALSE(form->Dice[1].Used);
        EXPECT_EQ(form->MovesLeft, 1);
    }
}

TEST_F(MoveRulesTest, ApplyMoveEmptiesTheSourceOfItsLastStone) {
    Put(8, Red, 1);
    SetDice({3, 5});
    form->ApplyMove(8, 5, 1, Red);
    EXPECT_EQ(form->Points[8].Count, 0);
    // An emptied place must lose its colour too, or it would still seem to belong to Red.
    EXPECT_EQ(form->Points[8].Color, NoColor);
}
