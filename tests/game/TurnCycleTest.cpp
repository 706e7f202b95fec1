// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

#include "platform/system/Random.h"

namespace {
const QString Blocked = QStringLiteral("Gele,koçum gele!");
const QString ComputerBlocked = QStringLiteral("Bilgisayar Oynayamiyo!");
} // namespace

// The tests set up a position and dice, call one step of the turn on the form, then read back
// whose turn it is, which dice are left and what was shown. Messages gather in shown over a whole
// test, so a loop whose cases can show one clears it for each case.
class TurnCycleTest : public FormFixture {
  protected:
    // Blue is played by hand in this mode, so a passed turn sets BlueTurn without starting the
    // computer's roll.
    void TwoPlayers() {
        form->ComputerMode = false;
        form->NewGame();
    }
    // Red shut out: two Red stones on its bar, Blue holding all six entry points.
    void RedShutOut() {
        // Both sides keep fifteen stones: 2 + 13 Red and 6 x 2 + 3 Blue. The 13 stones on point 1
        // give Red no way out, as the two on the bar have to enter first.
        ClearBoard();
        Put(RedBar, Red, 2);
        Put(1, Red, 13);
        for (int16_t P = 19; P <= 24; ++P) Put(P, Blue, 2);
        Put(12, Blue, 3);
    }
};

TEST_F(TurnCycleTest, CanMoveWithNoDiceLeftPassesTheTurnWithoutAMessage) {
    TwoPlayers();
    // No dice have been rolled since NewGame, so false means a spent turn and not a blocked one,
    // and the turn passes silently.
    EXPECT_FALSE(form->CanMove());
    EXPECT_TRUE(form->BlueTurn);
    EXPECT_FALSE(form->ComputerPlaying);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zelvo TAVLA( Iki Kisi  ) Makina Oynuyor..."));
}

TEST_F(TurnCycleTest, ShutOutOnTheBarEndsTheTurnAtOnce) {
    TwoPlayers();
    RedShutOut();
    SetDice({3, 5});
    EXPECT_FALSE(form->CanMove());
    // The whole list is compared, so the message has to come exactly once.
    EXPECT_EQ(ShownTexts(), QStringList{Blocked});
    // Both dice were still unplayed; a blocked side forfeits them, and the label is emptied as
    // well.
    EXPECT_EQ(form->MovesLeft, 0);
    EXPECT_EQ(form->MovesLbl->text(), QString());
    EXPECT_TRUE(form->BlueTurn);
}

TEST_F(TurnCycleTest, TheNoMovesMessageDependsOnModeAndSide) {
    struct Case {
        bool computerMode, blueTurn;
        QString message;
    };
    // The computer's text appears only when the blocked side is its own: ComputerMode on and Blue
    // to move.
    const Case cases[] = {{false, false, Blocked},
                          {false, true, Blocked},
                          {true, false, Blocked},
                          {true, true, ComputerBlocked}};
    for (const Case& c : cases) {
        shown.clear();
        form->ComputerMode = c.computerMode;
        form->NewGame();
        // Set after NewGame, which leaves Red to move.
        form->BlueTurn = c.blueTurn;
        SetDice({6, 6, 6, 6});
        form->NoMoves();
        // front() on an empty list is undefined, so the test stops here if nothing was shown.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().Text, c.message)
            << "computer " << c.computerMode << " blue " << c.blueTurn;
    }
}

TEST_F(TurnCycleTest, TheFourthDieOfADoubleCanBeBlocked) {
    TwoPlayers();
    ClearBoard();
    Put(10, Red, 1);
    Put(2, Blue, 2);
    Put(RedTray, Red, 14);
    Put(24, Blue, 13);
    SetDice({2, 2, 2, 2});
    // The lone stone goes 10 -> 8 -> 6 -> 4 on three of the four 2s. CanMove has to hold before
    // each step, since a false would pass the turn and drop the remaining dice.
    for (int16_t from : {10, 8, 6}) {
        ASSERT_TRUE(form->CanMove()) << "from " << from;
        // Turns the dice left into the number of the next die, counted from 1: with 4 left it is
        // die 1, with 3 die 2, with 2 die 3.
        form->ApplyMove(from, from - 2, 4 - form->MovesLeft + 1, Red);
    }
    EXPECT_EQ(form->Points[4].Count, 1);
    EXPECT_FALSE(form->CanMove()) << "4 - 2 is Blue's point, and a 2 cannot bear off from 4";
    EXPECT_EQ(ShownTexts(), QStringList{Blocked});
    EXPECT_TRUE(form->BlueTurn);
}

