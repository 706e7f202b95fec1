// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FilePlaces.h"
#include "app/Main.h"
#include "platform/files/IniFile.h"
#include "platform/widgets/ModalBoxes.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Starts settings_saver on a file, in a mode (nullptr: none), and waits until it saves.
pid_t StartSaver(const std::string& path, const char* mode, bool& started) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const char* argv[] = {SETTINGS_SAVER, path.c_str(), mode, nullptr};
    pid_t saver = 0;
    const int spawned =
        posix_spawn(&saver, SETTINGS_SAVER, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char ready[6] = {};
    started = spawned == 0 && read(out[0], ready, sizeof ready) == sizeof ready;
    close(out[0]);
    return spawned == 0 ? saver : -1;
}

const QByteArray OldFile = "[Options]\nComputer Mode=0\nSpeed=700\n[Wins]\nBlue=1\nRed=2\n";
// The two sets of values settings_saver writes in turn.
const QByteArray SavedFirst = "[Options]\nComputer Mode=1\nSpeed=1450\n[Wins]\nBlue=3\nRed=5\n";
const QByteArray SavedSecond =
    "[Options]\nComputer Mode=0\nSpeed=1999\n[Wins]\nBlue=12345\nRed=-7\n";

class SaveFaultsTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = SetSettingsCandidates({Settings(), folder.filePath("config"), {}});
        Platform::SetModalRunner([this](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) messages << box->text();
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override {
        Platform::SetModalRunner(nullptr);
        SetSettingsCandidates(previous);
    }
    QString Settings() const { return folder.filePath(QStringLiteral("zelvotavla.INI")); }
    QStringList Files() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir folder;
    TSettingsCandidates previous;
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
        bool started = false;
        const pid_t saver = StartSaver(path, nullptr, started);
        ASSERT_GT(saver, 0);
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
        // A killed save may leave its unfinished temporary file, and the next save sweeps it.
        QStringList left = Files();
        left.removeOne(QStringLiteral("zelvotavla.INI"));
        ASSERT_LE(left.size(), 1) << "leftovers pile up: " << left.join(' ').toStdString();
    }
    std::printf("[ figures  ] %d kills while saving: old file %d, first set %d, second set %d\n",
                Kills, outcomes["old"], outcomes["first"], outcomes["second"]);
    // Most kills land after at least one whole save; the file then holds one of the new sets.
    EXPECT_GT(outcomes["first"] + outcomes["second"], Kills / 2);
}

// A save that copies the damaged old file first is killed while it writes the copy (by the
// system, at a file size limit): before the first byte, after one, half way, one short. No
// copy is left empty or cut short, and the next save makes the copy whole.
TEST_F(SaveFaultsTest, AKillWhileCopyingLeavesNoHalfCopy) {
    const QByteArray damaged =
        "[Options]\nSpeed=fast\n[Notes]\n" + QByteArray(64 * 1024, 'n') + "\n";
    const std::string path = Settings().toStdString();
    for (const qsizetype cut :
         {qsizetype(0), qsizetype(1), damaged.size() / 2, damaged.size() - 1}) {
        SCOPED_TRACE("killed after " + std::to_string(cut) + " bytes");
        for (const QString& name : Files()) QFile::remove(folder.filePath(name));
        WriteFile(Settings(), damaged);
        const std::string command = std::string(SETTINGS_SAVER) + " " + path + " cut " +
                                    std::to_string(cut) + " 2> /dev/null";
        const int status = system(command.c_str());
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) > 128))
            << "the saver was not killed: " << status;
        EXPECT_TRUE(ReadFile(Settings()) == damaged) << "the old file stays";
        for (const QString& name : Files()) {
            if (name.startsWith(QStringLiteral("zelvotavla.INI.bak"))) {
                EXPECT_EQ(ReadFile(folder.filePath(name)).size(), damaged.size()) << "a half copy";
            }
        }

        auto form = std::make_unique<TMainForm>();
        form.reset();
        EXPECT_EQ(Files(), (QStringList{QStringLiteral("zelvotavla.INI"),
                                        QStringLiteral("zelvotavla.INI.bak")}));
        EXPECT_TRUE(ReadFile(Settings() + QStringLiteral(".bak")) == damaged);
    }
}

