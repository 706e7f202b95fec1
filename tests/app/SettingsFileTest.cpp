// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SettingsFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a save writes when the run starts without a settings file and nothing is changed. It also
// serves as an input, so its order of keys and its line ends matter: the tests compare byte for
// byte.
const char* const DefaultFile = "[Options]\nComputer Mode=1\nSpeed=1450\n[Wins]\nBlue=0\nRed=0\n";

// The body reports through the text it returns: an empty string means that every check passed, so
// callers gather their failures in one string and compare the result with "" outside.
std::string RunUnprivileged(const std::function<std::string()>& body) {
    return RunInChild(body, true);
}

} // namespace

// Adds nothing to the fixture but a suite name of its own. The tests share one order: put files in
// place, choose the candidates, Start() to read them, change the form, Stop() to save, and only
// then look at what was written.
class SettingsFileTest : public SettingsFixture {};

// Each case is a full round: a file is read into the form and its controls, the game ends
// untouched, and the file is compared with the expected text. What is written therefore shows how
// a value was corrected on reading.
TEST_F(SettingsFileTest, ReadsAndWritesTheFourValues) {
    struct Case {
        const char* name;
        const char* file; // nullptr: no file
        bool computerMode;
        // The interval is 2200 minus the speed, so a faster setting means a shorter timer: 1450
        // gives 750, and the ends of the bar, 200 and 2000, give 2000 and 200.
        int speed, interval;
        int16_t blue, red;
        // Keys already in the file keep their place; a missing key goes to the end of its section
        // and a missing section to the end of the file. So a file with only Speed gets Computer
        // Mode after it, then [Wins].
        const char* written;
        bool copy = false; // the old file is kept beside the new one: a value was no number
    };
    // Out of range is not the same as not a number. Blue=40000 becomes 32767 and a speed of twenty
    // digits becomes 2000, both without a copy, while "abc" and "7x" become 0 and the old file is
    // kept as .bak. Mode 65536 must count as true, although its low 16 bits are all zero.
    const Case cases[] = {
        {"no file", nullptr, true, 1450, 750, 0, 0, DefaultFile},
        {"defaults", DefaultFile, true, 1450, 750, 0, 0, DefaultFile},
        {"two-player mode", "[Options]\nComputer Mode=0\n", false, 1450, 750, 0, 0,
         "[Options]\nComputer Mode=0\nSpeed=1450\n[Wins]\nBlue=0\nRed=0\n"},
        {"mode 5 counts as true", "[Options]\nComputer Mode=5\n", true, 1450, 750, 0, 0,
         DefaultFile},
        {"speed past the bar's end", "[Options]\nSpeed=5000\n", true, 2000, 200, 0, 0,
         "[Options]\nSpeed=2000\nComputer Mode=1\n[Wins]\nBlue=0\nRed=0\n"},
        {"speed below the bar's start", "[Options]\nSpeed=-7\n", true, 200, 2000, 0, 0,
         "[Options]\nSpeed=200\nComputer Mode=1\n[Wins]\nBlue=0\nRed=0\n"},
        {"hexadecimal speed", "[Options]\nSpeed=0x200\n", true, 512, 1688, 0, 0,
         "[Options]\nSpeed=512\nComputer Mode=1\n[Wins]\nBlue=0\nRed=0\n"},
        {"hexadecimal with a capital X", "[Options]\nSpeed=0X1F4\n", true, 500, 1700, 0, 0,
         "[Options]\nSpeed=500\nComputer Mode=1\n[Wins]\nBlue=0\nRed=0\n"},
        {"scores shown", "[Wins]\nBlue=3\nRed=12\n", true, 1450, 750, 3, 12,
         "[Wins]\nBlue=3\nRed=12\n[Options]\nComputer Mode=1\nSpeed=1450\n"},
        {"a score that is not a number", "[Wins]\nBlue=abc\nRed=7x\n", true, 1450, 750, 0, 0,
         "[Wins]\nBlue=0\nRed=0\n[Options]\nComputer Mode=1\nSpeed=1450\n", true},
        {"values past 16 bits",
         "[Options]\nComputer Mode=65536\nSpeed=99999999999999999999\n"
         "[Wins]\nBlue=40000\nRed=-40000\n",
         true, 2000, 200, 32767, -32768,
         "[Options]\nComputer Mode=1\nSpeed=2000\n[Wins]\nBlue=32767\nRed=-32768\n"},
        {"other sections, keys and comments kept",
         "; written by hand\n[Player]\nName=Ali Veli\n[Wins]\nRed=9\nBlue=4\n"
         "[Options]\nSound = on\nSpeed=700\nComputer Mode=0\n\n[Extra]\nEmpty=\n",
         false, 700, 1500, 4, 9,
         "; written by hand\n[Player]\nName=Ali Veli\n[Wins]\nRed=9\nBlue=4\n"
         "[Options]\nSound = on\nSpeed=700\nComputer Mode=0\n\n[Extra]\nEmpty=\n"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that a settings file or a .bak from the case before
        // cannot be taken for this one's.
        QTemporaryDir caseFolder;
        const QString path = caseFolder.filePath(QStringLiteral("zelvotavla.INI"));
        // Must come before Start(), which settles the place of the file for the whole run.
        UseCandidates(path, caseFolder.filePath(QStringLiteral("config")));
        if (c.file) WriteFile(path, c.file);

        Start();
        EXPECT_EQ(form->ComputerMode, c.computerMode) << c.name;
        EXPECT_EQ(form->VersusHumanBtn->isChecked(), !c.computerMode) << c.name;
        EXPECT_EQ(form->VersusPCBtn->isChecked(), c.computerMode) << c.name;
        EXPECT_EQ(form->ScrollBar1->value(), c.speed) << c.name;
        EXPECT_EQ(form->Timer1->interval(), c.interval) << c.name;
        EXPECT_EQ(form->BlueWins, c.blue) << c.name;
        EXPECT_EQ(form->RedWins, c.red) << c.name;
        EXPECT_EQ(form->BlueWinsLbl->text(), QString::number(c.blue)) << c.name;
        EXPECT_EQ(form->RedWinsLbl->text(), QString::number(c.red)) << c.name;
        EXPECT_TRUE(form->windowTitle().contains(c.computerMode
                                                     ? QStringLiteral("( Makinaya Karsi )")
                                                     : QStringLiteral("( Iki Kisi  )")))
            << c.name;
        Stop();

        EXPECT_EQ(ReadFile(path).toStdString(), c.written) << c.name;
        QStringList files{QStringLiteral("zelvotavla.INI")};
        if (c.copy) files << QStringLiteral("zelvotavla.INI.bak");
        EXPECT_EQ(FilesIn(caseFolder.path()), files)
            << c.name << ": no other copy, no temporary file, no per-user folder";
        if (c.copy) {
            // The copy holds the text as it was before the bad values were replaced by 0.
            EXPECT_EQ(ReadFile(path + QStringLiteral(".bak")), c.file) << c.name;
        }
    }
    // Correcting a value, or keeping a copy of the old file, is done without a box.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(SettingsFileTest, TheValuesOfTheRunAreWrittenAtTheEnd) {
    WriteFile(Beside(), "[Options]\nComputer Mode=1\nSpeed=1450\n[Wins]\nBlue=4\nRed=9\n");
    Start();
    form->VersusHumanBtn->click();
    form->ScrollBar1->setValue(1900);
    // Sets both scores back to 0, which is why the 4 and 9 of the file end as zeros below.
    form->ClearBtnClick();
    EXPECT_EQ(ReadFile(Beside()), "[Options]\nComputer Mode=1\nSpeed=1450\n[Wins]\nBlue=4\nRed=9\n")
        << "nothing is written before the end";
    Stop();
    EXPECT_EQ(ReadFile(Beside()),
              "[Options]\nComputer Mode=0\nSpeed=1900\n[Wins]\nBlue=0\nRed=0\n");
}

TEST_F(SettingsFileTest, FileIsReplacedAtomically) {
    WriteFile(Beside(), DefaultFile);
    // The inode number tells the two ways of saving apart: rewriting a file in place keeps it,
    // while a rename brings in the new file's. The old file still exists while the new one is
    // made, so both cannot have the same number.
    struct stat before {
    }, after{};
    ASSERT_EQ(stat(QFile::encodeName(Beside()).constData(), &before), 0);
    Start();
    // Gives the save a changed value to write, so the check does not depend on what happens when
    // nothing has changed.
    form->RedWins = 1;
    Stop();
    // A new file renamed over the old one, never the old one cut short and rewritten.
    ASSERT_EQ(stat(QFile::encodeName(Beside()).constData(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(FilesIn(folder.path()), QStringList{QStringLiteral("zelvotavla.INI")});
}

TEST_F(SettingsFileTest, AFullDiskLeavesTheOldFileWholeAndIsReported) {
    // A file larger than what the process may write stands for a disk that fills up.
    QByteArray big = "[Options]\nComputer Mode=0\nSpeed=700\n[Wins]\nBlue=4\nRed=9\n[Notes]\n";
    // Goes by size, not by a number of lines: the file must be well above the 16 KiB allowed
    // below, or the write would not be cut.
    for (int i = 0; big.size() < 64 * 1024; ++i) big += "Line" + QByteArray::number(i) + "=text\n";
    WriteFile(Beside(), big);
    Start();
    // Differs from the 9 in the file, so a save that went through would show in the comparison
    // with the old bytes.
    form->RedWins = 10;

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise its limit again
    // without privileges.
    small.rlim_cur = 16 * 1024;
    // By default SIGXFSZ kills the process that writes past the limit. Ignored, it lets the write
    // fail with EFBIG, the "File too large" expected below.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    // Set only after the large file is in place, since writing that would fail too, and lifted
    // before the first ASSERT, which could leave the function with the limit still on.
    setrlimit(RLIMIT_FSIZE, &small);
    testing::internal::CaptureStderr();
    Stop();
    const std::string errors = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadFile(Beside()), big) << "the old file must stay whole";
    EXPECT_EQ(FilesIn(folder.path()), QStringList{QStringLiteral("zelvotavla.INI")});
    // An ASSERT, because the lines below index the first message.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Ayarlar Kaydedilemedi!")));
    EXPECT_TRUE(messages[0].contains(Beside()));
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("(Dosya yazılamadı.)"))) << "the reason";
    EXPECT_NE(errors.find(Beside().toStdString() + ": File too large"), std::string::npos)
        << errors;
}

TEST_F(SettingsFileTest, AFolderUnderAFileGoesToTheUserFolder) {
    const QString notAFolder = folder.filePath(QStringLiteral("program"));
    WriteFile(notAFolder, "a file, not a folder");
    // A path below a regular file cannot be created by anyone, root included, so this needs no
    // change of user as permission bits do.
    UseCandidates(notAFolder + QStringLiteral("/zelvotavla.INI"), UserFolder());
    Start();
    EXPECT_TRUE(form->ComputerMode);
    form->VersusHumanBtn->click();
    Stop();
    EXPECT_EQ(ReadFile(UserFile()),
              "[Options]\nComputer Mode=0\nSpeed=1450\n[Wins]\nBlue=0\nRed=0\n");
    EXPECT_EQ(ReadFile(notAFolder), "a file, not a folder");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SettingsFileTest, AFailedSaveIsReportedWithFileAndReason) {
    const QString notAFolder = folder.filePath(QStringLiteral("program"));
    WriteFile(notAFolder, "");
    // Both places lie below the same regular file, so the save has nowhere left to go.
    UseCandidates(notAFolder + QStringLiteral("/zelvotavla.INI"),
                  notAFolder + QStringLiteral("/config"));
    Start();
    testing::internal::CaptureStderr();
    Stop();
    const std::string errors = testing::internal::GetCapturedStderr();
    // The report names the per-user file, the second of the two candidates.
    const QString written = notAFolder + QStringLiteral("/config/zelvotavla.INI");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(written)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("(Klasörün yerinde bir dosya var.)")))
        << "the reason";
    EXPECT_NE(errors.find("settings not saved to " + written.toStdString() +
                          ": cannot create the folder " + notAFolder.toStdString() +
                          "/config: Not a directory"),
              std::string::npos)
        << errors;
    EXPECT_EQ(ReadFile(notAFolder), "");
}