TEST_F(TurnCycleTest, CanMoveFindsEntriesBearOffsAndOrdinaryMoves) {
    TwoPlayers();
    struct Case {
        bool blueTurn;
        std::initializer_list<int16_t> dice;
        bool canMove;
    };
    // Red: one stone on 5, Blue points on 2 and 3; all Red stones home.
    ClearBoard();
    // Fourteen stones in the tray leave the one on 5 as Red's only stone in play, so each Red
    // result rests on that stone alone.
    Put(5, Red, 1);
    Put(RedTray, Red, 14);
    Put(2, Blue, 2);
    Put(3, Blue, 2);
    Put(24, Blue, 11);
    const Case cases[] = {
        {false, {3, 2}, false}, // both targets blocked
        {false, {3, 6}, true},  // 6 bears off the furthest stone
        {false, {1, 2}, true},  // 5 - 1 = 4 is open
        {true, {1, 2}, true},   // Blue moves 2 -> 3 and 3 -> 4
    };
    for (const Case& c : cases) {
        shown.clear();
        // CanMove moves no stones, so the cases share one board. A false result does pass the turn
        // and spend the dice, which is why both are set anew for each case.
        form->BlueTurn = c.blueTurn;
        SetDice(c.dice);
        EXPECT_EQ(form->CanMove(), c.canMove) << "blue " << c.blueTurn;
        // A message goes with a refusal and with nothing else.
        EXPECT_EQ(shown.empty(), c.canMove);
    }
}

TEST_F(TurnCycleTest, AStoneThatCanEnterFromTheBarIsAMove) {
    TwoPlayers();
    for (const bool blueTurn : {false, true}) {
        ClearBoard();
        const uint8_t side = blueTurn ? Blue : Red;
        Put(blueTurn ? BlueBar : RedBar, side, 1);
        // The other fourteen stones are off the board, so entering from the bar is the one move
        // that can make CanMove true.
        Put(blueTurn ? BlueTray : RedTray, side, 14);
        form->BlueTurn = blueTurn;
        SetDice({3, 5});
        EXPECT_TRUE(form->CanMove()) << "blue " << blueTurn;
        EXPECT_TRUE(shown.empty());
    }
}

TEST_F(TurnCycleTest, SiradakiHandsTheComputerItsTurnOnlyInComputerMode) {
    form->ComputerMode = false;
    form->Siradaki();
    EXPECT_TRUE(form->BlueTurn);
    EXPECT_FALSE(form->ComputerPlaying);
    form->Siradaki();
    EXPECT_FALSE(form->BlueTurn);

    // The computer rolls and plans at once; its playback runs on the timer.
    form->ComputerMode = true;
    form->NewGame();
    form->Siradaki();
    EXPECT_TRUE(form->BlueTurn);
    EXPECT_TRUE(form->ComputerPlaying);
    // The dice are planned but not yet played, since the moves wait for the timer.
    EXPECT_GT(form->MovesLeft, 0);
    EXPECT_GE(form->PlanCount, 1);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Zelvo TAVLA( Makinaya Karsi ) Makina Düsünüyor..."));
}

TEST_F(TurnCycleTest, TheComputerBlockedOnItsBarGivesTheTurnBack) {
    form->ComputerMode = true;
    form->NewGame();
    ClearBoard();
    Put(BlueBar, Blue, 2);
    Put(24, Blue, 13);
    // Red holds all six points where Blue enters, so the computer is blocked whatever it rolls and
    // the test needs no fixed dice.
    for (int16_t P = 1; P <= 6; ++P) Put(P, Red, 2);
    Put(20, Red, 3);
    form->Siradaki();
    EXPECT_EQ(ShownTexts(), QStringList{ComputerBlocked});
    // The caption still has the computer's title, so the message is shown before the turn goes
    // back to Red; the window title checked below is the one after it.
    EXPECT_TRUE(shown.front().Caption.endsWith(QStringLiteral(" Makina Düsünüyor...")));
    EXPECT_FALSE(form->BlueTurn);
    EXPECT_FALSE(form->ComputerPlaying);
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Zelvo TAVLA( Makinaya Karsi ) Sira Sende...   "));
}

