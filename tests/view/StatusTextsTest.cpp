// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

using StatusTextsTest = FormFixture;

TEST_F(StatusTextsTest, CaptionNamesModeAndSideToMove) {
    struct Case {
        bool computerMode, blueTurn;
        const char* caption;
    };
    // The captions are compared whole, trailing spaces included. Red's text is the same in both
    // modes; only Blue's changes with the mode.
    const Case cases[] = {
        {true, false, "Zelvo TAVLA( Makinaya Karsi ) Sira Sende...   "},
        {true, true, "Zelvo TAVLA( Makinaya Karsi ) Makina Düsünüyor..."},
        {false, false, "Zelvo TAVLA( Iki Kisi  ) Sira Sende...   "},
        {false, true, "Zelvo TAVLA( Iki Kisi  ) Makina Oynuyor..."},
    };
    for (const Case& c : cases) {
        form->ComputerMode = c.computerMode;
        form->NewGame();
        // Set after NewGame, so that the case decides the side to move whatever the new game left
        // there.
        form->BlueTurn = c.blueTurn;
        form->UpdatePlayer();
        // The captions hold letters outside ASCII, so their bytes are read as UTF-8.
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.caption));
    }
}

TEST_F(StatusTextsTest, MovesLabelListsTheUnusedDice) {
    EXPECT_EQ(form->MovesLbl->text(), QString()) << "empty after a new game";

    SetDice({3, 5});
    form->UpdateMoves();
    // Each die is followed by a space, the last one too.
    EXPECT_EQ(form->MovesLbl->text(), QStringLiteral("3 5 "));

    form->Dice[1].Used = true;
    // Marking a die used doesn't lower MovesLeft, so the test keeps the two in step by hand.
    form->MovesLeft = 1;
    form->UpdateMoves();
    EXPECT_EQ(form->MovesLbl->text(), QStringLiteral("5 "));

    SetDice({4, 4, 4, 4});
    form->UpdateMoves();
    EXPECT_EQ(form->MovesLbl->text(), QStringLiteral("4 4 4 4 "));

    form->MovesLeft = 0; // dice still unused, but the side must roll
    form->UpdateMoves();
    EXPECT_EQ(form->MovesLbl->text(), QString());
}

TEST_F(StatusTextsTest, ScoreLabelsShowPlainDecimals) {
    EXPECT_EQ(form->BlueWinsLbl->text(), QStringLiteral("0"));
    EXPECT_EQ(form->RedWinsLbl->text(), QStringLiteral("0"));
    // Five digits would show up a thousands separator, and the negative score below checks the
    // sign.
    form->BlueWins = 32767;
    form->RedWins = -3;
    form->UpdateWins();
    EXPECT_EQ(form->BlueWinsLbl->text(), QStringLiteral("32767"));
    EXPECT_EQ(form->RedWinsLbl->text(), QStringLiteral("-3"));
}