// Leftovers of killed saves are swept by the next save, whatever process id made them (in a
// container the game's is always the same): only names of the game's own pattern, only regular
// files, and none while another save in the folder is under way.
TEST_F(SaveFaultsTest, LeftoversOfKilledSavesAreSwept) {
    const QByteArray pid = QByteArray::number(qint64(getpid()));
    QStringList leftovers;
    for (int n = 0; n < 100; ++n)
        leftovers << QStringLiteral(".zelvotavla.INI.%1.%2").arg(QString::fromLatin1(pid)).arg(n);
    leftovers << QStringLiteral(".zelvotavla.INI.7.3")
              << QStringLiteral(".zelvotavla.INI.tmp.Ab3dE6gH9k");
    const QStringList kept = {
        QStringLiteral(".zelvotavla.INI.notes"), QStringLiteral(".zelvotavla.INI.tmp.short"),
        QStringLiteral(".other.INI.1.2"), QStringLiteral("zelvotavla.INI.1.2"),
        QStringLiteral(".zelvotavla.INI.5.x")};
    struct Case {
        const char* name;
        bool anotherSaveUnderWay; // another process holds the folder as a save does
    };
    for (const Case& c : {Case{"no other save", false}, Case{"another save under way", true}}) {
        SCOPED_TRACE(c.name);
        for (const QString& name : Files()) QFile::remove(folder.filePath(name));
        messages.clear();
        WriteFile(Settings(), OldFile);
        for (const QString& name : leftovers + kept) WriteFile(folder.filePath(name), "left over");
        // Not regular files: a folder and a link of the same pattern, and the file it points to.
        const QString folderLike = folder.filePath(QStringLiteral(".zelvotavla.INI.8.8"));
        const QString linkLike = folder.filePath(QStringLiteral(".zelvotavla.INI.9.9"));
        QDir().mkpath(folderLike);
        WriteFile(folder.filePath(QStringLiteral("target")), "target");
        ASSERT_EQ(symlink("target", QFile::encodeName(linkLike).constData()), 0);

        int other = -1;
        if (c.anotherSaveUnderWay) {
            other = open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY);
            ASSERT_EQ(flock(other, LOCK_SH), 0);
        }
        auto form = std::make_unique<TMainForm>();
        form->RedWins = 6;
        testing::internal::CaptureStderr();
        form.reset();
        const std::string errors = testing::internal::GetCapturedStderr();
        if (other >= 0) close(other);

        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString() << errors;
        EXPECT_TRUE(ReadFile(Settings()).endsWith("Red=6\n"));
        QStringList expected =
            kept + QStringList{QStringLiteral("zelvotavla.INI"), QStringLiteral("target"),
                               QStringLiteral(".zelvotavla.INI.9.9")};
        if (c.anotherSaveUnderWay) expected += leftovers;
        expected.sort();
        QStringList files = Files();
        files.sort();
        EXPECT_EQ(files, expected);
        EXPECT_TRUE(QFileInfo(folderLike).isDir());
        EXPECT_EQ(ReadFile(folder.filePath(QStringLiteral("target"))), "target");
        QDir(folderLike).removeRecursively();
    }
}