TEST_F(TurnCycleTest, RollDiceSetsTwoOrFourDice) {
    Platform::SeedRandom(2026);
    bool sawDouble = false, sawSingleAfterDouble = false;
    // Runs until an unequal roll follows a double. Only then do dice 3 and 4, left unused by the
    // double, show that the next roll marks them used again.
    for (int roll = 0; roll < 200 && !sawSingleAfterDouble; ++roll) {
        form->RollDice();
        const int16_t a = form->Dice[1].Value, b = form->Dice[2].Value;
        ASSERT_TRUE(a >= 1 && a <= 6 && b >= 1 && b <= 6);
        EXPECT_FALSE(form->Dice[1].Used);
        EXPECT_FALSE(form->Dice[2].Used);
        if (a == b) {
            sawDouble = true;
            EXPECT_EQ(form->MovesLeft, 4);
            for (int i = 3; i <= 4; ++i) {
                EXPECT_EQ(form->Dice[i].Value, a);
                EXPECT_FALSE(form->Dice[i].Used);
            }
            // arg() replaces every %1 at once, so a double 3 reads "3 3 3 3 ", with a blank after
            // the last number too.
            EXPECT_EQ(form->MovesLbl->text(), QStringLiteral("%1 %1 %1 %1 ").arg(a));
        } else {
            EXPECT_EQ(form->MovesLeft, 2);
            EXPECT_TRUE(form->Dice[3].Used);
            EXPECT_TRUE(form->Dice[4].Used);
            EXPECT_EQ(form->MovesLbl->text(), QStringLiteral("%1 %2 ").arg(a).arg(b));
            sawSingleAfterDouble = sawDouble;
        }
    }
    EXPECT_TRUE(sawSingleAfterDouble);
}

TEST_F(TurnCycleTest, RollsAreEvenlySpread) {
    Platform::SeedRandom(7);
    // Slot 0 stays empty so that a face indexes its own count.
    int faces[7] = {};
    constexpr int rolls = 60000;
    for (int i = 0; i < rolls / 2; ++i) {
        form->RollDice();
        ++faces[form->Dice[1].Value];
        ++faces[form->Dice[2].Value];
    }
    // 30000 rolls of two dice give 60000 faces, 10000 expected for each. The tolerance of 1000 is
    // about eleven standard deviations, far beyond chance for even dice.
    for (int face = 1; face <= 6; ++face) EXPECT_NEAR(faces[face], rolls / 6, rolls / 60) << face;
}

TEST_F(TurnCycleTest, TheRollIsRefusedWhileDiceRemainDuringTheComputersTurnAndAfterTheGame) {
    struct Case {
        int16_t movesLeft;
        bool computerPlaying, gameOver;
    };
    // Each case has a single reason to refuse the roll. The last two have no dice left, so that
    // dice still to play cannot be what stops them.
    const Case cases[] = {{2, false, false}, {0, true, false}, {0, false, true}};
    for (const Case& c : cases) {
        TwoPlayers();
        SetDice({3, 5});
        // Comes after SetDice, which sets MovesLeft to the number of dice given.
        form->MovesLeft = c.movesLeft;
        form->ComputerPlaying = c.computerPlaying;
        form->GameOver = c.gameOver;
        form->SpeedButton2Click();
        EXPECT_EQ(form->MovesLeft, c.movesLeft);
        EXPECT_EQ(form->Dice[1].Value, 3);
        EXPECT_EQ(form->Dice[2].Value, 5);
        EXPECT_FALSE(form->BlueTurn);
        // The double click is a second way to roll and has to obey the same conditions as the
        // button.
        form->Board->OnDblClick();
        EXPECT_EQ(form->Dice[1].Value, 3);
        EXPECT_EQ(form->MovesLeft, c.movesLeft);
    }
}

TEST_F(TurnCycleTest, TheRollButtonAndADoubleClickRoll) {
    TwoPlayers();
    form->SpeedButton2->click();
    EXPECT_GT(form->MovesLeft, 0) << "the opening position always has a move";
    // Dice left from the first roll would make the double click be refused, so a new game clears
    // them.
    form->NewGame();
    form->Board->OnDblClick();
    EXPECT_GT(form->MovesLeft, 0);
    EXPECT_EQ(form->SpeedButton2->text(), QStringLiteral(" At! "));
    EXPECT_EQ(form->SpeedButton2->toolTip(), QStringLiteral("Zar AT!  "));
}
