// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SettingsFixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace {

// A text with NUL bytes in it, whole.
template <size_t N> QByteArray Bytes(const char (&text)[N]) {
    // N counts the NUL that ends every string literal, so N - 1 is the length of the text itself.
    // Passing that length keeps what follows an embedded NUL: "a\0b" has N = 4 and gives three
    // bytes, where a constructor that looks for the end would stop after "a".
    return QByteArray(text, qsizetype(N - 1));
}

// Gives 0 when the file cannot be examined. A save that puts a new file in the old one's place
// changes the number even if the bytes are the same, which comparing contents cannot show.
ino_t InodeOf(const QString& path) {
    struct stat node {};
    return stat(QFile::encodeName(path).constData(), &node) == 0 ? node.st_ino : 0;
}

// The tables and Read() fill this by position, so the order of the fields matters: mode, speed,
// blue, red.
struct TValues {
    bool computerMode;
    int speed;
    int16_t blue, red;
};

} // namespace

class SettingsTextTest : public SettingsFixture {
  protected:
    // Takes the values from the live form, so it belongs between Start() and Stop().
    TValues Read() const {
        return {form->ComputerMode, form->ScrollBar1->value(), form->BlueWins, form->RedWins};
    }
    // Two players, speed 1900, 7 to 8: what every run of the table stores.
    void Play() {
        // Clicked rather than assigned, so that the form switches its mode through its own
        // handler. The switch leaves the scores alone, and they are set afterwards in any case.
        form->VersusHumanBtn->click();
        // Inside the bar's range of 200 to 2000, so the value is stored as given and not clamped.
        form->ScrollBar1->setValue(1900);
        form->BlueWins = 7;
        form->RedWins = 8;
    }
};

