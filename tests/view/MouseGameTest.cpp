// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"
#include "support/MouseDrag.h"
#include "support/RandomPlay.h"

#include "platform/system/Random.h"

#include <QTest>
#include <random>

using namespace MouseDrag;

using MouseGameTest = FormFixture;

// Two players roll by double-clicking the board and drag every stone, up to the winner.
TEST_F(MouseGameTest, TwoPlayersPlayAWholeGameWithTheMouseOnly) {
    form->ComputerMode = false;
    form->NewGame();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Platform::SeedRandom(20261222);
    // The standard fixes mt19937's output, so a fixed seed with a plain modulo gives the same
    // sequence of picks everywhere.
    std::mt19937 choose(6);
    Platform::TImage* board = form->Board;

    int drags = 0, rolls = 0;
    while (!form->GameOver) {
        // Each pass adds one roll or one drag, so this also bounds the loop if GameOver never
        // comes.
        ASSERT_LT(drags + rolls, 4000) << "the game does not end";
        if (form->MovesLeft == 0) {
            // Kept from before the roll, because a roll that allows no move passes the turn and
            // leaves MovesLeft at 0.
            const bool blueTurn = form->BlueTurn;
            DoubleClick(board, MiddleStrip());
            ++rolls;
            ASSERT_TRUE(form->MovesLeft > 0 || form->BlueTurn != blueTurn) << "roll " << rolls;
            continue;
        }
        const std::vector<SingleMove> choices = MovesTheMouseTakes(*form);
        ASSERT_FALSE(choices.empty()) << "a turn was left without a move";
        const SingleMove c = choices[choose() % choices.size()];
        // The die a drop uses: the first unused one that leads to the same place.
        const uint8_t mover = form->BlueTurn ? Blue : Red;
        int16_t die = 1;
        // The search has no bound of its own: it relies on c being a move that some unused die
        // makes.
        while (form->Dice[die].Used ||
               form->MoveTarget(c.from, form->Dice[die].Value, mover) != c.to)
            ++die;
        const int16_t fromBefore = form->Points[c.from].Count;
        // Opposing stones count as 0: after hitting a single one, the place must hold exactly 1
        // stone of the mover's.
        const int16_t toBefore = form->Points[c.to].Color == mover ? form->Points[c.to].Count : 0;

        Drag(board, TopStone(*form, c.from), Over(c.to));
        ++drags;
        ASSERT_EQ(form->Points[c.from].Count, fromBefore - 1) << "drag " << drags;
        ASSERT_EQ(form->Points[c.to].Color, mover) << "drag " << drags;
        ASSERT_EQ(form->Points[c.to].Count, toBefore + 1) << "drag " << drags;
        ASSERT_TRUE(form->Dice[die].Used) << "drag " << drags;
        ASSERT_EQ(StonesOf(Red), 15);
        ASSERT_EQ(StonesOf(Blue), 15);
    }
    RecordProperty("drags", drags);
    RecordProperty("rolls", rolls);
    // The last message is the winner's. Converting to int before subtracting makes an empty list
    // record -1, not a huge unsigned value.
    RecordProperty("blocked", int(shown.size()) - 1);
    // Must stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().Kind, QStringLiteral("Winner"));
    for (size_t i = 0; i + 1 < shown.size(); ++i)
        EXPECT_EQ(shown[i].Text, QStringLiteral("Gele,koçum gele!")) << "only blocked rolls";
    EXPECT_TRUE(form->Points[RedTray].Count == 15 || form->Points[BlueTray].Count == 15);
    EXPECT_GT(form->RedWins + form->BlueWins, 0);
    EXPECT_GT(drags, 30);
}
