// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Windlg.h"
#include "platform/files/BackgroundFile.h"
#include "platform/system/Random.h"
#include "support/Moves.h"
#include "support/RandomPlay.h"
#include "support/SettingsFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Reached = std::function<bool(const TMainForm&)>;

// What a player sees of a game: the board, the caption and the dice still to play.
struct Seen {
    QImage board;
    QString caption;
    QString dice;
    TGameInProgress game;
};

Seen SeenOn(const TMainForm& form) {
    return {form.Board->Picture.copy(), form.windowTitle(), form.MovesLbl->text(),
            form.GameInProgress()};
}

// One step of a game as the window plays it: a tick of the computer's playback, a roll, or a
// stone picked up and put down by a player.
void Step(TMainForm& form, std::mt19937& choose) {
    if (form.ComputerPlaying) {
        form.Timer1Timer();
    } else if (form.MovesLeft == 0) {
        form.SpeedButton2Click();
    } else {
        const std::vector<SingleMove> moves = MovesTheMouseTakes(form);
        ASSERT_FALSE(moves.empty());
        const SingleMove m = moves[choose() % moves.size()];
        ASSERT_EQ(form.PickUpTopStone(m.from), TMainForm::TPickUp::Lifted);
        form.PutDownOn(m.to);
        form.BoardEndDrag();
    }
}

// Plays a seeded game until the state is reached; what the player saw then, or, on the
// computer's turn, what the window showed when that turn began.
struct Played {
    bool reached = false;
    Seen seen;
};

Played PlayUntil(TMainForm& form, bool computerMode, uint32_t seed, const Reached& reached) {
    form.ComputerMode = computerMode;
    form.NewGame();
    Platform::SeedRandom(seed);
    std::mt19937 choose(seed);
    Played played;
    Seen turnStart;
    for (int step = 0; step < 20000; ++step) {
        if (form.GameOver) form.NewGame(); // a game ended before the state: the next one
        const bool computerBefore = form.ComputerPlaying;
        const bool firstMoveBefore = form.FirstMove;
        Step(form, choose);
        if (form.ComputerPlaying && !computerBefore) {
            turnStart = SeenOn(form);
            turnStart.game.FirstMove = firstMoveBefore; // as it was before the computer planned
        }
        if (reached(form)) return {true, form.ComputerPlaying ? turnStart : SeenOn(form)};
    }
    return played;
}

bool HumanToPlay(const TMainForm& form) {
    return !form.ComputerPlaying && form.MovesLeft > 0;
}

struct State {
    const char* name;
    bool computerMode;
    Reached reached;
};

const State States[] = {
    {"before the roll", false,
     [](const TMainForm& f) { return f.BlueTurn && f.MovesLeft == 0 && !f.GameOver; }},
    {"one die used", true,
     [](const TMainForm& f) {
         return HumanToPlay(f) && f.MovesLeft == 1 && f.Dice[1].Value != f.Dice[2].Value;
     }},
    {"a double with three dice used", true,
     [](const TMainForm& f) {
         return HumanToPlay(f) && f.MovesLeft == 1 && f.Dice[1].Value == f.Dice[2].Value;
     }},
    {"a stone on the bar", true,
     [](const TMainForm& f) { return HumanToPlay(f) && f.Points[RedBar].Count > 0; }},
    {"bearing off", true,
     [](const TMainForm& f) {
         return HumanToPlay(f) && f.Points[RedTray].Count > 0 && f.Points[RedTray].Count < 15;
     }},
    {"the computer's turn in the middle of its playback", true,
     [](const TMainForm& f) { return f.ComputerPlaying && f.AnimStep == 1 && f.PlanCount > 0; }},
    {"a human Blue's turn in the two-player mode", false,
     [](const TMainForm& f) { return f.BlueTurn && HumanToPlay(f) && !f.ComputerMode; }},
};

} // namespace

class KeptGameTest : public SettingsFixture {
  protected:
    QString GameFile() const { return folder.filePath(QStringLiteral("zelvotavla.game")); }

