// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ChildProcess.h"

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// Forks, runs the body in the child and carries its report back through a pipe as plain bytes,
// since the two processes share no ordinary memory. The parent reads until end of file, an error
// or the deadline, then reaps the child and adds a note after a hang or a bad exit.
std::string RunInChild(const std::function<std::string()>& body, bool unprivileged,
                       std::chrono::seconds limit) {
    if (unprivileged && geteuid() != 0) unprivileged = false;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        close(pipeEnds[0]);
        std::string failures;
        // setuid comes last because it gives up the root rights that setgroups and setgid need.
        if (unprivileged &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            failures = "cannot become nobody";
        else
            failures = body();
        if (!failures.empty() && write(pipeEnds[1], failures.data(), failures.size()) < 0) _exit(2);
        // _exit skips the exit handlers and static destructors the child inherited from the test
        // program.
        _exit(0);
    }
    // While the parent held its own write end open, read would never report end of file.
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
