// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "platform/IniFile.h"
#include "platform/ModalBoxes.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

const QByteArray OldFile = "[Options]\nComputer Mode=0\nSpeed=700\n[Wins]\nBlue=1\nRed=2\n";
// The two sets of values settings_saver writes in turn.
const QByteArray SavedFirst = "[Options]\nComputer Mode=1\nSpeed=1450\n[Wins]\nBlue=3\nRed=5\n";
const QByteArray SavedSecond =
    "[Options]\nComputer Mode=0\nSpeed=1999\n[Wins]\nBlue=12345\nRed=-7\n";

class SaveFaultsTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = Platform::SetSettingsCandidates({Settings(), folder.filePath("config")});
        Platform::SetModalRunner([this](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) messages << box->text();
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override {
        Platform::SetModalRunner(nullptr);
        Platform::SetSettingsCandidates(previous);
    }
    QString Settings() const { return folder.filePath(QStringLiteral("zelvotavla.INI")); }
    QStringList Files() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir folder;
    Platform::TSettingsCandidates previous;
    QStringList messages;
};

// The write of the new file stops after a given number of bytes, as on a disk that fills up:
// before the first byte, after one, half way, one byte short.
TEST_F(SaveFaultsTest, AWriteCutShortAnywhereLeavesTheOldFileWhole) {
    const qint64 newSize = SavedFirst.size();
    for (const rlim_t cut : {rlim_t(0), rlim_t(1), rlim_t(newSize / 2), rlim_t(newSize - 1)}) {
        SCOPED_TRACE("write cut after " + std::to_string(cut) + " bytes");
        messages.clear();
        WriteFile(Settings(), OldFile);
        auto form = std::make_unique<TMainForm>();
        form->ComputerMode = true;
        form->ScrollBar1->setValue(1450);
        form->BlueWins = 3;
        form->RedWins = 5;

        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = cut;
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limited);
        testing::internal::CaptureStderr();
        form->WriteSettings();
        testing::internal::GetCapturedStderr();
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(ReadFile(Settings()), OldFile);
        EXPECT_EQ(Files(), QStringList{QStringLiteral("zelvotavla.INI")}) << "no half file left";
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Ayarlar Kaydedilemedi!")));

        // Without the fault the same save goes through whole.
        form.reset();
        EXPECT_EQ(ReadFile(Settings()), SavedFirst);
    }
}

// A game killed again and again while it saves: after every kill the file is the old one or
// one of the two new ones, byte for byte; never a mix, never empty, never missing.
TEST_F(SaveFaultsTest, AGameKilledWhileSavingLeavesOneWholeFile) {
    WriteFile(Settings(), OldFile);
    const std::string path = Settings().toStdString();
    std::mt19937 random(20261222);
    std::map<std::string, int> outcomes;
    constexpr int Kills = 60;
    for (int round = 0; round < Kills; ++round) {
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const char* argv[] = {SETTINGS_SAVER, path.c_str(), nullptr};
        pid_t saver = 0;
        ASSERT_EQ(posix_spawn(&saver, SETTINGS_SAVER, &actions, nullptr, const_cast<char**>(argv),
                              environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        char ready[6] = {};
        const bool started = read(out[0], ready, sizeof ready) == sizeof ready;
        close(out[0]);
        // From here on the saver does nothing but save; the kill lands inside some save, now
        // and then inside the first one.
        const unsigned wait = round % 4 == 0 ? random() % 150 : random() % 20000;
        std::this_thread::sleep_for(std::chrono::microseconds(wait));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(started) << "the saver did not start";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself";

        const QByteArray now = ReadFile(Settings());
        const char* outcome = now == OldFile       ? "old"
                              : now == SavedFirst  ? "first"
                              : now == SavedSecond ? "second"
                                                   : nullptr;
        ASSERT_NE(outcome, nullptr) << "after kill " << round << " the file is:\n"
                                    << now.toStdString();
        ++outcomes[outcome];
        // A killed save may leave its unfinished temporary file; only the settings file counts.
        for (const QString& name : Files())
            if (name != QStringLiteral("zelvotavla.INI")) QFile::remove(folder.filePath(name));
    }
    std::printf("[ figures  ] %d kills while saving: old file %d, first set %d, second set %d\n",
                Kills, outcomes["old"], outcomes["first"], outcomes["second"]);
    // Most kills land after at least one whole save; the file then holds one of the new sets.
    EXPECT_GT(outcomes["first"] + outcomes["second"], Kills / 2);
}

} // namespace