    // The game as the next start shows it, before its turn goes on; its file stays, so that a
    // kill at once brings it back again.
    void ExpectShown(const Seen& expected, const char* name, const QString& file = {}) {
        Start();
        const Seen shown = SeenOn(*form);
        EXPECT_TRUE(shown.game == expected.game) << name;
        EXPECT_EQ(shown.board, expected.board) << name;
        EXPECT_EQ(shown.caption, expected.caption) << name;
        EXPECT_EQ(shown.dice, expected.dice) << name;
        form->GameFile->Flush();
        const QString kept = file.isEmpty() ? GameFile() : file;
        EXPECT_TRUE(ReadGameInProgress(ReadFile(kept).toStdString()).Game == expected.game)
            << name << ": the file of the game taken up";
    }

    // Ends the run with the program's own end (as after SIGTERM or a logout) or with SIGKILL
    // once the game is on the disk.
    Seen PlayAndEnd(const State& state, uint32_t seed, bool kill) {
        if (!kill) {
            Start();
            const Played played = PlayUntil(*form, state.computerMode, seed, state.reached);
            EXPECT_TRUE(played.reached) << state.name;
            Stop();
            return played.seen;
        }
        const pid_t child = fork();
        if (child == 0) {
            Start();
            const Played played = PlayUntil(*form, state.computerMode, seed, state.reached);
            form->GameFile->Flush();
            if (played.reached) ::kill(getpid(), SIGKILL);
            _exit(3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << state.name;
        return {};
    }
};

// Each state comes back as the player left it, whether the program ended by itself or was
// killed after the write; the computer's turn comes back at its start and plays the same.
TEST_F(KeptGameTest, EveryStateComesBackAfterAnEndOrAKill) {
    for (const State& state : States) {
        const uint32_t seed = 7;
        const Seen expected = PlayAndEnd(state, seed, false);
        ExpectShown(expected, state.name);
        Stop();
        QFile::remove(GameFile());
        PlayAndEnd(state, seed, true);
        ExpectShown(expected, state.name);
        Stop();
        QFile::remove(GameFile());
    }
}

// A kill at any moment between the last stone of a turn and the change of turn brings back
// the turn before that stone or the next turn, never the same side again with nothing to play.
TEST_F(KeptGameTest, AKillAfterTheLastStoneOfATurnBringsBackTheTurnBeforeOrAfter) {
    const Reached lastStone = [](const TMainForm& f) {
        return HumanToPlay(f) && f.MovesLeft == 1 && !MovesTheMouseTakes(f).empty();
    };
    const int kills = 20 * TestScale();
    for (const bool computerMode : {true, false}) {
        const uint32_t seed = computerMode ? 21 : 22;
        const auto playLastStone = [&](TMainForm& f) {
            EXPECT_TRUE(PlayUntil(f, computerMode, seed, lastStone).reached);
            f.GameFile->Flush();
            const TGameInProgress before = f.GameInProgress();
            const SingleMove m = MovesTheMouseTakes(f).front();
            const bool firstMove = f.FirstMove;
            EXPECT_EQ(f.PickUpTopStone(m.from), TMainForm::TPickUp::Lifted);
            f.PutDownOn(m.to);
            TGameInProgress after = f.GameInProgress();
            if (f.ComputerPlaying) after.FirstMove = firstMove; // kept as its turn began
            return std::pair{before, after};
        };
        Start();
        const auto [before, after] = playLastStone(*form);
        ASSERT_FALSE(form->GameOver);
        ASSERT_NE(before.BlueTurn, after.BlueTurn);
        Stop();
        QFile::remove(GameFile());

        std::mt19937 delays(seed);
        int sawBefore = 0, sawAfter = 0;
        for (int k = 0; k < kills; ++k) {
            const auto delay = std::chrono::microseconds(delays() % 3000);
            const pid_t child = fork();
            if (child == 0) {
                Start();
                playLastStone(*form);
                const auto end = std::chrono::steady_clock::now() + delay;
                while (std::chrono::steady_clock::now() < end) {
                }
                ::kill(getpid(), SIGKILL);
                _exit(3);
            }
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << status;
            Start();
            const TGameInProgress back = form->GameInProgress();
            sawBefore += back == before;
            sawAfter += back == after;
            EXPECT_TRUE(back == before || back == after)
                << (computerMode ? "computer" : "two players") << ", kill after " << delay.count()
                << " us: " << GameInProgressText(back);
            Stop();
            QFile::remove(GameFile());
        }
        std::printf("%s: %d kills, the turn before the stone %d, the next turn %d\n",
                    computerMode ? "against the computer" : "two players", kills, sawBefore,
                    sawAfter);
    }
}

// The computer, brought back in its turn, plays the moves it played the first time.
TEST_F(KeptGameTest, TheComputerPlaysItsTurnAgainAsBefore) {
    const State& state = States[5];
    Start();
    ASSERT_TRUE(PlayUntil(*form, true, 11, state.reached).reached);
    while (form->ComputerPlaying) form->Timer1Timer();
    const TGameInProgress afterTurn = form->GameInProgress();
    Stop();
    QFile::remove(GameFile());

    Start();
    ASSERT_TRUE(PlayUntil(*form, true, 11, state.reached).reached);
    Stop();
    Start();
    ASSERT_TRUE(form->ComputerPlaying);
    EXPECT_FALSE(form->Timer1->isActive()) << "nothing moves before the window is up";
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->Timer1->isActive()) << "the computer plays on once it is";
    while (form->ComputerPlaying) form->Timer1Timer();
    EXPECT_TRUE(form->GameInProgress() == afterTurn);
}

// Where the settings go to the per-user folder, which the first run's end makes, the game is
// kept from the first roll on in the per-user state folder, made private.
TEST_F(KeptGameTest, TheGameIsKeptInAPerUserStateFolderNotMadeYet) {
    UseCandidates(folder.filePath(QStringLiteral("no such folder/zelvotavla.INI")), UserFolder(),
                  StateFolder() + QStringLiteral("/ZelvoTavla"));
    Start();
    ASSERT_FALSE(QFile::exists(StateFolder()));
    ASSERT_TRUE(
        PlayUntil(*form, true, 5, [](const TMainForm& f) { return HumanToPlay(f); }).reached);
    form->GameFile->Flush();
    EXPECT_EQ(ReadFile(StateFolder() + QStringLiteral("/ZelvoTavla/zelvotavla.game")).toStdString(),
              GameInProgressText(form->GameInProgress()));
    EXPECT_FALSE(QFile::exists(UserFolder() + QStringLiteral("/zelvotavla.game")));
    for (const QString& made : {StateFolder(), StateFolder() + QStringLiteral("/ZelvoTavla")}) {
        struct stat node {};
        ASSERT_EQ(stat(QFile::encodeName(made).constData(), &node), 0);
        EXPECT_EQ(node.st_mode & 07777, 0700u) << made.toStdString();
    }
}

// A game an earlier version kept in the configuration folder comes back from there once and
// is then kept in the state folder only; one already in the state folder wins.
TEST_F(KeptGameTest, AGameInTheOldPlaceMovesToTheStateFolderOnce) {
    UseCandidates(folder.filePath(QStringLiteral("no such folder/zelvotavla.INI")), UserFolder(),
                  StateFolder());
    const Reached rolled = [](const TMainForm& f) { return HumanToPlay(f); };
    Start();
    ASSERT_TRUE(PlayUntil(*form, true, 5, rolled).reached);
    const Seen expected = SeenOn(*form);
    Stop();
    const QString oldFile = UserFolder() + QStringLiteral("/zelvotavla.game");
    const QString newFile = StateFolder() + QStringLiteral("/zelvotavla.game");
    QDir().mkpath(UserFolder());
    ASSERT_TRUE(QFile::rename(newFile, oldFile));

    ExpectShown(expected, "taken over", newFile);
    Stop();
    EXPECT_FALSE(QFile::exists(oldFile));
    EXPECT_EQ(ReadFile(newFile).toStdString(), GameInProgressText(expected.game));

    WriteFile(oldFile, "an older game, never to be read\n");
    ExpectShown(expected, "the state folder's own", newFile);
    Stop();
    EXPECT_TRUE(QFile::exists(oldFile)) << "left where it was";
}

// A build made for installing never writes beside itself, even where it could: the settings
// and the game live in the per-user places only, and a file beside the program seeds nothing.
TEST_F(KeptGameTest, AnInstalledBuildKeepsNothingBesideItself) {
    UseCandidates(Beside(), UserFolder(), StateFolder());
    WriteFile(Beside(), "[Options]\nComputer Mode=0\n");
    const TSettingsFile installed = ChooseSettingsFile(true);
    EXPECT_EQ(installed.Path, QFile::encodeName(UserFile()));
    EXPECT_TRUE(installed.StartFrom.isEmpty());
    const TGamePlace game = GamePlace(installed.Path);
    EXPECT_EQ(game.Folder, QFile::encodeName(StateFolder()));
    EXPECT_EQ(game.OldFolder, QFile::encodeName(UserFolder()));

    const TSettingsFile fromBuild = ChooseSettingsFile(false);
    EXPECT_EQ(fromBuild.Path, QFile::encodeName(Beside()));
    EXPECT_EQ(GamePlace(fromBuild.Path).Folder, QFile::encodeName(folder.path()));
    EXPECT_TRUE(GamePlace(fromBuild.Path).OldFolder.isEmpty());
}

// Two copies of the game at once keep their games in one file: the last to write wins, and a
// copy forgets only the game it kept last (or took up at its start), so the one that starts a
// new game does not take the other's game with it.
TEST_F(KeptGameTest, OfTwoCopiesTheLastToWriteWinsAndEachForgetsOnlyItsOwn) {
    const Reached rolled = [](const TMainForm& f) { return HumanToPlay(f); };
    const auto written = [&] { return ReadFile(GameFile()).toStdString(); };
    Start();
    auto second = std::make_unique<TMainForm>();
    ASSERT_TRUE(PlayUntil(*form, true, 5, rolled).reached);
    form->GameFile->Flush();
    ASSERT_TRUE(PlayUntil(*second, false, 9, rolled).reached);
    second->GameFile->Flush();
    EXPECT_EQ(written(), GameInProgressText(second->GameInProgress()));
    form->KeepGame();
    form->GameFile->Flush();
    const std::string firstCopys = GameInProgressText(form->GameInProgress());
    EXPECT_EQ(written(), firstCopys);

    second->NewBtnClick();
    second->GameFile->Flush();
    EXPECT_EQ(written(), firstCopys) << "the other copy's game stays";
    form->NewBtnClick();
    form->GameFile->Flush();
    EXPECT_FALSE(QFile::exists(GameFile())) << "this copy's own game goes";
    second.reset();
    Stop();

    // A game taken up at the start is this copy's to forget.
    Start();
    ASSERT_TRUE(PlayUntil(*form, true, 5, rolled).reached);
    Stop();
    ASSERT_TRUE(QFile::exists(GameFile()));
    Start();
    form->NewBtnClick();
    form->GameFile->Flush();
    EXPECT_FALSE(QFile::exists(GameFile()));
}

// A damaged, truncated, older or foreign file gives a new game and is kept beside, once.
TEST_F(KeptGameTest, ADamagedFileGivesANewGameAndIsSetAside) {
    Start();
    ASSERT_TRUE(
        PlayUntil(*form, true, 5, [](const TMainForm& f) { return HumanToPlay(f); }).reached);
    Stop();
    const QByteArray good = ReadFile(GameFile());
    ASSERT_TRUE(good.startsWith("ZelvoTavla game in progress, version 1\n"));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", good.left(good.size() / 2)},
        {"an older version", QByteArray(good).replace("version 1", "version 0")},
        {"a settings file", "[Options]\nComputer Mode=1\n"},
        {"bytes of no text", QByteArray("\x00\xff\xfe\x01garbage", 12)},
        {"a stone lost", QByteArray(good).replace("place 6 red 5", "place 6 red 4")},
    };
    // Each file set aside gets a name of its own: the copies set aside before stay.
    const auto copy = [&](int n) {
        return GameFile() + (n == 0 ? QStringLiteral(".bak") : QStringLiteral(".bak%1").arg(n));
    };
    int n = 0;
    for (const auto& c : cases) {
        WriteFile(GameFile(), c.bytes);
        testing::internal::CaptureStderr();
        Start();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(form->MovesLeft, 0) << c.name;
        EXPECT_EQ(form->Points[24].Count, 2) << c.name << ": the opening position";
        EXPECT_FALSE(form->BlueTurn) << c.name;
        EXPECT_EQ(ReadFile(copy(n++)), c.bytes) << c.name;
        EXPECT_FALSE(QFile::exists(GameFile())) << c.name;
        EXPECT_NE(errors.find("was not taken up"), std::string::npos) << c.name << errors;
        Stop();
    }
    for (int i = 0; i < n; ++i) EXPECT_EQ(ReadFile(copy(i)), cases[i].bytes) << cases[i].name;

