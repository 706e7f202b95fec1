// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"
#include "support/RandomPlay.h"

#include "platform/system/Random.h"
#include "platform/widgets/ModalBoxes.h"

#include <QDialog>
#include <random>

// Both sides play random legal moves through the turn cycle until someone wins.
TEST(RandomGames, StonesAreKeptAndEveryGameEndsWithOneScoredWinner) {
    // Plays 10000 two-player games on one form, with fixed seeds for the dice and for the choice
    // of moves so that a failure can be repeated. The board is checked after each move; after each
    // game the trays, the points and the number of winner boxes must agree on a single winner.
    int winnerDialogs = 0;
    // Answers each box at once, so a win does not wait for a player, and counts only the winner's.
    Platform::SetModalRunner([&](QDialog& dialog) {
        if (dialog.objectName() == QStringLiteral("Winner")) ++winnerDialogs;
        return int(QDialog::Accepted);
    });
    TMainForm game;
    ShrinkBoard(game);
    game.ComputerMode = false;
    Platform::SeedRandom(20261222);
    std::mt19937 choose(42);

    constexpr int Games = 10000;
    for (int g = 0; g < Games; ++g) {
        game.NewGame();
        const int16_t blueBefore = game.BlueWins, redBefore = game.RedWins;
        const int dialogsBefore = winnerDialogs;
        for (int turn = 0; !game.GameOver; ++turn) {
            ASSERT_LT(turn, 5000) << "game " << g << " does not end";
            game.SpeedButton2Click();
            // A roll that leaves no moves skips this loop, and the next turn rolls again.
            while (game.MovesLeft > 0 && !game.GameOver) {
                ASSERT_FALSE(LegalMoves(game).empty())
                    << "CanMove left a turn without a move, game " << g;
                PlayRandomMove(game, choose);
                const std::string broken = BrokenInvariant(game);
                ASSERT_TRUE(broken.empty()) << broken << ", game " << g;
            }
        }
        const bool redWon = game.Points[RedTray].Count == 15;
        const bool blueWon = game.Points[BlueTray].Count == 15;
        ASSERT_NE(redWon, blueWon) << "game " << g;
        const int gained = (game.BlueWins - blueBefore) + (game.RedWins - redBefore);
        ASSERT_TRUE(gained >= 1 && gained <= 3) << "game " << g;
        // The loser's points must not have changed, so the whole gain of one to three is the
        // winner's.
        ASSERT_EQ(redWon ? game.BlueWins : game.RedWins, redWon ? blueBefore : redBefore);
        ASSERT_EQ(winnerDialogs, dialogsBefore + 1);
        // The scores are compared through int16_t copies, which end at 32767, so they are cleared
        // well before that, after this game's checks.
        if (game.RedWins > 30000 || game.BlueWins > 30000) game.ClearBtnClick();
    }
    Platform::SetModalRunner(nullptr);
}
