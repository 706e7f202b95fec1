// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/BackgroundFile.h"
#include "support/SettingsFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

namespace {

// What the per-user file must hold after a session that began from the defaults and clicked
// VersusHumanBtn: the click accounts for Computer Mode=0, while the speed of 1450 and the zero
// wins are the defaults.
const QByteArray Stored = "[Options]\nComputer Mode=0\nSpeed=1450\n[Wins]\nBlue=0\nRed=0\n";

// The system calls here take bytes in the file system's encoding. The result is a temporary, so
// constData() on it is valid only to the end of the full expression. That is enough for passing it
// straight to a call, but a pointer kept longer needs a named QByteArray, as folder is further
// down.
QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// The settings test expects only LinkToFile to be followed. The kept game's test expects even that
// one to be refused, so a new kind needs its outcome settled in both tests.
enum class TKind { Fifo, Device, Socket, DanglingLink, LinkToFifo, LinkToFile };

// What lies at a path, enough to see that nothing replaced, moved or wrote it.
struct TNodeSeen {
    bool exists = false;
    // Holds the type bits as well as the permissions, so a FIFO turned into a regular file and a
    // plain chmod both show as a difference.
    mode_t mode = 0;
    // Catches a file renamed over the node, which would leave the same name and perhaps the same
    // mode but another inode.
    ino_t inode = 0;
    // Taken from st_rdev, the device that a device node stands for, and not from the file system
    // the node lies on.
    dev_t device = 0;
    QByteArray linkTarget;
    // Stays false for anything but a link. For a dangling link it turns true as soon as something
    // is created through the link, which the link's own inode and mode would not show.
    bool targetExists = false;
    mode_t targetMode = 0;
    // The default compares the fields one by one, so a field added to the struct joins the
    // comparison without further work.
    bool operator==(const TNodeSeen&) const = default;
};

// Describes the node itself and, for a link, also what it leads to. A path with nothing at it
// gives the default value with exists false, so two looks at an absent node compare equal. File
// contents are not part of it; the tests compare those with ReadFile.
TNodeSeen Look(const QString& path) {
    TNodeSeen seen;
    struct stat node {};
    // It has to be lstat: stat would follow a link and describe its target, and a link replaced by
    // a copy of the target could go unnoticed.
    if (lstat(Native(path).constData(), &node) != 0) return seen;
    seen = {true, node.st_mode, node.st_ino, node.st_rdev, {}, false, 0};
    if (S_ISLNK(node.st_mode)) {
        char target[4096];
        const ssize_t n = readlink(Native(path).constData(), target, sizeof target);
        // readlink writes no terminating null, so the length must come from its result. A failure
        // returns -1 and leaves the target text empty.
        seen.linkTarget = QByteArray(target, n > 0 ? n : 0);
        // This call overwrites node with the target's data, so the link's own mode, inode and
        // device must already have been copied into seen.
        seen.targetExists = stat(Native(path).constData(), &node) == 0;
        seen.targetMode = seen.targetExists ? node.st_mode : 0;
    }
    return seen;
}

// Gives the folder part without its slash: "/tmp/a/zelvotavla.game" becomes "/tmp/a". Without a
// slash lastIndexOf gives -1, and left(-1) returns the whole text.
QString SplitPathOf(const QString& path) {
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

// Makes the node; returns why it cannot be made here, or an empty string.
std::string MakeNode(TKind kind, const QString& path, const QString& scratch) {
    const QByteArray name = Native(path);
    const QByteArray fifo = Native(scratch + QStringLiteral("/fifo"));
    switch (kind) {
    case TKind::Fifo:
        return mkfifo(name.constData(), 0666) == 0 ? "" : "no FIFO";
    case TKind::Device:
        // The numbers of /dev/null; only root may make a device node.
        return mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                   ? ""
                   : "mknod needs root (CI runs as root)";
    case TKind::Socket: {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Uses >= to keep one byte for the null that ends the path. With a sun_path of 108 bytes,
        // as on Linux, a name of 107 bytes fits and one of 108 is refused.
        if (size_t(name.size()) >= sizeof address.sun_path) return "path too long for a socket";
        std::copy(name.begin(), name.end(), address.sun_path);
        const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // Closing the descriptor does not remove the node: bind created it in the folder, and it
        // stays there until it is unlinked.
        close(fd);
        return bound ? "" : "no socket";
    }
    case TKind::DanglingLink:
        // symlink does not look at its target, so the link can be made although "nowhere" does not
        // exist. A program that writes through the link would create that file, and the test looks
        // for it afterwards.
        return symlink(Native(scratch + QStringLiteral("/nowhere")).constData(),
                       name.constData()) == 0
                   ? ""
                   : "no link";
    case TKind::LinkToFifo:
        return mkfifo(fifo.constData(), 0666) == 0 &&
                       symlink(fifo.constData(), name.constData()) == 0
                   ? ""
                   : "no link to a FIFO";
    case TKind::LinkToFile: {
        const QString target = scratch + QStringLiteral("/target.INI");
        // The win counts differ from the defaults of 0, so reading Blue=4 proves that the link was
        // followed. There is no [Options] section, so a save has to add one.
        WriteFile(target, "[Wins]\nBlue=4\nRed=5\n");
        return symlink(Native(target).constData(), name.constData()) == 0 ? "" : "no link";
    }
    }
    // Each enumerator returns in its own case above, so only a value outside the enum gets here.
    return "unknown kind";
}

} // namespace

class SettingsPlacesTest : public SettingsFixture {};

// A FIFO, a device, a socket or a link to nothing or to one of those, at either place: nothing
// opens it (a FIFO would hang the game), replaces it or writes beside it. Beside the program the
// game falls back to the per-user file; in the per-user folder the save fails and says why. A
// link to a regular file is followed at both.
TEST_F(SettingsPlacesTest, OnlyRegularFilesAreReadOrWritten) {
    struct Kind {
        const char* name;
        TKind kind;
    };
    const Kind kinds[] = {{"FIFO", TKind::Fifo},
                          {"character device", TKind::Device},
                          {"socket", TKind::Socket},
                          {"dangling link", TKind::DanglingLink},
                          {"link to a FIFO", TKind::LinkToFifo},
                          {"link to a regular file", TKind::LinkToFile}};
    // Two places times six kinds give twelve runs, each with its own scratch folder, so that no
    // node or saved file carries over into the next run.
    for (const bool besideProgram : {true, false}) {
        for (const Kind& k : kinds) {
            const std::string name = std::string(k.name) + (besideProgram ? " beside the program"
                                                                          : " in the user folder");
            SCOPED_TRACE(name);
            QTemporaryDir scratch;
            const QString program = scratch.filePath(QStringLiteral("program"));
            const QString config = scratch.filePath(QStringLiteral("config"));
            QDir().mkpath(program);
            QDir().mkpath(config);
            // The per-user place is used when nothing can be written beside the program.
            if (!besideProgram) WriteFile(program + QStringLiteral("/blocked"), "");
            // In the per-user runs this path leads through "blocked", which is a regular file.
            // Looking up a name below a regular file fails for root too, whereas permission bits
            // would not stop root, and the tests may run as root.
            const QString beside =
                program + (besideProgram ? QStringLiteral("/zelvotavla.INI")
                                         : QStringLiteral("/blocked/zelvotavla.INI"));
            const QString node =
                besideProgram ? beside : config + QStringLiteral("/zelvotavla.INI");
            if (const std::string missing = MakeNode(k.kind, node, scratch.path());
                !missing.empty()) {
                std::printf("[ skipped  ] %s: %s\n", name.c_str(), missing.c_str());
                continue;
            }
            UseCandidates(beside, config);
            const TNodeSeen before = Look(node);
            // Both listings are taken after the node is made, so they already contain it. A
            // temporary file or a copy left behind by the run would appear as an extra name.
            const QStringList programFiles = FilesIn(program), configFiles = FilesIn(config);
            const bool followed = k.kind == TKind::LinkToFile;

            // Opening a FIFO to read waits until a writer comes, so the session runs in a child
            // and gets ten seconds. The child gathers what went wrong as text and the parent
            // checks that the text is empty, because a failed EXPECT in the child would not be
            // counted in the parent.
            const std::string failures = RunInChild(
                [&]() -> std::string {
                    std::string failed;
                    Start();
                    // 4 can come only from target.INI; a node that was left unread leaves the
                    // default 0.
                    if (form->BlueWins != (followed ? 4 : 0)) failed += "blue read wrong; ";
                    form->VersusHumanBtn->click();
                    // Capturing begins after Start, so the text searched below was printed during
                    // Stop, when the settings are saved.
                    testing::internal::CaptureStderr();
                    Stop();
                    const std::string errors = testing::internal::GetCapturedStderr();
                    // A box is due only when the refused node is the per-user file, because then
                    // no other place is left. Beside the program the save moves on to the per-user
                    // file, and a followed link is simply written.
                    const bool reported = besideProgram == false && !followed;
                    if (reported != (messages.size() == 1))
                        failed += "messages: " + messages.join('|').toStdString();
                    // value(0) gives an empty string for an empty list, so a missing box ends up
                    // as a failure text and not as an access past the end.
                    if (reported && !messages.value(0).endsWith(
                                        QStringLiteral("(Bu, normal bir dosya değil.)")))
                        failed += "no reason in the box; ";
                    if (reported && errors.find("not a regular file") == std::string::npos)
                        failed += "stderr: " + errors;
                    return failed;
                },
                false, std::chrono::seconds(10));
            EXPECT_EQ(failures, "");

            const TNodeSeen after = Look(node);
            if (followed) {
                EXPECT_TRUE(after.exists && S_ISLNK(after.mode) &&
                            after.linkTarget == before.linkTarget);
                // The save keeps the lines it finds, including Red=5, and appends the section that
                // was missing. That is why [Options] comes after [Wins] here, the other way round
                // than in Stored.
                EXPECT_EQ(ReadFile(scratch.filePath(QStringLiteral("target.INI"))),
                          "[Wins]\nBlue=4\nRed=5\n[Options]\nComputer Mode=0\nSpeed=1450\n");
            } else {
                // The whole record is compared, so this also notices a dangling link whose target
                // came into being.
                EXPECT_TRUE(after == before) << "the node was replaced or changed";
                EXPECT_FALSE(QFile::exists(scratch.filePath(QStringLiteral("nowhere"))));
            }
            EXPECT_EQ(FilesIn(besideProgram ? program : config),
                      besideProgram ? programFiles : configFiles)
                << "nothing beside the node";
            if (besideProgram && !followed) {
                EXPECT_EQ(ReadFile(config + QStringLiteral("/zelvotavla.INI")), Stored);
            }
        }
    }
}

// The common causes of a failed save, each made real: the box tells it in Turkish, standard
// error in English. The full disk and the read-only file system are small file systems of a
// private mount namespace (root, as in CI); the missing permission is tried as "nobody".
TEST_F(SettingsPlacesTest, TheReasonOfAFailedSaveIsToldInTurkish) {
    enum class TCause { NoPermission, DiskFull, ReadOnly };
    struct Case {
        const char* name;
        TCause cause;
        const char* box;
        const char* stderrText;
    };
    const Case cases[] = {
        {"no permission", TCause::NoPermission, "(Yazma izni yok.)", "Permission denied"},
        {"disk full", TCause::DiskFull, "(Diskte yer kalmadı.)", "No space left on device"},
        {"read-only file system", TCause::ReadOnly, "(Dosya sistemi salt okunur.)",
         "Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        // QTemporaryDir makes its folder for the owner alone. Without this the child that runs as
        // "nobody" could not even reach the config folder.
        chmod(Native(scratch.path()).constData(), 0777);
        const QString blocked = scratch.filePath(QStringLiteral("blocked"));
        WriteFile(blocked, "");
        const QString config = scratch.filePath(QStringLiteral("config"));
        QDir().mkpath(config);
        // The content serves twice: Blue=4 shows that the file was read at the start, and the same
        // bytes must still be there after the failed save.
        WriteFile(config + QStringLiteral("/zelvotavla.INI"), "[Wins]\nBlue=4\n");
        // The file itself may be written by everyone, so in the first case the refusal has to come
        // from the folder, which at 0555 takes no new entries.
        chmod(Native(config + QStringLiteral("/zelvotavla.INI")).constData(), 0666);
        UseCandidates(blocked + QStringLiteral("/zelvotavla.INI"), config);
        if (c.cause == TCause::NoPermission) chmod(Native(config).constData(), 0555);

        const std::string failures = RunInChild(
            [&]() -> std::string {
                const QByteArray folder = Native(config);
                if (c.cause != TCause::NoPermission) {
                    // The order matters. unshare gives the child its own mount table, and making
                    // the whole tree private keeps the mounts from spreading back to the host;
                    // only then is the small tmpfs put over the config folder. If one step fails
                    // the rest are not tried, and the case is skipped.
                    if (unshare(CLONE_NEWNS) != 0 ||
                        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                        mount("zelvotavla-test", folder.constData(), "tmpfs", 0, "size=16k") != 0)
                        return "skip: no private mount (needs root)";
                    // The new tmpfs hides the file written before the child started, so it has to
                    // be written again inside the mount.
                    WriteFile(config + QStringLiteral("/zelvotavla.INI"), "[Wins]\nBlue=4\n");
                }
                // Comes after the file is in place, since nothing could be written once the mount
                // is read-only.
                if (c.cause == TCause::ReadOnly)
                    mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
                if (c.cause == TCause::DiskFull) {
                    QFile filler(config + QStringLiteral("/filler"));
                    const QByteArray block(4096, 'f');
                    if (!filler.open(QIODevice::WriteOnly)) return "no filler";
                    // QFile buffers what it is given, so the flush is what brings a full disk to
                    // light. With pages of 4096 bytes, 16k is four blocks: the settings file takes
                    // one, the filler gets three, and the next flush fails.
                    while (filler.write(block) == block.size() && filler.flush()) {
                    }
                }
                std::string failed;
                Start();
                if (form->BlueWins != 4) failed += "the file was not read; ";
                form->RedWins = 1;
                testing::internal::CaptureStderr();
                Stop();
                const std::string errors = testing::internal::GetCapturedStderr();
                if (messages.size() != 1 || !messages[0].startsWith("Ayarlar Kaydedilemedi!") ||
                    !messages[0].endsWith(QString::fromUtf8(c.box)))
                    failed += "box: " + messages.join('|').toStdString() + "; ";
                if (errors.find(c.stderrText) == std::string::npos) failed += "stderr: " + errors;
                // Read in the child, because the tmpfs exists only in the child's mount namespace
                // and the parent would see the file below it.
                if (ReadFile(config + QStringLiteral("/zelvotavla.INI")) != "[Wins]\nBlue=4\n")
                    failed += "the old file changed; ";
                return failed;
            },
            c.cause == TCause::NoPermission);
        // Gives back the right to remove entries. At 0555 a test that does not run as root could
        // not clear the scratch folder.
        chmod(Native(config).constData(), 0755);
        if (failures.starts_with("skip:")) {
            std::printf("[ skipped  ] %s: %s\n", c.name, failures.c_str());
            continue;
        }
        EXPECT_EQ(failures, "");
    }
}

// The per-user place by the XDG base directory rules, from the environment alone: a relative
// XDG_CONFIG_HOME counts as none, without HOME the password database names the home, and where
// no place is usable the save says why. Each case runs in a child with its own environment.
TEST_F(SettingsPlacesTest, ThePerUserPlaceFollowsTheXdgRules) {
    struct Case {
        const char* name;
        const char* xdg;  // nullptr: unset; "FILE": a file of the test's; "REL": relative
        const char* home; // nullptr: unset
        bool noPasswdEntry;
        const char* place; // expected, under the scratch folder; nullptr: no place
        const char* box;   // the box at the end, or nullptr for a save that goes through
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME", "/xdg", "/home", false, "/xdg", nullptr},
        {"no XDG_CONFIG_HOME", nullptr, "/home", false, "/home/.config", nullptr},
        {"an empty XDG_CONFIG_HOME", "", "/home", false, "/home/.config", nullptr},
        {"a relative XDG_CONFIG_HOME", "REL", "/home", false, "/home/.config", nullptr},
        {"XDG_CONFIG_HOME names a file", "FILE", "/home", false, "/file",
         "(Klasörün yerinde bir dosya var.)"},
        {"no HOME: the password database", nullptr, nullptr, false, "PASSWD", nullptr},
        {"no HOME and no entry in the password database", nullptr, nullptr, true, nullptr,
         "(Kullanıcının ev klasörü bulunamadı.)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only root may change to an arbitrary user id, so this case is skipped for others before
        // anything is set up.
        if (c.noPasswdEntry && geteuid() != 0) {
            std::printf("[ skipped  ] %s: needs root to take a user id of no one\n", c.name);
            continue;
        }
        messages.clear();
        QTemporaryDir scratch;
        // The child that becomes user 54321 has to create its folders in here, and QTemporaryDir
        // would let in only the owner.
        chmod(Native(scratch.path()).constData(), 0777);
        WriteFile(scratch.filePath(QStringLiteral("file")), "");
        WriteFile(scratch.filePath(QStringLiteral("blocked")), "");
        UseCandidates(scratch.filePath(QStringLiteral("blocked/zelvotavla.INI")), QString());
        const std::string root = scratch.path().toStdString();
        const std::string failures = RunInChild(
            [&]() -> std::string {
                // Called as root, setuid changes the real, effective and saved ids for good. It
                // must therefore happen in the child, or the later cases would run without root's
                // rights.
                if (c.noPasswdEntry && setuid(54321) != 0) return "cannot become 54321";
                // Should the relative value be used after all, it would resolve against the
                // current folder. Moving into the scratch folder keeps the damage there, where the
                // parent looks for "relative" afterwards.
                if (chdir(root.c_str()) != 0) return "no chdir";
                // Keeps an unset variable apart from an empty one: nullptr removes it, while ""
                // sets it to nothing. With the scratch folder at /tmp/t, "/xdg" becomes
                // /tmp/t/xdg, "FILE" becomes /tmp/t/file, and "REL" becomes the bare word
                // "relative".
                const auto set = [&](const char* variable, const char* value) {
                    if (!value) {
                        unsetenv(variable);
                        return;
                    }
                    const std::string text = std::string(value) == "FILE"  ? root + "/file"
                                             : std::string(value) == "REL" ? "relative"
                                             : *value                      ? root + value
                                                                           : "";
                    setenv(variable, text.c_str(), 1);
                };
                set("XDG_CONFIG_HOME", c.xdg);
                set("HOME", c.home);
                const TSettingsFile file = ChooseSettingsFile();
                // Stays empty when the case has no place, so the chosen path must be empty as
                // well. Otherwise it is base, application name and file name: "/home/.config"
                // under /tmp/t gives /tmp/t/home/.config, then the name, then zelvotavla.INI. The
                // case with XDG_CONFIG_HOME naming a file still expects a path below that file; it
                // is the save that fails.
                std::string expected;
                const std::string app = QCoreApplication::applicationName().toStdString();
                if (c.place && std::string(c.place) == "PASSWD")
                    expected = std::string(getpwuid(getuid())->pw_dir) + "/.config/" + app +
                               "/zelvotavla.INI";
                else if (c.place)
                    expected = root + c.place + "/" + app + "/zelvotavla.INI";
                std::string failed;
                if (file.Path.toStdString() != expected)
                    failed += "place " + file.Path.toStdString() + ", not " + expected + "; ";
                // The real home is not the test's to write.
                if (c.place && std::string(c.place) == "PASSWD") return failed;
                Start();
                testing::internal::CaptureStderr();
                Stop();
                testing::internal::GetCapturedStderr();
                if (c.box && (messages.size() != 1 || !messages[0].endsWith(c.box)))
                    failed += "box: " + messages.join('|').toStdString();
                // The test makes neither the xdg nor the home folder, so a save that goes through
                // also shows that the missing folders were created on the way.
                if (!c.box && (!messages.isEmpty() ||
                               !ReadFile(QString::fromStdString(expected)).startsWith("[Options]")))
                    failed += "not saved: " + messages.join('|').toStdString();
                return failed;
            },
            false);
        EXPECT_EQ(failures, "");
        EXPECT_FALSE(QFile::exists(scratch.filePath(QStringLiteral("relative"))));
    }
}

// A program folder and a per-user folder in a scratch folder, all three open to every user, as
// a shared install's folder is.
struct TSharedFolders {
    // Must stay the first member: the initialisers of program and config use it, and members are
    // initialised in the order they are declared.
    QTemporaryDir scratch;
    QString program = scratch.filePath(QStringLiteral("program"));
    QString config = scratch.filePath(QStringLiteral("config"));
    TSharedFolders() {
        QDir().mkpath(program);
        QDir().mkpath(config);
        // The mode mkpath gives depends on the umask, so it is set outright. The sticky bit is
        // left out, as the kernel has a rule of its own about following links in sticky folders
        // that everyone may write to, and a refusal could then come from there.
        for (const QString& path : {scratch.path(), program, config})
            chmod(Native(path).constData(), 0777);
    }
};

// A link that another user planted at the settings file's name is neither read nor followed:
// the file it leads to keeps its bytes and gets no copy beside it, the settings go to the
// per-user file, and the player is told once. The user's own link is followed as before.
TEST_F(SettingsPlacesTest, ALinkOfAnotherUsersIsNotFollowed) {
    const struct {
        const char* name;
        uid_t linkOwner;
        bool asNobody;
        bool followed;
    } cases[] = {
        {"planted by nobody, the game run by root", 65534, false, false},
        {"planted by daemon, the game run by nobody", 1, true, false},
        {"the player's own link", 65534, true, true},
    };
    const QByteArray victimBytes = "[Wins]\nBlue=4\nRed=5\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const TSharedFolders shared;
        const QTemporaryDir& scratch = shared.scratch;
        const QString &program = shared.program, &config = shared.config;
        const QString victim = scratch.filePath(QStringLiteral("third.txt"));
        WriteFile(victim, victimBytes);
        // Everyone may read and write the file the link leads to, so a refusal can only be about
        // the link and not about permissions on its target.
        chmod(Native(victim).constData(), 0666);
        const QString beside = program + QStringLiteral("/zelvotavla.INI");
        ASSERT_EQ(symlink(Native(victim).constData(), Native(beside).constData()), 0);
        // lchown changes the link itself; chown would follow it and change the owner of the
        // target. Giving a link to another user takes root.
        ASSERT_EQ(lchown(Native(beside).constData(), c.linkOwner, c.linkOwner), 0);
        UseCandidates(beside, config);

        const std::string failures = RunInChild(
            [&]() -> std::string {
                std::string failed;
                Start();
                // The box about reading appears once the window is up, so the waiting events have
                // to run before messages is compared.
                QCoreApplication::processEvents();
                if (form->BlueWins != (c.followed ? 4 : 0)) failed += "blue read wrong; ";
                const QString told = QStringLiteral("Ayarlar Okunamadı!\n") + beside +
                                     QStringLiteral("\n(Bu bağlantı başka bir kullanıcıya "
                                                    "ait.)\nOyun varsayılan ayarlarla başladı; "
                                                    "dosya olduğu gibi kalacak.");
                if (messages != (c.followed ? QStringList() : QStringList{told}))
                    failed += "told: " + messages.join('|').toStdString() + "; ";
                // 8 occurs nowhere else in this test, so finding Red=8 in a file tells where the
                // save went.
                form->RedWins = 8;
                Stop();
                return failed;
            },
            c.asNobody, std::chrono::seconds(10));
        EXPECT_EQ(failures, "");
        if (c.followed) {
            EXPECT_TRUE(ReadFile(victim).contains("Red=8"));
            continue;
        }
        EXPECT_EQ(ReadFile(victim), victimBytes);
        // A copy or a temporary file beside the target would make a fourth entry here.
        EXPECT_EQ(FilesIn(scratch.path()),
                  (QStringList{QStringLiteral("config"), QStringLiteral("program"),
                               QStringLiteral("third.txt")}));
        EXPECT_TRUE(ReadFile(config + QStringLiteral("/zelvotavla.INI")).contains("Red=8"));
    }
}

class GamePlacesTest : public SettingsFixture {};

// Anything but a regular file the player may read and write at the kept game's name (a link is
// never followed) is left as it is and told once, and the game is kept in the per-user folder;
// where the per-user folder is the refused place, the game is not kept in that run.
TEST_F(GamePlacesTest, AnUnusableKeptGameIsLeftAloneToldAndKeptPerUser) {
    // Folder and Unreadable are made in the test itself. They are looked at before kind, so the
    // TKind::Fifo in those two rows is a filler that never reaches MakeNode.
    enum class TOther { None, Folder, Unreadable };
    const struct {
        const char* name;
        TKind kind;
        TOther other;
        const char* reason;
    } cases[] = {
        {"a FIFO", TKind::Fifo, TOther::None, "Bu, normal bir dosya değil."},
        {"a device", TKind::Device, TOther::None, "Bu, normal bir dosya değil."},
        {"a link to a file", TKind::LinkToFile, TOther::None, "Bu, normal bir dosya değil."},
        {"a dangling link", TKind::DanglingLink, TOther::None, "Bu, normal bir dosya değil."},
        {"a folder", TKind::Fifo, TOther::Folder, "Bu, normal bir dosya değil."},
        {"a file the player may not read", TKind::Fifo, TOther::Unreadable, "Okuma izni yok."},
    };
    for (const bool perUserAlready : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (perUserAlready ? " in the per-user folder" : ""));
            messages.clear();
            const TSharedFolders shared;
            const QTemporaryDir& scratch = shared.scratch;
            const QString &program = shared.program, &config = shared.config;
            if (perUserAlready) WriteFile(program + QStringLiteral("/blocked"), "");
            const QString beside =
                program + (perUserAlready ? QStringLiteral("/blocked/zelvotavla.INI")
                                          : QStringLiteral("/zelvotavla.INI"));
            const QString node =
                (perUserAlready ? config : program) + QStringLiteral("/zelvotavla.game");
            const QString perUser = config + QStringLiteral("/zelvotavla.game");
            std::string missing;
            if (c.other == TOther::Folder) {
                QDir().mkpath(node);
            } else if (c.other == TOther::Unreadable) {
                WriteFile(node, "another player's game");
                // The owner keeps the right to write and nobody else gets any. This case runs its
                // child as "nobody", since root would read the file whatever its mode.
                chmod(Native(node).constData(), 0200);
            } else {
                missing = MakeNode(c.kind, node, scratch.path());
            }
            if (!missing.empty()) {
                std::printf("[ skipped  ] %s: %s\n", c.name, missing.c_str());
                continue;
            }
            UseCandidates(beside, config);
            const TNodeSeen before = Look(node);
            const QStringList filesBefore = FilesIn(SplitPathOf(node));

            const std::string failures = RunInChild(
                [&]() -> std::string {
                    std::string failed;
                    // Capturing starts before Start and ends after Stop, so the line about the
                    // game is found whichever of the two prints it.
                    testing::internal::CaptureStderr();
                    Start();
                    QCoreApplication::processEvents();
                    const QString told =
                        QStringLiteral("Yarım Kalan Oyun Kullanılamadı!\n") + node +
                        QStringLiteral("\n(") + QString::fromUtf8(c.reason) +
                        QStringLiteral(")\n") +
                        (perUserAlready
                             ? QStringLiteral(
                                   "Dosya olduğu gibi kalacak; bu çalışmada oyun saklanmayacak.")
                             : QStringLiteral("Dosya olduğu gibi kalacak; oyun bundan sonra "
                                              "şurada saklanacak:\n") +
                                   perUser);
                    if (messages != QStringList{told})
                        failed += "told: " + messages.join('|').toStdString() + "; ";
                    form->SpeedButton2Click();
                    // GameFile can be null, hence the test. The flush comes before perUser is read
                    // below, where the file is compared with the game as it stands at that moment.
                    if (form->GameFile) form->GameFile->Flush();
                    // Where the node is the per-user file, the check after the run sees it
                    // unchanged.
                    if (!perUserAlready && ReadFile(perUser).toStdString() !=
                                               GameInProgressText(form->GameInProgress()))
                        failed += "not kept per user; ";
                    Stop();
                    const std::string errors = testing::internal::GetCapturedStderr();
                    if (errors.find("the game in progress is not kept in " + node.toStdString()) ==
                        std::string::npos)
                        failed += "stderr: " + errors;
                    return failed;
                },
                c.other == TOther::Unreadable, std::chrono::seconds(10));
            EXPECT_EQ(failures, "");
            // Must come before the chmod further down, because the mode is part of the comparison.
            EXPECT_TRUE(Look(node) == before) << "the node was replaced or changed";
            QStringList filesAfter = FilesIn(SplitPathOf(node));
            // Two names may rightly be there: the settings file, which the run can save into the
            // same folder, and the node, which Look has already compared. Any other new name would
            // be a copy set aside.
            filesAfter.removeAll(QStringLiteral("zelvotavla.INI"));
            filesAfter.removeAll(QStringLiteral("zelvotavla.game"));
            QStringList expected = filesBefore;
            expected.removeAll(QStringLiteral("zelvotavla.game"));
            EXPECT_EQ(filesAfter, expected) << "nothing set aside beside it";
            if (c.other == TOther::Unreadable) {
                chmod(Native(node).constData(), 0644);
                EXPECT_EQ(ReadFile(node), "another player's game");
            }
        }
    }
}