// As root, in a player's folder: the replaced file and the copy of it keep the player's owner
// and group, so that the player's next run can still save there.
TEST_F(SaveFaultsTest, ASaveAsRootKeepsTheOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root (CI runs as root)";
    WriteFile(Settings(), "[Options]\nSpeed=fast\n");
    const QByteArray path = QFile::encodeName(Settings());
    ASSERT_EQ(chown(path.constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(path.constData(), 0640), 0);
    struct stat before {};
    ASSERT_EQ(stat(path.constData(), &before), 0);
    auto form = std::make_unique<TMainForm>();
    form.reset();
    ASSERT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    for (const QString& name :
         {QStringLiteral("zelvotavla.INI"), QStringLiteral("zelvotavla.INI.bak")}) {
        SCOPED_TRACE(name.toStdString());
        struct stat after {};
        ASSERT_EQ(stat(QFile::encodeName(folder.filePath(name)).constData(), &after), 0);
        EXPECT_EQ(after.st_uid, 65534u);
        EXPECT_EQ(after.st_gid, 65534u);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
    }
    EXPECT_TRUE(ReadFile(Settings()).startsWith("[Options]\nSpeed=1450\n"));
}

// Between the read of the file and its save, the file or its folder is swapped for a link to
// another one: the save works on the file it read, in the folder it read it from, and never
// writes through the link.
TEST_F(SaveFaultsTest, ASwapDuringTheSaveNeverWritesElsewhere) {
    struct Case {
        const char* name;
        bool folderSwapped;
    };
    for (const Case& c : {Case{"the file for a link to another file", false},
                          Case{"the folder for a link to another folder", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        const QString game = scratch.filePath(QStringLiteral("game"));
        const QString other = scratch.filePath(QStringLiteral("other"));
        QDir().mkpath(game);
        QDir().mkpath(other);
        const QString file = game + QStringLiteral("/zelvotavla.INI");
        const QByteArray victim = "[Wins]\nBlue=1\n; not the game's\n";
        WriteFile(file, OldFile);
        WriteFile(other + QStringLiteral("/zelvotavla.INI"), victim);

        Platform::TIniFile ini(QFile::encodeName(file), {}, MaxSettingsFile);
        ini.WriteInteger("Wins", "Red", 7);
        if (c.folderSwapped) {
            ASSERT_TRUE(QDir().rename(game, game + QStringLiteral(".moved")));
            ASSERT_EQ(
                symlink(QFile::encodeName(other).constData(), QFile::encodeName(game).constData()),
                0);
        } else {
            ASSERT_TRUE(QFile::remove(file));
            ASSERT_EQ(
                symlink(QFile::encodeName(other + QStringLiteral("/zelvotavla.INI")).constData(),
                        QFile::encodeName(file).constData()),
                0);
        }
        Platform::TFileFailure failure;
        const bool saved = ini.UpdateFile(failure);

        EXPECT_TRUE(ReadFile(other + QStringLiteral("/zelvotavla.INI")) == victim)
            << "written through the link";
        EXPECT_EQ(QDir(other).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("zelvotavla.INI")});
        if (c.folderSwapped) {
            // The folder it read from, wherever it is now, has the save.
            EXPECT_TRUE(saved) << failure.Detail.toStdString();
            EXPECT_TRUE(
                ReadFile(game + QStringLiteral(".moved/zelvotavla.INI")).endsWith("Red=7\n"));
        } else {
            EXPECT_FALSE(saved) << "the link put there is not the file that was read";
            EXPECT_EQ(failure.Problem, Platform::TFileProblem::NotRegularFile);
        }
    }
}

// The folder is synced after the rename, so that a power cut right after a save keeps the new
// file: the system calls of one save, as strace sees them.
TEST_F(SaveFaultsTest, TheFolderIsSyncedAfterTheRename) {
    if (system("strace -V > /dev/null 2>&1") != 0) GTEST_SKIP() << "no strace";
    WriteFile(Settings(), OldFile);
    const std::string trace = folder.filePath(QStringLiteral("trace")).toStdString();
    // The leak checker of a sanitizer build cannot work under ptrace.
    const std::string command =
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" "
        "strace -f -qq -e trace=openat,renameat,renameat2,rename,fsync -o " +
        trace + " " SETTINGS_SAVER " " + Settings().toStdString() + " once";
    ASSERT_EQ(system(command.c_str()), 0);
    const QStringList lines =
        QString::fromUtf8(ReadFile(QString::fromStdString(trace))).split('\n');
    QFile::remove(QString::fromStdString(trace));
    // The folder's descriptor as opened, the rename into the settings file, then its sync.
    const QRegularExpression openFolder(
        QStringLiteral("openat\\(AT_FDCWD, \"%1\", "
                       "O_RDONLY\\|O_CLOEXEC\\|O_DIRECTORY.*= (\\d+)$")
            .arg(QRegularExpression::escape(folder.path())));
    const QRegularExpression rename(QStringLiteral("rename.*\\((\\d+), \"[^\"]+\", (\\d+), "
                                                   "\"zelvotavla.INI\".*= 0$"));
    QString folderFd, renamedIn;
    bool synced = false;
    for (const QString& line : lines) {
        if (const auto m = openFolder.match(line); m.hasMatch()) folderFd = m.captured(1);
        if (const auto m = rename.match(line); m.hasMatch()) renamedIn = m.captured(2);
        if (!renamedIn.isEmpty() && line.contains(QStringLiteral("fsync(%1)").arg(renamedIn)))
            synced = true;
    }
    EXPECT_FALSE(folderFd.isEmpty()) << lines.join('\n').toStdString();
    EXPECT_EQ(renamedIn, folderFd) << "renamed within the folder held open";
    EXPECT_TRUE(synced) << lines.join('\n').toStdString();
    EXPECT_TRUE(ReadFile(Settings()).endsWith("Red=1\n"));
}

} // namespace
