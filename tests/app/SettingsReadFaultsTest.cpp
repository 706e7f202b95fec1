// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SettingsFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Enough to see that a file was neither rewritten nor filled in.
struct TFileSeen {
    // A rewrite through a temporary file and a rename gives a new inode even when the bytes are
    // the same.
    ino_t inode = 0;
    off_t size = 0;
    // Tells a sparse file from one that was filled in: writing zeros into the hole leaves the size
    // as it was but raises the block count.
    blkcnt_t blocks = 0;
    bool operator==(const TFileSeen&) const = default;
};

// Uses stat, which follows links, so for the link to a file without end this describes the target.
// If a regular file took the link's place, the inode would differ. A missing file gives all zeros.
TFileSeen Look(const QString& path) {
    struct stat node {};
    if (stat(Native(path).constData(), &node) != 0) return {};
    return {node.st_ino, node.st_size, node.st_blocks};
}

const QByteArray UserDefaults = "[Options]\nComputer Mode=0\nSpeed=1450\n[Wins]\nBlue=0\nRed=0\n";

} // namespace

class SettingsReadFaultsTest : public SettingsFixture {
  protected:
    // The boxes the form shows once its window is up.
    void StartAndShow() {
        Start();
        QCoreApplication::processEvents();
    }
};

// A file past the size limit, or one that never ends, is not read past the limit: the game
// starts from the defaults and says so once; the file stays as it is, uncopied. Beside the
// program the save goes to the per-user file; as the per-user file the save fails without a
// second box.
TEST_F(SettingsReadFaultsTest, AFilePastTheLimitIsToldOnceAndLeftAlone) {
    const QByteArray settings = "[Options]\nComputer Mode=1\nSpeed=700\n[Wins]\nBlue=4\nRed=5\n";
    enum class TMake { OneByteOver, SparseGigabyte, NeverEnds };
    struct Case {
        const char* name;
        TMake make;
        bool besideProgram;
    };
    const Case cases[] = {
        {"one byte over, beside the program", TMake::OneByteOver, true},
        {"a sparse gigabyte, beside the program", TMake::SparseGigabyte, true},
        {"a link to a file without end, beside the program", TMake::NeverEnds, true},
        {"one byte over, the per-user file", TMake::OneByteOver, false},
        {"a link to a file without end, the per-user file", TMake::NeverEnds, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.make == TMake::NeverEnds && !QFile::exists(QStringLiteral("/proc/self/pagemap"))) {
            std::printf("[ skipped  ] %s: no /proc/self/pagemap\n", c.name);
            continue;
        }
        // These sessions run in the test's own process and not in a child, so the boxes of the
        // previous case would still be in the list and spoil the counts below.
        messages.clear();
        QTemporaryDir scratch;
        const QString program = scratch.filePath(QStringLiteral("program"));
        const QString config = scratch.filePath(QStringLiteral("config"));
        QDir().mkpath(program);
        QDir().mkpath(config);
        if (!c.besideProgram) WriteFile(program + QStringLiteral("/blocked"), "");
        // The per-user file takes its name from the candidate beside the program. That is why
        // blocked/x.INI goes with x.INI in the config folder, and zelvotavla.INI with
        // zelvotavla.INI.
        const QString beside = program + (c.besideProgram ? QStringLiteral("/zelvotavla.INI")
                                                          : QStringLiteral("/blocked/x.INI"));
        const QString file = c.besideProgram ? beside : config + QStringLiteral("/x.INI");
        UseCandidates(beside, config);
        switch (c.make) {
        case TMake::OneByteOver: {
            QByteArray big = settings + "[Notes]\n";
            // The filler brings the text to MaxSettingsFile - 1 bytes and the two newlines then
            // add 2, which makes exactly one byte more than the limit.
            big += QByteArray(qsizetype(MaxSettingsFile) - big.size() - 1, 'n') + "\n\n";
            ASSERT_EQ(big.size(), qsizetype(MaxSettingsFile) + 1);
            WriteFile(file, big);
            break;
        }
        case TMake::SparseGigabyte:
            WriteFile(file, settings);
            // Extends the file to 1073741824 bytes by a hole, so hardly any disk space is used.
            // The valid settings stay at its head, where a reader that merely cut the file off at
            // the limit would find them.
            ASSERT_EQ(truncate(Native(file).constData(), off_t(1) << 30), 0);
            break;
        case TMake::NeverEnds:
            // stat reports a size of 0 for such a /proc file although reading goes on and on, so a
            // check of the size beforehand cannot catch it; the limit has to hold while reading.
            ASSERT_EQ(symlink("/proc/self/pagemap", Native(file).constData()), 0);
            break;
        }
        const TFileSeen before = Look(file);
        // Left empty for the file without end, because ReadFile would have to read all of it.
        const QByteArray head =
            c.make == TMake::NeverEnds ? QByteArray() : ReadFile(file).left(settings.size());

        StartAndShow();
        EXPECT_TRUE(form->ComputerMode);
        // The file says Speed=700 and Blue=4, so 1450 and 0 can only be the defaults. Computer
        // Mode=1 is in the file as well and would prove nothing alone.
        EXPECT_EQ(form->ScrollBar1->value(), 1450);
        EXPECT_EQ(form->BlueWins, 0) << "nothing read from the file";
        ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        EXPECT_EQ(messages[0], QStringLiteral("Ayarlar Okunamadı!\n") + file +
                                   QStringLiteral("\n(Dosya 1 MB sınırını aşıyor.)\nOyun "
                                                  "varsayılan ayarlarla başladı; dosya olduğu "
                                                  "gibi kalacak."));
        form->VersusHumanBtn->click();
        testing::internal::CaptureStderr();
        Stop();
        const std::string errors = testing::internal::GetCapturedStderr();
        // Counted again after Stop: when the large file is the per-user one the save fails too,
        // but that goes to standard error only.
        EXPECT_EQ(messages.size(), 1) << "told once: " << messages.join('|').toStdString();

        EXPECT_TRUE(Look(file) == before) << "the file was rewritten";
        if (c.make != TMake::NeverEnds) {
            EXPECT_EQ(ReadFile(file).left(settings.size()), head);
        }
        const QStringList copies = FilesIn(c.besideProgram ? program : config).filter("bak");
        EXPECT_TRUE(copies.isEmpty()) << copies.join(' ').toStdString();
        if (c.besideProgram) {
            EXPECT_EQ(ReadFile(config + QStringLiteral("/zelvotavla.INI")), UserDefaults);
        } else {
            EXPECT_EQ(FilesIn(config), QStringList{QStringLiteral("x.INI")});
            EXPECT_NE(errors.find("settings not saved to " + file.toStdString() +
                                  ": larger than 1048576 bytes"),
                      std::string::npos)
                << errors;
        }
    }
}