TEST_F(SettingsFileTest, ADirectoryInPlaceOfTheFileIsLeftAlone) {
    QDir().mkpath(Beside());
    // Content in the directory shows that it was neither emptied nor removed to make room for the
    // file.
    WriteFile(Beside() + QStringLiteral("/inside.txt"), "keep me");
    Start();
    EXPECT_TRUE(form->ComputerMode);
    EXPECT_EQ(form->ScrollBar1->value(), 1450);
    Stop();
    EXPECT_TRUE(QFileInfo(Beside()).isDir());
    EXPECT_EQ(ReadFile(Beside() + QStringLiteral("/inside.txt")), "keep me");
    EXPECT_EQ(ReadFile(UserFile()), DefaultFile);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SettingsFileTest, AFileNearTheSizeLimitKeepsEveryLine) {
    QByteArray file = "[Options]\nComputer Mode=0\nSpeed=900\n[Wins]\nBlue=1\nRed=2\n";
    // Stops 1000 bytes short because a whole section is added at a time: with a four-digit number
    // it takes 854 bytes, 14 for the header and 840 for its 50 keys, so the last one still fits.
    for (int section = 0; file.size() < qsizetype(MaxSettingsFile) - 1000; ++section) {
        file += "[Section" + QByteArray::number(section) + "]\n";
        for (int key = 0; key < 50; ++key)
            file +=
                "Key" + QByteArray::number(key) + "=value " + QByteArray::number(section) + "\n";
    }
    ASSERT_LE(file.size(), qsizetype(MaxSettingsFile));
    WriteFile(Beside(), file);
    Start();
    EXPECT_FALSE(form->ComputerMode);
    EXPECT_EQ(form->ScrollBar1->value(), 900);
    EXPECT_EQ(form->RedWins, 2);
    // As long as the old value, so the saved file has the same size and stays within the limit.
    form->RedWins = 3;
    Stop();
    QByteArray expected = file;
    // Replaces every match, but there is just one: the generated lines all start with "[Section"
    // or "Key".
    expected.replace("Red=2\n", "Red=3\n");
    // Compared inside EXPECT_TRUE so that a failure does not print both large files.
    EXPECT_TRUE(ReadFile(Beside()) == expected) << "every section and key kept in its order";
    EXPECT_FALSE(QFileInfo::exists(Beside() + QStringLiteral(".bak")));
}

