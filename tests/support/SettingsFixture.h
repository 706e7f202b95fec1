// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Main.h"
#include "platform/IniFile.h"
#include "platform/ModalBoxes.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs body in a child process and returns the failures it reports, empty when it passed. With
// unprivileged, the child runs as the user "nobody" when the tests run as root, for whom
// permission bits stop no write. A child still running after the time limit is killed and
// counts as hung.
inline std::string RunInChild(const std::function<std::string()>& body, bool unprivileged,
                              std::chrono::seconds limit = std::chrono::seconds(20)) {
    if (unprivileged && geteuid() != 0) unprivileged = false;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        close(pipeEnds[0]);
        std::string failures;
        if (unprivileged &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            failures = "cannot become nobody";
        else
            failures = body();
        if (!failures.empty() && write(pipeEnds[1], failures.data(), failures.size()) < 0) _exit(2);
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string failures;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool hung = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{pipeEnds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, int(left.count())) == 0) {
            hung = true;
            kill(child, SIGKILL);
            break;
        }
        char buffer[512];
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        failures.append(buffer, size_t(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (hung) return failures + " (hung: killed after " + std::to_string(limit.count()) + " s)";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failures += " (the child process failed)";
    return failures;
}

// The settings file of a form that starts and ends, in a folder of the test's own; the boxes
// the form shows are recorded.
class SettingsFixture : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        UseCandidates(Beside(), UserFolder());
        Platform::SetModalRunner([this](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) messages << box->text();
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override {
        form.reset();
        Platform::SetModalRunner(nullptr);
        Platform::SetSettingsCandidates(previous);
    }

    void UseCandidates(const QString& beside, const QString& userFolder) {
        const auto before = Platform::SetSettingsCandidates({beside, userFolder});
        if (!replaced) previous = before;
        replaced = true;
    }
    QString Beside() const { return folder.filePath(QStringLiteral("zelvotavla.INI")); }
    QString UserFolder() const { return folder.filePath(QStringLiteral("config")); }
    QString UserFile() const { return UserFolder() + QStringLiteral("/zelvotavla.INI"); }
    QStringList FilesIn(const QString& path) const {
        return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                    QDir::System);
    }

    void Start() { form = std::make_unique<TMainForm>(); }
    void Stop() { form.reset(); }

    QTemporaryDir folder;
    Platform::TSettingsCandidates previous;
    bool replaced = false;
    std::unique_ptr<TMainForm> form;
    QStringList messages;
};