// Every file is read, saved with new values, and saved again unchanged: only the values of the
// four keys change, or they are added; every other byte stays; the second save writes nothing.
TEST_F(SettingsTextTest, EveryOtherByteStaysAsItWas) {
    const QByteArray longLine(1'000'000, 'x'); // far past a line the reader takes
    // A fixed seed gives the same garbage at every run, so a failure can be repeated.
    std::mt19937 random(9);
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i) garbage += char(random() & 0xFF);
    // These two differ in the four values alone. A case puts the same bytes before both, and so
    // states that those bytes must survive.
    const QByteArray settings = "[Options]\nComputer Mode=1\nSpeed=1450\n[Wins]\nBlue=2\nRed=3\n";
    const QByteArray stored = "[Options]\nComputer Mode=0\nSpeed=1900\n[Wins]\nBlue=7\nRed=8\n";
    // One run of the table: the file as found, the values the form must show after loading it, and
    // the exact bytes expected after the save.
    struct Case {
        const char* name;
        QByteArray file;
        TValues read;
        QByteArray written;
    };
    // A key that is not found reads as its default: computer mode on, speed 1450, no wins. With
    // only "Blue=2" present the form shows {true, 1450, 2, 0}. On saving, a missing key goes below
    // the last key line of its section, before any blank lines or comments that follow, and a
    // missing section goes to the end of the file.
    const Case cases[] = {
        {"CRLF line ends",
         "[Options]\r\nComputer Mode=1\r\nSpeed=1450\r\n[Wins]\r\nBlue=2\r\nRed=3\r\n",
         {true, 1450, 2, 3},
         "[Options]\r\nComputer Mode=0\r\nSpeed=1900\r\n[Wins]\r\nBlue=7\r\nRed=8\r\n"},
        {"CRLF for the lines added",
         "[Wins]\r\nBlue=2\r\n",
         {true, 1450, 2, 0},
         "[Wins]\r\nBlue=7\r\nRed=8\r\n[Options]\r\nComputer Mode=0\r\nSpeed=1900\r\n"},
        {"comments and blank lines",
         "; mine\n\n[Options]\n# the mode\nComputer Mode=1\n\nSpeed=1450\n; more\n\n"
         "[Wins]\nBlue=2\n\n; no red yet\n",
         {true, 1450, 2, 0},
         "; mine\n\n[Options]\n# the mode\nComputer Mode=0\n\nSpeed=1900\n; more\n\n"
         "[Wins]\nBlue=7\nRed=8\n\n; no red yet\n"},
        {"spaces around the equals sign",
         "[Options]\nComputer Mode = 1\nSpeed\t=\t1450  \n[Wins]\n  Blue =2\nRed= 3\n",
         {true, 1450, 2, 3},
         "[Options]\nComputer Mode = 0\nSpeed\t=\t1900  \n[Wins]\n  Blue =7\nRed= 8\n"},
        {"an unknown section",
         "[Player]\nName = Ali Veli\nSound = on\n" + settings,
         {true, 1450, 2, 3},
         "[Player]\nName = Ali Veli\nSound = on\n" + stored},
        {"duplicate keys and sections: the first line counts",
         "[Options]\nSpeed=700\nSpeed=900\n[Wins]\nBlue=1\n[Options]\nComputer Mode=0\n"
         "Speed=1100\n[Wins]\nRed=4\nBlue=5\n",
         {false, 700, 1, 4},
         "[Options]\nSpeed=1900\nSpeed=900\n[Wins]\nBlue=7\n[Options]\nComputer Mode=0\n"
         "Speed=1100\n[Wins]\nRed=8\nBlue=5\n"},
        {"a header without its bracket opens no section",
         "[Options\nComputer Mode=0\nSpeed=700\n[Wins]\nBlue=2\nRed=3\n",
         {true, 1450, 2, 3},
         "[Options\nComputer Mode=0\nSpeed=700\n[Wins]\nBlue=7\nRed=8\n"
         "[Options]\nComputer Mode=0\nSpeed=1900\n"},
        {"a trailing Ctrl-Z",
         "[Options]\r\nComputer Mode=1\r\nSpeed=1450\r\n[Wins]\r\nBlue=2\r\nRed=3\r\n\x1a",
         {true, 1450, 2, 3},
         "[Options]\r\nComputer Mode=0\r\nSpeed=1900\r\n[Wins]\r\nBlue=7\r\nRed=8\r\n\x1a"},
        {"a NUL in another section",
         Bytes("[Notes]\nText=a\0b\n") + settings,
         {true, 1450, 2, 3},
         Bytes("[Notes]\nText=a\0b\n") + stored},
        {"a byte order mark",
         "\xEF\xBB\xBF" + settings,
         {true, 1450, 2, 3},
         "\xEF\xBB\xBF" + stored},
        {"invalid UTF-8: kept, and a header of it opens no section",
         "[Oyuncu]\nAd=\xC7\xFDnar\n[Wins]\nBlue=2\n[Se\xE7im]\nRed=9\n[Options]\nSpeed=1450\n",
         {true, 1450, 2, 0},
         "[Oyuncu]\nAd=\xC7\xFDnar\n[Wins]\nBlue=7\nRed=8\n[Se\xE7im]\nRed=9\n[Options]\n"
         "Speed=1900\nComputer Mode=0\n"},
        {"a line of a million bytes",
         "[Notes]\nText=" + longLine + "\n" + settings,
         {true, 1450, 2, 3},
         "[Notes]\nText=" + longLine + "\n" + stored},
        {"binary garbage before the settings",
         garbage + "\n" + settings,
         {true, 1450, 2, 3},
         garbage + "\n" + stored},
        {"no line end at the end",
         "[Wins]\nBlue=2",
         {true, 1450, 2, 0},
         "[Wins]\nBlue=7\nRed=8\n[Options]\nComputer Mode=0\nSpeed=1900\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, removed when the case ends, so the listing below holds this
        // case's files only.
        QTemporaryDir caseFolder;
        const QString path = caseFolder.filePath(QStringLiteral("zelvotavla.INI"));
        // The second candidate lies in the same folder, so a save that went there by mistake would
        // show up in the listing.
        UseCandidates(path, caseFolder.filePath(QStringLiteral("config")));
        WriteFile(path, c.file);

        Start();
        // Read before Play() overwrites the loaded values.
        const TValues read = Read();
        EXPECT_EQ(read.computerMode, c.read.computerMode);
        EXPECT_EQ(read.speed, c.read.speed);
        EXPECT_EQ(read.blue, c.read.blue);
        EXPECT_EQ(read.red, c.read.red);
        Play();
        Stop();
        const QByteArray written = ReadFile(path);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts in full, a million
        // bytes in one case. The first 300 bytes are enough to see what went wrong.
        EXPECT_TRUE(written == c.written) << "written:\n" << written.left(300).toStdString();

        // Taken between the two saves: the first may replace the file, the second must leave it.
        const ino_t inode = InodeOf(path);
        Start();
        const TValues again = Read();
        // The second run starts from what the first one stored, so these values are the same for
        // every case, whatever its file held at first.
        EXPECT_TRUE(!again.computerMode && again.speed == 1900 && again.blue == 7 &&
                    again.red == 8);
        Stop();
        EXPECT_TRUE(ReadFile(path) == written) << "the second save changed the file";
        EXPECT_EQ(InodeOf(path), inode) << "the second save wrote the file";
        // Every value in the table is a number, so no case gives a reason to keep a copy.
        EXPECT_EQ(FilesIn(caseFolder.path()), QStringList{QStringLiteral("zelvotavla.INI")})
            << "no copy, no temporary file";
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// The same damage at every run: a value that is no number is kept in one copy, never in a
// second one, and every save goes through.
TEST_F(SettingsTextTest, FiveRunsOverADamagedFileKeepAtMostOneCopy) {
    // The first header lacks its bracket, so Speed=300 belongs to no section and is not read. The
    // Speed in the real section is no number, so the form falls back to 1450. The NUL is why the
    // text goes through Bytes().
    const QByteArray damaged = Bytes("[Options\nSpeed=300\n[Notes]\nA=\0\n[Options]\n"
                                     "Speed=fast ; slower is 1000\n[Wins]\nBlue=2\nRed=3\n\x1a");
    struct Case {
        const char* name;
        bool putBack; // the damaged file is put back before every run, as by a tool or a user
    };
    for (const Case c : {Case{"the game's own file from run to run", false},
                         Case{"the damaged file put back at every run", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseFolder;
        const QString path = caseFolder.filePath(QStringLiteral("zelvotavla.INI"));
        UseCandidates(path, caseFolder.filePath(QStringLiteral("config")));
        WriteFile(path, damaged);
        for (int16_t run = 1; run <= 5; ++run) {
            // The first run already finds the damaged file, written before the loop.
            if (c.putBack && run > 1) WriteFile(path, damaged);
            Start();
            // Run 1 meets "fast" and shows 1450. Without putting the file back, runs 2 to 5 read
            // the 1900 saved before them; with it, every run meets "fast" again.
            EXPECT_EQ(form->ScrollBar1->value(), c.putBack || run == 1 ? 1450 : 1900);
            // A bad value does not spoil the good ones beside it.
            EXPECT_EQ(form->BlueWins, 2);
            form->ScrollBar1->setValue(1900);
            // A new score at each run, so that the file differs from the one before and there is
            // something to save.
            form->RedWins = run;
            Stop();
            // The whole value "fast ; slower is 1000" gives way to the number, the missing mode is
            // added below it, and the Ctrl-Z stays last.
            EXPECT_TRUE(ReadFile(path).endsWith("[Options]\nSpeed=1900\nComputer Mode=1\n[Wins]\n"
                                                "Blue=2\nRed=" +
                                                QByteArray::number(run) + "\n\x1a"))
                << "run " << run << ": " << ReadFile(path).toStdString();
        }
        EXPECT_EQ(FilesIn(caseFolder.path()), (QStringList{QStringLiteral("zelvotavla.INI"),
                                                           QStringLiteral("zelvotavla.INI.bak")}));
        // The copy holds the file as it was before the first save, NUL included.
        EXPECT_TRUE(ReadFile(path + QStringLiteral(".bak")) == damaged);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// No name left for a copy, and a FIFO at the first one: the save goes through without a copy
// and says so on standard error; nothing waits on the FIFO.
TEST_F(SettingsTextTest, ACopyThatCannotBeMadeFailsNoSave) {
    // The value that is no number is what makes the save want a copy.
    WriteFile(Beside(), "[Options]\nSpeed=fast\n");
    const QString fifo = Beside() + QStringLiteral(".bak");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Together with the FIFO this takes .bak and .bak1 to .bak99. Each text differs from the
    // settings file, so none can pass for a copy already made.
    for (int n = 1; n < 100; ++n)
        WriteFile(Beside() + QStringLiteral(".bak%1").arg(n),
                  "another file " + QByteArray::number(n));
    // Opening a FIFO can block until its other end is opened, hence the separate process and the
    // ten seconds. The body returns its findings as text, which is checked out here.
    const std::string failures = RunInChild(
        [&]() -> std::string {
            Start();
            // Captured around Stop() alone, so the message must come from the save.
            testing::internal::CaptureStderr();
            Stop();
            const std::string errors = testing::internal::GetCapturedStderr();
            std::string failed;
            // The speed was not touched after loading, so the default shown in place of "fast" is
            // what gets saved.
            if (!ReadFile(Beside()).startsWith("[Options]\nSpeed=1450\n")) failed += "not saved; ";
            if (errors.find("no copy of the old settings kept") == std::string::npos)
                failed += "stderr: " + errors;
            if (!messages.isEmpty()) failed += "box: " + messages.join('|').toStdString();
            return failed;
        },
        false, std::chrono::seconds(10));
    EXPECT_EQ(failures, "");
    // The settings file, the FIFO and 99 numbered files make 101.
    EXPECT_EQ(FilesIn(folder.path()).size(), 101) << "no file more, none less";
    struct stat node {};
    // stat looks at the entry without opening it, so this check cannot block on the FIFO.
    EXPECT_TRUE(stat(QFile::encodeName(fifo).constData(), &node) == 0 && S_ISFIFO(node.st_mode));
}