// The file is within the limit, but the save would carry it past: the save fails with that
// reason and the file stays readable.
TEST_F(SettingsReadFaultsTest, ASaveNeverMakesAFilePastTheLimit) {
    QByteArray file = "[Notes]\n";
    // The file comes to MaxSettingsFile - 19 bytes: 8 for the section line, the filler, and 1 for
    // the newline. The lines "[Options]" and "Computer Mode=1" alone need 26 bytes, so the save
    // must cross the limit while the read stays within it.
    file += QByteArray(qsizetype(MaxSettingsFile) - file.size() - 20, 'n') + "\n";
    WriteFile(Beside(), file);
    StartAndShow();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    testing::internal::CaptureStderr();
    Stop();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Ayarlar Kaydedilemedi!\n") + Beside() +
                               QStringLiteral("\n(Dosya 1 MB sınırını aşıyor.)"));
    // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text twice.
    EXPECT_TRUE(ReadFile(Beside()) == file);
}

// A file the game may write but not read: the reason is the read, told once at the start; the
// file is never replaced by the defaults. Beside the program the save goes to the per-user
// file. Tried as "nobody", for whom permission bits count.
TEST_F(SettingsReadFaultsTest, AFileThatCannotBeReadIsToldOnceWithItsReason) {
    const QByteArray stored = "[Options]\nComputer Mode=0\nSpeed=700\n[Wins]\nBlue=4\nRed=9\n";
    for (const bool besideProgram : {true, false}) {
        SCOPED_TRACE(besideProgram ? "beside the program" : "the per-user file");
        messages.clear();
        QTemporaryDir scratch;
        chmod(Native(scratch.path()).constData(), 0777);
        const QString program = scratch.filePath(QStringLiteral("program"));
        const QString config = scratch.filePath(QStringLiteral("config"));
        QDir().mkpath(program);
        QDir().mkpath(config);
        chmod(Native(program).constData(), 0777);
        chmod(Native(config).constData(), 0777);
        if (!besideProgram) WriteFile(program + QStringLiteral("/blocked"), "");
        const QString beside = program + (besideProgram ? QStringLiteral("/zelvotavla.INI")
                                                        : QStringLiteral("/blocked/x.INI"));
        const QString file = besideProgram ? beside : config + QStringLiteral("/x.INI");
        UseCandidates(beside, config);
        WriteFile(file, stored);
        // Set after the content is written. 0222 lets everyone write and no one read, so a game
        // that only checked for write access would take the file as usable and replace it.
        chmod(Native(file).constData(), 0222);

        const std::string failures = RunInChild(
            [&]() -> std::string {
                std::string failed;
                testing::internal::CaptureStderr();
                StartAndShow();
                if (form->BlueWins != 0) failed += "read; ";
                const QString told = QStringLiteral("Ayarlar Okunamadı!\n") + file +
                                     QStringLiteral("\n(Okuma izni yok.)\nOyun varsayılan "
                                                    "ayarlarla başladı; dosya olduğu gibi "
                                                    "kalacak.");
                if (messages != QStringList{told})
                    failed += "at the start: " + messages.join('|').toStdString() + "; ";
                // Gives the save something of its own: Red=2 matches neither the default 0 nor the
                // 9 in the unread file.
                form->RedWins = 2;
                Stop();
                const std::string errors = testing::internal::GetCapturedStderr();
                if (messages.size() != 1)
                    failed += "at the end: " + messages.join('|').toStdString() + "; ";
                if (errors.find("settings not read from " + file.toStdString() +
                                ": cannot be read: Permission denied") == std::string::npos)
                    failed += "stderr: " + errors;
                return failed;
            },
            true);
        EXPECT_EQ(failures, "");
        // Makes the file readable again for a test that does not run as root, before its bytes are
        // compared.
        chmod(Native(file).constData(), 0644);
        EXPECT_EQ(ReadFile(file), stored) << "the unread file stays";
        if (besideProgram) {
            // Computer Mode stays 1 because this session clicks nothing. Blue=0 instead of 4 shows
            // that nothing of the unread file reached the saved one.
            EXPECT_EQ(ReadFile(config + QStringLiteral("/zelvotavla.INI")),
                      "[Options]\nComputer Mode=1\nSpeed=1450\n[Wins]\nBlue=0\nRed=2\n");
        } else {
            EXPECT_EQ(FilesIn(config), QStringList{QStringLiteral("x.INI")});
        }
    }
}
