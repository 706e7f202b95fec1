// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started from a folder of the test's own (offscreen) and ended by signals,
// as a desktop ends it: what its settings file holds afterwards and how it ended.
#include "support/TestFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

const QByteArray Defaults = "[Options]\nComputer Mode=1\nSpeed=1450\n[Wins]\nBlue=0\nRed=0\n";

bool CopyFile(const QByteArray& from, const QByteArray& to) {
    QFile source(QFile::decodeName(from));
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = source.readAll();
    const int fd = open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
    const bool written =
        fd >= 0 && write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (fd >= 0) close(fd);
    return written;
}

QByteArray ReadBytes(const QByteArray& path) {
    QFile file;
    const int fd = open(path.constData(), O_RDONLY);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle)) return "<none>";
    return file.readAll();
}

std::vector<std::string> Entries(const QByteArray& folder) {
    std::vector<std::string> names;
    if (DIR* entries = opendir(folder.constData())) {
        while (const dirent* entry = readdir(entries))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(entries);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The copy of the game in a folder, running, with a home and a per-user folder of its own.
class TRunningGame {
  public:
    TRunningGame(const QByteArray& program, const QByteArray& scratch) {
        const std::string home = "HOME=" + scratch.toStdString() + "/home";
        const std::string config = "XDG_CONFIG_HOME=" + scratch.toStdString() + "/config";
        const std::string runtime = "XDG_RUNTIME_DIR=" + scratch.toStdString();
        std::vector<std::string> variables = {"QT_QPA_PLATFORM=offscreen", home, config, runtime,
                                              "PATH=/usr/bin:/bin"};
        // A sanitizer build keeps the options of its tests.
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char* value = getenv(name))
                variables.push_back(std::string(name) + "=" + value);
        std::vector<const char*> env;
        for (const std::string& variable : variables) env.push_back(variable.c_str());
        env.push_back(nullptr);
        const std::string errors = scratch.toStdString() + "/stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const char* argv[] = {program.constData(), nullptr};
        if (posix_spawn(&Pid, program.constData(), &actions, nullptr, const_cast<char**>(argv),
                        const_cast<char**>(env.data())) != 0)
            Pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~TRunningGame() {
        if (Pid > 0 && !Ended) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
    }

    // True once the game catches SIGTERM, as /proc tells.
    bool WaitUntilCatching(std::chrono::seconds limit = 30s) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        const std::string status = "/proc/" + std::to_string(Pid) + "/status";
        while (std::chrono::steady_clock::now() < deadline) {
            const QByteArray text = ReadBytes(QByteArray::fromStdString(status));
            const qsizetype at = text.indexOf("SigCgt:\t");
            if (at >= 0) {
                const unsigned long long caught = text.mid(at + 8, 16).toULongLong(nullptr, 16);
                if (caught & (1ull << (SIGTERM - 1))) return true;
            }
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    void Send(int signal) const { kill(Pid, signal); }

    // Whether it has ended, and how; a game that is still running after the limit is killed.
    bool Exited(std::chrono::microseconds wait = 0us) {
        if (Ended) return true;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        do {
            if (waitpid(Pid, &Status, WNOHANG) == Pid) return Ended = true;
            std::this_thread::sleep_for(100us);
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }
    int Status = 0;
    pid_t Pid = -1;
    bool Ended = false;
};

std::string HowItEnded(int status) {
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "?";
}

class ProgramEndTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(scratch.isValid()); }
    QByteArray Scratch() const { return QFile::encodeName(scratch.path()); }
    // A private copy of the game in a folder of that name under the scratch folder.
    QByteArray CopyGameTo(const QByteArray& name) {
        const QByteArray folder = Scratch() + '/' + name;
        if (mkdir(folder.constData(), 0755) != 0) return {};
        const QByteArray program = folder + "/zelvotavla";
        return CopyFile(ZELVOTAVLA_PROGRAM, program) ? program : QByteArray();
    }
    QTemporaryDir scratch;
};

} // namespace

// A folder name is bytes: one that is not UTF-8 works as any other, the settings lie beside
// the program and nothing goes anywhere else.
TEST_F(ProgramEndTest, TheSettingsLieBesideTheProgramWhateverItsFolderIsCalled) {
    struct Case {
        const char* name;
        QByteArray folder;
    };
    const Case cases[] = {
        {"ASCII", "oyun"},
        {"UTF-8", "oyun-\xC3\xA7\x61y"},
        {"Latin-5, not UTF-8", "oyun-\xE7\x61y-\xFE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray program = CopyGameTo(c.folder);
        ASSERT_FALSE(program.isEmpty());
        TRunningGame game(program, Scratch());
        ASSERT_GT(game.Pid, 0);
        ASSERT_TRUE(game.WaitUntilCatching());
        game.Send(SIGTERM);
        ASSERT_TRUE(game.Exited(30s));
        EXPECT_EQ(HowItEnded(game.Status), "exit 0");
        const QByteArray folder = Scratch() + '/' + c.folder;
        EXPECT_EQ(ReadBytes(folder + "/zelvotavla.INI"), Defaults);
        EXPECT_EQ(Entries(folder), (std::vector<std::string>{"zelvotavla", "zelvotavla.INI"}));
        EXPECT_TRUE(Entries(Scratch() + "/config").empty());
        EXPECT_TRUE(Entries(Scratch() + "/home").empty());
        EXPECT_FALSE(ReadBytes(Scratch() + "/stderr").contains("settings"))
            << ReadBytes(Scratch() + "/stderr").toStdString();
        // Qt cannot name this folder to remove it.
        for (const std::string& name : Entries(folder))
            unlink((folder + '/' + name.c_str()).constData());
        rmdir(folder.constData());
    }
}

// SIGTERM ends the game and it saves; a second and a third signal at several moments of that
// save, or a stream of them, change nothing: the game ends with the status of the first, the
// file is saved whole, and no temporary file is left. The file is near the size limit, so that
// the save takes a while.
TEST_F(ProgramEndTest, MoreSignalsDuringTheSaveChangeNothing) {
    QByteArray big = "[Notes]\n";
    for (int i = 0; big.size() < 1000 * 1000; ++i)
        big += "Line" + QByteArray::number(i) + "=text\n";
    const QByteArray saved = big + Defaults;
    const QByteArray program = CopyGameTo("game");
    ASSERT_FALSE(program.isEmpty());
    const QByteArray file = Scratch() + "/game/zelvotavla.INI";
    struct Case {
        const char* name;
        std::chrono::microseconds after; // from the first signal to the second, and on to the third
        bool stream;                     // SIGINT every 200 us until the game has ended
    };
    const Case cases[] = {
        {"all three at once", 0us, false},   {"0.5 ms apart", 500us, false},
        {"1 ms apart", 1000us, false},       {"2 ms apart", 2000us, false},
        {"4 ms apart", 4000us, false},       {"8 ms apart", 8000us, false},
        {"a stream of SIGINT", 200us, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(QFile::decodeName(file), big);
        TRunningGame game(program, Scratch());
        ASSERT_GT(game.Pid, 0);
        ASSERT_TRUE(game.WaitUntilCatching());
        std::this_thread::sleep_for(200ms); // the window is up and idle
        game.Send(SIGTERM);
        if (c.stream) {
            for (int sent = 0; sent < 100000 && !game.Exited(c.after); ++sent) game.Send(SIGINT);
        } else {
            for (const int second : {SIGINT, SIGHUP}) {
                if (game.Exited(c.after)) break;
                game.Send(second);
            }
        }
        ASSERT_TRUE(game.Exited(30s));
        EXPECT_EQ(HowItEnded(game.Status), "exit 0");
        EXPECT_TRUE(ReadBytes(file) == saved) << "the save was lost or cut";
        EXPECT_EQ(Entries(Scratch() + "/game"),
                  (std::vector<std::string>{"zelvotavla", "zelvotavla.INI"}));
    }
}
