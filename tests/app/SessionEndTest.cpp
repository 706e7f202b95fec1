// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/EndSignals.h"
#include "support/SettingsFixture.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Runs the application's event loop until something ends it; a safety net ends it with 1.
int RunEventLoop() {
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    return QApplication::exec();
}

} // namespace

// The signals the system sends at logout and shutdown, and Ctrl-C, end the game as the exit
// button after Yes: the settings are written, no question asked, no box shown. The handler
// only wakes the event loop; the game ends from there.
class SessionEndTest : public SettingsFixture {
  protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The closing question opens for real, so the signal finds a box's event loop running;
        // other boxes are only recorded.
        Platform::SetModalRunner([this](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (box) messages << box->text();
            return box && box->text() == QStringLiteral("Tavlayi Kapamak Istiyormusunuz?")
                       ? dialog.exec()
                       : int(QDialog::Accepted);
        });
    }
};

TEST_F(SessionEndTest, ASignalEndsTheGameAndKeepsTheRun) {
    struct Case {
        const char* name;
        int signal;
        bool questionOpen;
    };
    for (const Case& c : {Case{"SIGTERM", SIGTERM, false}, Case{"SIGHUP", SIGHUP, false},
                          Case{"SIGINT while the closing question is open", SIGINT, true}}) {
        SCOPED_TRACE(c.name);
        messages.clear();
        QFile::remove(Beside());
        Start();
        form->show();
        form->VersusHumanBtn->click();
        form->RedWins = 3;
        {
            const Platform::TEndSignals endSignals([this] { form->EndWithoutAsking(); });
            if (c.questionOpen) QTimer::singleShot(0, form.get(), [this] { form->close(); });
            QTimer::singleShot(100, [&] { std::raise(c.signal); });
            EXPECT_EQ(RunEventLoop(), 0) << "the signal did not end the event loop";
        }
        Stop();
        EXPECT_EQ(ReadFile(Beside()),
                  "[Options]\nComputer Mode=0\nSpeed=1450\n[Wins]\nBlue=0\nRed=3\n");
        EXPECT_EQ(messages.size(), c.questionOpen ? 1 : 0) << messages.join('|').toStdString();
        struct sigaction now {};
        sigaction(c.signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << "the signal acts as before once the game is gone";
    }
}

// A session manager ends a program by a request to quit while its window is open.
TEST_F(SessionEndTest, TheEndOfTheSessionClosesWithoutTheQuestion) {
    Start();
    form->show();
    form->VersusHumanBtn->click();
    QTimer::singleShot(0, qApp, [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    });
    EXPECT_EQ(RunEventLoop(), 0);
    EXPECT_FALSE(form->isVisible());
    Stop();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(ReadFile(Beside()).startsWith("[Options]\nComputer Mode=0\n"));
}

// When the system ends the game, a failed save goes to standard error only: nobody may be
// there to answer a box.
TEST_F(SessionEndTest, AFailedSaveAtTheEndOfTheSessionShowsNoBox) {
    const QString notAFolder = folder.filePath(QStringLiteral("program"));
    WriteFile(notAFolder, "");
    UseCandidates(notAFolder + QStringLiteral("/zelvotavla.INI"),
                  notAFolder + QStringLiteral("/config"));
    Start();
    form->show();
    QTimer::singleShot(0, form.get(), [this] { form->EndWithoutAsking(); });
    EXPECT_EQ(RunEventLoop(), 0);
    testing::internal::CaptureStderr();
    Stop();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("settings not saved"), std::string::npos) << errors;
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// One catcher at a time: a second one refuses and says so, and neither its start nor its end
// takes the signals from the first. A catcher without its pipe catches nothing and says why.
TEST_F(SessionEndTest, ACatcherThatCannotCatchSaysWhy) {
    const std::string failures = RunInChild(
        [] {
            std::string failed;
            int caught = 0;
            {
                const Platform::TEndSignals first([&caught] { ++caught; });
                if (first.Error() != 0) failed += "the first does not catch; ";
                {
                    const Platform::TEndSignals second([] {});
                    if (second.Error() != EBUSY)
                        failed += "second: " + std::to_string(second.Error()) + "; ";
                }
                std::raise(SIGTERM);
                QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
                QApplication::exec();
                if (caught != 1) failed += "caught " + std::to_string(caught) + "; ";
            }
            // All descriptors taken: no pipe.
            rlimit limit{};
            getrlimit(RLIMIT_NOFILE, &limit);
            int highest = 0;
            for (int fd = 0; fd < 1024; ++fd)
                if (fcntl(fd, F_GETFD) != -1) highest = fd;
            const rlimit tight{rlim_t(highest + 1), limit.rlim_max};
            setrlimit(RLIMIT_NOFILE, &tight);
            while (fcntl(0, F_DUPFD, 0) != -1) {
            }
            const Platform::TEndSignals without([] {});
            setrlimit(RLIMIT_NOFILE, &limit);
            if (without.Error() != EMFILE)
                failed += "without a pipe: " + std::to_string(without.Error()) + "; ";
            struct sigaction now {};
            sigaction(SIGTERM, nullptr, &now);
            if (now.sa_handler != SIG_DFL) failed += "a handler without a pipe; ";
            return failed;
        },
        false);
    EXPECT_EQ(failures, "");
}
