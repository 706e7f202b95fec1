// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RandomPlay.h"
#include "support/RandomPositions.h"

#include "platform/system/Random.h"
#include "platform/widgets/ModalBoxes.h"

#include <QDialog>
#include <QMessageBox>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace {

// Compared with the box's whole text, so it has to match the form's message exactly or the check
// below is skipped without notice.
const QString ComputerBlocked = QStringLiteral("Bilgisayar Oynayamiyo!");

// A main form with its dialogs answered at once. A "cannot play" message for the computer is
// checked on the spot: the computer must not give up dice it could still play.
class Table {
  public:
    // The runner keeps a pointer to this object, so a Table must stay where it was made.
    Table() {
        Platform::SetModalRunner([this](QDialog& dialog) {
            if (dialog.objectName() == QStringLiteral("Winner")) ++winnerDialogs;
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            // The legal moves are looked up while the message is being shown, when the dice are
            // still those the computer is giving up. After the turn has passed it would be too
            // late.
            if (box && box->text() == ComputerBlocked && !LegalMoves(game).empty())
                gaveUpPlayableDice = true;
            return int(QDialog::Accepted);
        });
        ShrinkBoard(game);
    }
    // Runs before the members are destroyed, so the runner is gone before the form it points to.
    ~Table() { Platform::SetModalRunner(nullptr); }

    TMainForm game;
    int winnerDialogs = 0;
    bool gaveUpPlayableDice = false;

