// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

namespace {
const QColor ResultFuchsia(255, 0, 255);
const QColor ResultBlue(0, 0, 255);
} // namespace

// Each test builds its own end position with Finish and then calls CkWinner directly, so the
// result depends on where the stones lie and not on any play that led there.
class WinnerTest : public FormFixture {
  protected:
    // The winner has borne off all 15; the loser has `loserOff` off and the rest on `loserAt`.
    void Finish(uint8_t winner, int16_t loserOff, int16_t loserAt) {
        // Stones left from an earlier position have to go first, or a side could end up with more
        // than its 15.
        ClearBoard();
        const uint8_t loser = winner == Red ? Blue : Red;
        Put(winner == Red ? RedTray : BlueTray, winner, 15);
        Put(loser == Red ? RedTray : BlueTray, loser, loserOff);
        // The loser's count adds up to 15 as well: with `loserOff` 3, twelve stones go to
        // `loserAt`.
        Put(loserAt, loser, 15 - loserOff);
    }
};

// The table walks the scoring rule. A loser with a stone off costs 1 point, one with none off
// costs 2, or 3 when his stones stand on the far six places: 1 and 6 are tried for a Red win, 19,
// 20 and 24 for a Blue one. Stones on the bar still give 2.
TEST_F(WinnerTest, ScoresOneTwoOrThreePointsAndAnnouncesIt) {
    struct Case {
        bool computerMode;
        uint8_t winner;
        int16_t loserOff, loserAt;
        int16_t points;
        // Only a Blue win with `computerMode` set gets the other salutation. Texts are compared
        // exactly, so the padding blanks count.
        const char* salutation;
        const char* result;
    };
    const Case cases[] = {
        {true, Red, 3, 20, 1, "Tebrikler !     ", "Yendin : 1 puan "},
        {true, Red, 0, 12, 2, "Tebrikler !     ", "Yendiniz        : 2 puanla"},
        {true, Red, 0, BlueBar, 2, "Tebrikler !     ", "Yendiniz        : 2 puanla"},
        {true, Red, 0, 6, 3, "Tebrikler !     ", "Yendiniz            : 3 puanla"},
        {true, Red, 0, 1, 3, "Tebrikler !     ", "Yendiniz            : 3 puanla"},
        {true, Blue, 1, 3, 1, "Sen Sarmadin Beni!", "Yenildin: 1 puan "},
        {false, Blue, 1, 3, 1, "Tebrikler !     ", "Yenildin: 1 puan "},
        {true, Blue, 0, 13, 2, "Sen Sarmadin Beni!", "Makina Sizi Yendi: 2 puanla"},
        {false, Blue, 0, 20, 3, "Tebrikler !     ", "Makina Sizi Yendi    : 3 puanla"},
        {true, Blue, 0, 24, 3, "Sen Sarmadin Beni!", "Makina Sizi Yendi    : 3 puanla"},
        {true, Blue, 0, 19, 3, "Sen Sarmadin Beni!", "Makina Sizi Yendi    : 3 puanla"},
    };
    for (const Case& c : cases) {
        // All cases share one fixture, so the dialogs of the previous case must go before exactly
        // one is expected.
        shown.clear();
        form->ComputerMode = c.computerMode;
        form->NewGame();
        // Unequal starting scores show a point credited to the wrong side: a Red win worth 2 must
        // read 4:7.
        form->BlueWins = 4;
        form->RedWins = 5;
        form->UpdateWins();
        Finish(c.winner, c.loserOff, c.loserAt);
        form->CkWinner();

        const int16_t blue = 4 + (c.winner == Blue ? c.points : 0);
        const int16_t red = 5 + (c.winner == Red ? c.points : 0);
        const QString context = QString::fromUtf8(c.result);
        EXPECT_TRUE(form->GameOver) << context.toStdString();
        EXPECT_EQ(form->BlueWins, blue) << context.toStdString();
        EXPECT_EQ(form->RedWins, red) << context.toStdString();
        // Stops the test here when no dialog came, because front() on an empty list is undefined.
        ASSERT_EQ(shown.size(), 1u) << context.toStdString();
        const ShownDialog& dialog = shown.front();
        EXPECT_EQ(dialog.Kind, QStringLiteral("Winner"));
        EXPECT_EQ(dialog.Salutation, QString::fromUtf8(c.salutation)) << context.toStdString();
        EXPECT_EQ(dialog.Text, context);
        EXPECT_EQ(dialog.TextColor, c.winner == Red ? ResultFuchsia : ResultBlue);
        EXPECT_EQ(dialog.Score, QStringLiteral("%1:%2").arg(blue).arg(red))
            << "the score is shown before the dialog";
        EXPECT_EQ(dialog.Caption, QStringLiteral("ZelvoTAVLA ") + form->ModeText);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ZelvoTAVLA ") + form->ModeText);
    }
}

TEST_F(WinnerTest, NoWinnerBeforeFifteenStonesAreOff) {
    Finish(Red, 0, 12);
    // Takes one stone back out of the finished position: 14 are off and the last stands on place
    // 1.
    Put(RedTray, Red, 14);
    Put(1, Red, 1);
    // Read after the stones are placed, so a difference below can only come from CkWinner.
    const QString caption = form->windowTitle();
    form->CkWinner();
    EXPECT_FALSE(form->GameOver);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(form->RedWins, 0);
    EXPECT_EQ(form->windowTitle(), caption);
}

TEST_F(WinnerTest, AScoreStopsAtTheLargestValueItsFieldHolds) {
    // 32766 + 3 is 32769, which would wrap to a negative number in a signed 16-bit field; the
    // score must stop at 32767 instead.
    form->RedWins = 32766;
    Finish(Red, 0, 6); // worth 3 points
    form->CkWinner();
    EXPECT_EQ(form->RedWins, 32767);
    EXPECT_EQ(form->RedWinsLbl->text(), QStringLiteral("32767"));
}

TEST_F(WinnerTest, AfterTheGameNothingMovesUntilANewGame) {
    form->ComputerMode = false;
    form->NewGame();
    form->BlueWins = 2;
    // Two stones off make this a 1-point win, which is why BlueWins goes from 2 to 3.
    Finish(Blue, 2, 8);
    form->CkWinner();
    form->SpeedButton2Click();
    form->Board->OnDblClick();
    EXPECT_EQ(form->MovesLeft, 0);
    EXPECT_TRUE(form->GameOver);

    form->NewGame();
    EXPECT_FALSE(form->GameOver);
    EXPECT_EQ(form->BlueWins, 3) << "the score survives a new game";
    // The same click now yields moves, which shows that the zero above came from the finished game
    // and not from a dead button.
    form->SpeedButton2Click();
    EXPECT_GT(form->MovesLeft, 0);
}

TEST_F(WinnerTest, ClearingTheScoreShowsZeroes) {
    // Nonzero scores first, so that the zeroes below are the work of the click.
    form->BlueWins = 9;
    form->RedWins = 11;
    form->UpdateWins();
    form->ClearBtn->click();
    EXPECT_EQ(form->BlueWins, 0);
    EXPECT_EQ(form->RedWins, 0);
    EXPECT_EQ(form->BlueWinsLbl->text(), QStringLiteral("0"));
    EXPECT_EQ(form->RedWinsLbl->text(), QStringLiteral("0"));
    EXPECT_EQ(form->ClearBtn->text(), QStringLiteral("Sil  "));
    EXPECT_EQ(form->ClearBtn->toolTip(), QStringLiteral("Skoru Sil "));
}