// Permission bits, made real even for root: the checks run as "nobody".
TEST_F(SettingsFileTest, AReadOnlyFileStaysAndTheUserFolderStartsFromIt) {
    const QByteArray file =
        "[Player]\nName=Ali\n[Options]\nComputer Mode=0\nSpeed=700\n[Wins]\nBlue=4\nRed=9\n";
    // QTemporaryDir makes its folder for the owner alone; another user needs access to read the
    // file and to create the per-user folder in it.
    chmod(QFile::encodeName(folder.path()).constData(), 0777);
    WriteFile(Beside(), file);
    // The folder is open to all, so a rename could still replace this file. The test asks that the
    // file's own missing write permission be respected.
    chmod(QFile::encodeName(Beside()).constData(), 0444);

    const std::string failures = RunUnprivileged([&]() -> std::string {
        std::string failed;
        Start();
        if (form->ComputerMode || form->ScrollBar1->value() != 700 || form->BlueWins != 4 ||
            form->RedWins != 9)
            failed += "the read-only file was not read; ";
        form->RedWins = 10;
        Stop();
        // The per-user file takes over the whole content, the unrelated [Player] section included,
        // and not just the four values.
        if (ReadFile(UserFile()) !=
            "[Player]\nName=Ali\n[Options]\nComputer Mode=0\nSpeed=700\n[Wins]\nBlue=4\nRed=10\n")
            failed += "user file: " + ReadFile(UserFile()).toStdString() + "; ";
        if (ReadFile(Beside()) != file) failed += "the read-only file changed; ";
        if (!messages.isEmpty()) failed += "message: " + messages.join('|').toStdString();
        return failed;
    });
    EXPECT_EQ(failures, "");
    EXPECT_EQ(ReadFile(Beside()), file);
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenStaysAsItWas) {
    const QString program = folder.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    const QString beside = program + QStringLiteral("/zelvotavla.INI");
    WriteFile(beside, "[Wins]\nBlue=5\nRed=6\n");
    chmod(QFile::encodeName(folder.path()).constData(), 0777);
    // Comes after the file is written, since 0555 denies new entries to an ordinary owner too.
    // Replacing a file by rename needs write permission on its folder, whatever the file's own
    // bits say.
    chmod(QFile::encodeName(program).constData(), 0555);
    chmod(QFile::encodeName(beside).constData(), 0666); // the file itself could be written
    UseCandidates(beside, UserFolder());

    const std::string failures = RunUnprivileged([&]() -> std::string {
        std::string failed;
        Start();
        if (form->BlueWins != 5 || form->RedWins != 6) failed += "the file was not read; ";
        Stop();
        if (ReadFile(UserFile()) !=
            "[Wins]\nBlue=5\nRed=6\n[Options]\nComputer Mode=1\nSpeed=1450\n")
            failed += "user file: " + ReadFile(UserFile()).toStdString() + "; ";
        if (!messages.isEmpty()) failed += "message: " + messages.join('|').toStdString();
        return failed;
    });
    EXPECT_EQ(failures, "");
    EXPECT_EQ(ReadFile(beside), "[Wins]\nBlue=5\nRed=6\n");
    // No temporary file may be left here by an attempt to save.
    EXPECT_EQ(FilesIn(program), QStringList{QStringLiteral("zelvotavla.INI")});
}

TEST_F(SettingsFileTest, ThePlaceIsDecidedOnceAtStart) {
    const QString notAFolder = folder.filePath(QStringLiteral("program"));
    WriteFile(notAFolder, "");
    UseCandidates(notAFolder + QStringLiteral("/zelvotavla.INI"), UserFolder());
    Start();
    // The folder beside the program appears during the run; the per-user file stays in use.
    QFile::remove(notAFolder);
    // Now the first candidate could be written, so a save that chose its place anew would land
    // here instead of in the per-user folder.
    QDir().mkpath(notAFolder);
    Stop();
    EXPECT_EQ(ReadFile(UserFile()), DefaultFile);
    EXPECT_TRUE(FilesIn(notAFolder).isEmpty());
}
