// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameInProgress.h"
#include "support/Positions.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace {

// Checks that a game in progress, written by GameInProgressText and read by ReadGameInProgress,
// comes back equal, that the text has exactly the expected words, and that a text breaking a rule
// gives a reason and no game. Game builds a position from the stacks and dice it is given, while
// OpeningGame uses the opening stones. The tests of refusal start from one readable text and
// mostly use WithLine to damage it, a line at a time.
TGameInProgress Game(std::initializer_list<Stones> stacks, std::initializer_list<TDie> dice,
                     int16_t movesLeft, bool blueTurn = false, bool computerMode = true) {
    TGameInProgress game;
    game.ComputerMode = computerMode;
    game.BlueTurn = blueTurn;
    game.MovesLeft = movesLeft;
    int i = 1;
    // The dice go in from slot 1, so {{6, true}, {3, false}} puts a used six in Dice[1] and a free
    // three in Dice[2].
    for (const TDie& die : dice) game.Dice[i++] = die;
    for (const Stones& s : stacks) game.Points[s.place] = {s.color, s.count};
    return game;
}

// Game is called with no stacks, so it sets only the dice and the flags; the opening stones are
// then laid on the board it returns.
TGameInProgress OpeningGame(std::initializer_list<TDie> dice, int16_t movesLeft,
                            bool blueTurn = false, bool computerMode = true) {
    TGameInProgress game = Game({}, dice, movesLeft, blueTurn, computerMode);
    for (const Stones& s : NewGameStacks) game.Points[s.place] = {s.color, s.count};
    return game;
}

// Replaces the first line that starts with `start` by `line` (nothing: the line goes).
std::string WithLine(std::string text, const std::string& start, const std::string& line) {
    // The first match counts, so "die 0" changes the third die of the text below and leaves the
    // fourth as it was.
    const size_t at = text.find(start);
    if (at == std::string::npos) return "<no line " + start + ">";
    const size_t end = text.find('\n', at);
    // The line goes together with its newline, so an empty replacement leaves no blank line
    // behind. A replacement may hold a newline itself and so put two lines in place of one.
    text.replace(at, end - at + 1, line.empty() ? "" : line + "\n");
    return text;
}

} // namespace

// The states a game passes through, each written and read back as it was.
TEST(GameInProgressTest, EveryKindOfStateComesBackAsItWasWritten) {
    struct Case {
        const char* name;
        TGameInProgress game;
        // Turned round into FirstMove below: a case that says nothing here is written with
        // FirstMove false.
        bool computerHasPlayed = true;
    };
    // Moves left match the free dice, as with a used six and a free three for one move, except in
    // the last case, where Red has no move left with four sixes free. In the hand-built positions
    // each side has 15 stones, counting bar and tray: Red's 1+4+3+5+2 with a stone on the bar, or
    // 9+4+2 when bearing off.
    const Case cases[] = {
        {"before the first roll", OpeningGame({{0, true}, {0, true}, {0, true}, {0, true}}, 0),
         false},
        {"one die used", OpeningGame({{6, true}, {3, false}, {0, true}, {0, true}}, 1)},
        {"a double with three dice used",
         OpeningGame({{4, true}, {4, true}, {4, true}, {4, false}}, 1)},
        {"a stone on the bar", Game({{RedBar, Red, 1},
                                     {6, Red, 4},
                                     {8, Red, 3},
                                     {13, Red, 5},
                                     {24, Red, 2},
                                     {1, Blue, 2},
                                     {12, Blue, 5},
                                     {17, Blue, 3},
                                     {19, Blue, 5}},
                                    {{5, false}, {2, false}, {1, true}, {1, true}}, 2)},
        {"bearing off",
         Game({{RedTray, Red, 9}, {2, Red, 4}, {5, Red, 2}, {BlueTray, Blue, 12}, {24, Blue, 3}},
              {{6, true}, {1, false}, {3, true}, {3, true}}, 1)},
        {"the computer's first turn, rolled",
         OpeningGame({{3, false}, {1, false}, {2, true}, {2, true}}, 2, true), false},
        {"a human Blue in the two-player mode",
         OpeningGame({{2, false}, {6, false}, {0, true}, {0, true}}, 2, true, false)},
        {"moves refused, the dice still free",
         OpeningGame({{6, false}, {6, false}, {6, false}, {6, false}}, 0)},
    };
    for (const Case& c : cases) {
        TGameInProgress game = c.game;
        game.FirstMove = !c.computerHasPlayed;
        const TGameInProgressRead read = ReadGameInProgress(GameInProgressText(game));
        // An assertion that stops the test, because the next line dereferences the optional game.
        ASSERT_TRUE(read.Game.has_value()) << c.name << ": " << read.Problem;
        EXPECT_TRUE(*read.Game == game) << c.name;
    }
}