    // Plays the computer's plans to the end by calling the timer's handler, checking each move
    // as it is applied and the board after it. Returns the first fault found, or "".
    std::string PlayComputerTurn() {
        for (int tick = 0; game.Timer1->isActive(); ++tick) {
            // Turns a playback without end into a failure instead of a test that hangs. Faults are
            // returned as text because gtest's ASSERT macros work only in functions that return
            // nothing.
            if (tick > 200) return "the playback does not end";
            // The plan is counted from 1 and holds up to four moves; checked before PlanCount is
            // used as an index below.
            if (game.PlanCount < 1 || game.PlanCount > 4)
                return "timer running with PlanCount " + std::to_string(game.PlanCount);
            // The step and the move are noted before the handler runs, because it changes them.
            // Step 2 is the one that applies the move, so legality is judged on the board just
            // before it.
            const bool applying = game.AnimStep == 2;
            const TMove M = game.Plan[game.PlanCount];
            if (applying && !IsLegal(game, M.From, M.To, M.Die))
                return "illegal planned move " + std::to_string(M.From) + " -> " +
                       std::to_string(M.To) + " with die " + std::to_string(M.Die);
            game.Timer1Timer();
            if (game.Highlight) return "Highlight left on";
            if (applying) {
                const std::string broken = BrokenInvariant(game);
                if (!broken.empty()) return broken;
            }
            if (gaveUpPlayableDice) return "the computer gave up dice it could play";
        }
        // A won game ends where it stands, so only a game still going on must have handed the turn
        // to Red with no dice left.
        if (!game.GameOver && (game.BlueTurn || game.ComputerPlaying || game.MovesLeft != 0))
            return "the computer's turn ended without passing the turn";
        return {};
    }
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// Whenever Blue can move, the planner stores a plan, and played out every move is legal when
// it is applied and the board stays sound, up to the turn passing or the game's end.
TEST(ComputerProperty, EveryPlanIsStoredAndLegalWhenPlayed) {
    Table table;
    TMainForm& game = table.game;
    // A fixed seed, so the position number in a failure message leads to the same position again.
    Dealer dealer(20261222);
    const int wanted = 100000 * TestScale();
    int positions = 0, skipped = 0, wins = 0;
    const auto start = std::chrono::steady_clock::now();
    while (positions < wanted) {
        // The round before may have ended in a win or stopped partway, so everything it could
        // leave behind is set again before a new position is dealt.
        game.Timer1->stop();
        game.GameOver = false;
        game.BlueTurn = true;
        game.ComputerPlaying = true;
        game.ComputerMode = true;
        game.FirstMove = false;
        RandomPosition(game, dealer);
        // Without a legal move there is nothing to plan. Such positions are left out of the count,
        // so the wanted number is reached with playable ones.
        if (LegalMoves(game).empty()) {
            ++skipped;
            continue;
        }
        ++positions;
        // Copies, taken before planning, to show that the planner puts back whatever it tries out
        // on the board and the dice.
        const TPoints board = game.Points;
        const TDice dice = game.Dice;
        const int16_t movesLeft = game.MovesLeft;
        game.Makine();
        // A running timer is the sign that a plan was stored.
        ASSERT_TRUE(game.Timer1->isActive()) << "no plan, position " << positions;
        ASSERT_TRUE(game.PlanCount >= 1 && game.PlanCount <= 4) << "position " << positions;
        ASSERT_TRUE(game.BlueTurn) << "position " << positions;
        // From one tray to the other, so stones already borne off are compared too.
        for (int16_t P = RedTray; P <= BlueTray; ++P)
            ASSERT_TRUE(game.Points[P].Color == board[P].Color &&
                        game.Points[P].Count == board[P].Count)
                << "planning changed place " << P << ", position " << positions;
        for (int i = 1; i <= 4; ++i)
            ASSERT_EQ(game.Dice[i].Used, dice[i].Used) << "planning used a die, " << positions;
        ASSERT_EQ(game.MovesLeft, movesLeft) << "position " << positions;
        const std::string fault = table.PlayComputerTurn();
        ASSERT_TRUE(fault.empty()) << fault << ", position " << positions;
        wins += game.GameOver ? 1 : 0;
    }
    const double seconds = SecondsSince(start);
    std::printf("[ figures  ] %d positions (%d without a move skipped, %d won) in %.2f s\n",
                positions, skipped, wins, seconds);
    RecordProperty("positions", positions);
}

// A random legal Red against the computer, through the real turn cycle, until someone wins.
TEST(ComputerProperty, WholeGamesAgainstTheComputerEndWithOneScoredWinner) {
    Table table;
    TMainForm& game = table.game;
    game.ComputerMode = true;
    // The dice and Red's choices have separate generators, each with a fixed seed, so whole games
    // repeat exactly.
    Platform::SeedRandom(8);
    std::mt19937 choose(88);
    const int games = 5000 * TestScale();
    long turns = 0;
    int computerWins = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int g = 0; g < games; ++g) {
        game.NewGame();
        // NewGame() keeps the score, so this game's gain is measured from here.
        const int16_t blueBefore = game.BlueWins, redBefore = game.RedWins;
        const int dialogsBefore = table.winnerDialogs;
        for (int turn = 0; !game.GameOver; ++turn, ++turns) {
            ASSERT_LT(turn, 2000) << "game " << g << " does not end";
            // Holds at the top of each round because PlayComputerTurn() below plays Blue's turn to
            // its end.
            ASSERT_FALSE(game.BlueTurn) << "game " << g;
            game.SpeedButton2Click();
            while (!game.BlueTurn && game.MovesLeft > 0 && !game.GameOver) {
                // With dice left and the turn still Red's, a move must exist; otherwise the form
                // should have passed the turn itself.
                ASSERT_FALSE(LegalMoves(game).empty()) << "Red left without a move, game " << g;
                PlayRandomMove(game, choose);
                const std::string broken = BrokenInvariant(game);
                ASSERT_TRUE(broken.empty()) << broken << ", game " << g;
            }
            // The timer may be idle here: Red may have just won, or the computer may have had no
            // move.
            if (game.Timer1->isActive()) {
                ASSERT_TRUE(game.ComputerPlaying);
                const int16_t diceLeft = game.MovesLeft;
                game.SpeedButton2Click(); // refused while the computer plays
                ASSERT_EQ(game.MovesLeft, diceLeft);
            }
            // Returns at once when the timer is idle, but still checks that the turn came back to
            // Red.
            const std::string fault = table.PlayComputerTurn();
            ASSERT_TRUE(fault.empty()) << fault << ", game " << g;
        }
        const bool redWon = game.Points[RedTray].Count == 15;
        const bool blueWon = game.Points[BlueTray].Count == 15;
        ASSERT_NE(redWon, blueWon) << "game " << g;
        computerWins += blueWon ? 1 : 0;
        // The loser's score must not change, as checked below, so the sum is the winner's gain of
        // one to three points.
        const int gained = (game.BlueWins - blueBefore) + (game.RedWins - redBefore);
        ASSERT_TRUE(gained >= 1 && gained <= 3) << "game " << g;
        ASSERT_EQ(redWon ? game.BlueWins : game.RedWins, redWon ? blueBefore : redBefore);
        ASSERT_EQ(table.winnerDialogs, dialogsBefore + 1) << "game " << g;
        ASSERT_FALSE(game.Timer1->isActive()) << "game " << g;
        // The scores are 16-bit and end at 32767. A game adds three at most, so clearing above
        // 30000 keeps them from overflowing, and the next game takes its starting scores
        // afterwards.
        if (game.RedWins > 30000 || game.BlueWins > 30000) game.ClearBtnClick();
    }
    const double seconds = SecondsSince(start);
    std::printf("[ figures  ] %d games (%ld turns), the computer won %d, random Red %d, %.2f s\n",
                games, turns, computerWins, games - computerWins, seconds);
    RecordProperty("games", games);
}
