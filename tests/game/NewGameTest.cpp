// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

// Checks the clamping of places to the board and the state a game starts from. The opening
// position is compared place by place with the NewGameStacks table, after the board has been
// disturbed on purpose. Another test sets the turn flags to values a new game must undo, and also
// checks what it must leave alone. The last one looks at the form before any action.
TEST(Clamps, CkBarAndCkHomeKeepPlacesOnTheBoard) {
    struct Case {
        int16_t x, bar, home;
    };
    // The two differ at the edges: CkBar stops at the bars, 0 and 25, while CkHome turns anything
    // below 1 into -1 and anything above 24 into 26.
    const Case cases[] = {{-5, 0, -1},  {0, 0, -1},   {1, 1, 1},    {12, 12, 12},
                          {24, 24, 24}, {25, 25, 26}, {30, 25, 26}, {31, 25, 26}};
    for (const Case& c : cases) {
        EXPECT_EQ(TMainForm::CkBar(c.x), c.bar) << "CkBar(" << c.x << ")";
        EXPECT_EQ(TMainForm::CkHome(c.x), c.home) << "CkHome(" << c.x << ")";
    }
}

using NewGameTest = FormFixture;

TEST_F(NewGameTest, SetsUpTheOpeningPositionWithRedToRoll) {
    ClearBoard();
    // Stones on a bar and in a tray, where the opening has none, show that the old position is
    // really cleared.
    Put(RedBar, Red, 2);
    Put(BlueTray, Blue, 4);
    form->NewGame();

    // Places run from -1 to 26, so each index is the place plus one. Places that NewGameStacks
    // does not name keep a count and colour of 0.
    int16_t expectedCount[28] = {};
    uint8_t expectedColor[28] = {};
    for (const Stones& s : NewGameStacks) {
        expectedCount[s.place + 1] = s.count;
        expectedColor[s.place + 1] = s.color;
    }
    for (int16_t P = RedTray; P <= BlueTray; ++P) {
        EXPECT_EQ(form->Points[P].Count, expectedCount[P + 1]) << "place " << P;
        EXPECT_EQ(form->Points[P].Color, expectedColor[P + 1]) << "place " << P;
    }
    EXPECT_EQ(StonesOf(Red), 15);
    EXPECT_EQ(StonesOf(Blue), 15);
    EXPECT_FALSE(form->BlueTurn);
    EXPECT_EQ(form->MovesLeft, 0);
    // With all four dice used, nothing can be played before the first roll.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(form->Dice[i].Used) << "die " << i;
}

TEST_F(NewGameTest, ResetsTheTurnFlagsAndKeepsModeScoreAndDiceValues) {
    form->BlueWins = 7;
    form->RedWins = 3;
    SetDice({4, 2});
    // Each flag gets the opposite of what is expected after NewGame, so one that is not reset
    // shows up.
    form->BlueTurn = true;
    form->GameOver = true;
    form->ComputerPlaying = true;
    form->FirstMove = false;
    form->Highlight = true;
    form->ComputerMode = false;
    form->Timer1->start();

    form->NewGame();

    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->BlueTurn);
    EXPECT_FALSE(form->GameOver);
    EXPECT_FALSE(form->ComputerPlaying);
    EXPECT_FALSE(form->Highlight);
    EXPECT_TRUE(form->FirstMove);
    EXPECT_EQ(form->MovesLeft, 0);
    EXPECT_FALSE(form->ComputerMode);
    EXPECT_EQ(form->ModeText, QStringLiteral("( Iki Kisi  )"));
    EXPECT_EQ(form->BlueWins, 7);
    EXPECT_EQ(form->RedWins, 3);
    // Only the values of the dice survive; the test above shows that NewGame marks them used.
    EXPECT_EQ(form->Dice[1].Value, 4);
    EXPECT_EQ(form->Dice[2].Value, 2);
    EXPECT_TRUE(form->StackAtRim);
}

TEST_F(NewGameTest, StartsInComputerModeWithTheTimerReadyButOff) {
    EXPECT_TRUE(form->ComputerMode);
    EXPECT_EQ(form->ModeText, QStringLiteral("( Makinaya Karsi )"));
    EXPECT_FALSE(form->Timer1->isActive());
    // The interval is 2200 minus the speed, so the default speed of 1450 gives 750.
    EXPECT_EQ(form->Timer1->interval(), 750);
    EXPECT_EQ(form->size(), QSize(635, 457));
    EXPECT_EQ(form->Board->size(), QSize(561, 453));
    EXPECT_EQ(form->Board->Picture.size(), QSize(561, 453));
    EXPECT_EQ(form->Board->mapTo(form.get(), QPoint(0, 0)), QPoint(3, 1));
}