// The file outlives the program that wrote it: its words stay as they are.
TEST(GameInProgressTest, TheTextIsTheDocumentedOne) {
    // The stacks are given out of order on purpose of the check: the text must list them by place,
    // from Red's tray at -1 to Red's bar at 25. FirstMove is not set here, so "first-move yes" is
    // its default.
    const TGameInProgress game = Game(
        {{RedTray, Red, 3}, {RedBar, Red, 1}, {6, Red, 11}, {BlueBar, Blue, 2}, {19, Blue, 13}},
        {{5, true}, {2, false}, {0, true}, {0, true}}, 1, false, false);
    EXPECT_EQ(GameInProgressText(game), "ZelvoTavla game in progress, version 1\n"
                                        "mode two-players\n"
                                        "turn red\n"
                                        "first-move yes\n"
                                        "moves-left 1\n"
                                        "die 5 used\n"
                                        "die 2 free\n"
                                        "die 0 used\n"
                                        "die 0 used\n"
                                        "place -1 red 3\n"
                                        "place 0 blue 2\n"
                                        "place 6 red 11\n"
                                        "place 19 blue 13\n"
                                        "place 25 red 1\n");
}

// Damaged, truncated, older, foreign or impossible: no game, and a reason.
TEST(GameInProgressTest, AFileThatBreaksARuleGivesNoGame) {
    // One die is free and one move is left, with Red to play against the computer and FirstMove at
    // its default of true, which the cases about the computer's first move need.
    const std::string good =
        GameInProgressText(OpeningGame({{6, true}, {3, false}, {0, true}, {0, true}}, 1));
    // The undamaged text must be readable, or the refusals below would prove nothing about the
    // damage.
    ASSERT_TRUE(ReadGameInProgress(good).Game.has_value());
    // Several cases keep the stone counts right so that another rule has to refuse them. "place 6
    // red 3" in place of the line for 8 still gives Red 15 stones but names place 6 twice, and two
    // red stones moved from 24 to 27 are lost from neither count. Where a Red stack stands on
    // place 1, Blue's pair moves to 2 and the line for 24 goes, which again leaves 15 each.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut in the middle of a line", good.substr(0, good.size() - 4)},
        {"cut after a whole line", good.substr(0, good.find("place 24"))},
        {"an older version",
         WithLine(good, "ZelvoTavla", "ZelvoTavla game in progress, version 0")},
        {"a settings file", "[Options]\nComputer Mode=1\nSpeed=1450\n"},
        {"Windows line ends", WithLine(good, "mode", "mode computer\r")},
        {"an unknown mode", WithLine(good, "mode", "mode three-players")},
        {"a word too many", WithLine(good, "turn", "turn red now")},
        {"moves left unlike the dice", WithLine(good, "moves-left", "moves-left 2")},
        {"moves left out of range", WithLine(good, "moves-left", "moves-left 5")},
        {"a die of seven", WithLine(good, "die 3", "die 7 free")},
        {"a die to play never rolled", WithLine(good, "die 3", "die 0 free")},
        {"a third die free without a double", WithLine(good, "die 0", "die 3 free")},
        {"a signed number", WithLine(good, "moves-left", "moves-left +1")},
        {"a stone too few", WithLine(good, "place 6", "place 6 red 4")},
        {"a stone too many", WithLine(good, "place 12", "place 12 blue 6")},
        {"red on Blue's bar", WithLine(good, "place 1 ", "place 0 red 2\nplace 1 blue 2")},
        {"stones on the strip between the halves", WithLine(good, "place 24", "place 27 red 2")},
        {"a place twice", WithLine(good, "place 8", "place 6 red 3")},
        {"places out of order", WithLine(good, "place 1 ", "") + "place 1 blue 2\n"},
        {"an empty place written", WithLine(good, "place 24", "place 24 red 0")},
        {"an unknown colour", WithLine(good, "place 24", "place 24 green 2")},
        {"the computer's turn before its roll",
         GameInProgressText(OpeningGame({{6, true}, {3, true}, {0, true}, {0, true}}, 0, true))},
        {"the computer's first move with Blue's stones on its bar",
         WithLine(good, "place 1 ", "place 0 blue 2")},
        {"the computer's first move with a Red stone where Blue's should be",
         WithLine(WithLine(good, "place 1 ", "place 1 red 2\nplace 2 blue 2"), "place 24", "")},
        {"a game already won",
         GameInProgressText(Game({{RedTray, Red, 15}, {19, Blue, 15}},
                                 {{6, true}, {1, true}, {0, true}, {0, true}}, 0))},
    };
    for (const auto& c : cases) {
        const TGameInProgressRead read = ReadGameInProgress(c.text);
        // Expectations that do not stop the test, so one text wrongly accepted does not hide the
        // cases after it.
        EXPECT_FALSE(read.Game.has_value()) << c.name;
        EXPECT_FALSE(read.Problem.empty()) << c.name;
    }
}