    // Ten copies, and no more: the eleventh damaged file is named and left where it is.
    for (int i = n; i < 10; ++i) WriteFile(copy(i), "an older copy");
    WriteFile(GameFile(), "damaged once more");
    testing::internal::CaptureStderr();
    Start();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadFile(GameFile()), "damaged once more");
    EXPECT_FALSE(QFile::exists(copy(10)));
    EXPECT_EQ(ReadFile(copy(0)), cases[0].bytes);
    EXPECT_NE(errors.find("File exists"), std::string::npos) << errors;
}

// The points of a win are on the disk, and its game gone, by the time the end-of-game box
// opens: a kill while it is open loses nothing.
TEST_F(KeptGameTest, AWinIsOnTheDiskWhenItsBoxOpens) {
    for (const bool computerMode : {true, false}) {
        QString settingsThen;
        bool gameFileThen = true;
        Start();
        form->RedWins = 4;
        form->BlueWins = 7;
        Platform::SetModalRunner([&](QDialog& dialog) {
            if (qobject_cast<TWinner*>(&dialog)) {
                settingsThen = QString::fromUtf8(ReadFile(Beside()));
                gameFileThen = QFile::exists(GameFile());
            }
            return int(QDialog::Accepted);
        });
        form->ComputerMode = computerMode;
        form->NewGame();
        std::mt19937 choose(3);
        for (int step = 0; step < 20000 && !form->GameOver; ++step) Step(*form, choose);
        ASSERT_TRUE(form->GameOver);
        EXPECT_FALSE(gameFileThen);
        EXPECT_TRUE(settingsThen.contains(QStringLiteral("Red=%1").arg(form->RedWins)))
            << settingsThen.toStdString();
        EXPECT_TRUE(settingsThen.contains(QStringLiteral("Blue=%1").arg(form->BlueWins)))
            << settingsThen.toStdString();
        EXPECT_GT(form->RedWins + form->BlueWins, 11);
        Stop();
    }
}

// Leaving through the closing question, a new game and a won game keep nothing.
TEST_F(KeptGameTest, NothingIsKeptWhenThePlayerLeavesOrTheGameEnds) {
    const Reached rolled = [](const TMainForm& f) { return HumanToPlay(f); };
    const struct {
        const char* name;
        std::function<void(TMainForm&)> end;
    } cases[] = {
        {"the closing question answered Yes",
         [](TMainForm& f) {
             Platform::SetModalRunner([](QDialog& dialog) {
                 if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                     if (box->defaultButton()) box->defaultButton()->click();
                 return int(QDialog::Accepted);
             });
             f.close();
         }},
        {"a new game", [](TMainForm& f) { f.NewBtnClick(); }},
        {"a won game",
         [](TMainForm& f) {
             std::mt19937 choose(3);
             for (int step = 0; step < 5000 && !f.GameOver; ++step) Step(f, choose);
             EXPECT_TRUE(f.GameOver);
         }},
    };
    for (const auto& c : cases) {
        Start();
        ASSERT_TRUE(PlayUntil(*form, true, 5, rolled).reached) << c.name;
        form->GameFile->Flush();
        ASSERT_TRUE(QFile::exists(GameFile())) << c.name;
        c.end(*form);
        Stop();
        EXPECT_FALSE(QFile::exists(GameFile())) << c.name;
        Start();
        EXPECT_EQ(form->windowTitle(),
                  QStringLiteral("Zelvo TAVLA( Makinaya Karsi ) Sira Sende...   "))
            << c.name;
        EXPECT_EQ(form->MovesLeft, 0) << c.name;
        EXPECT_EQ(form->Points[24].Count, 2) << c.name << ": the opening position";
        Stop();
    }
}
