// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/EndSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace Platform {
namespace {

// Turns three termination signals into callbacks on the event loop: the handler writes a byte to a
// non-blocking pipe, and a socket notifier on its read end drains the pipe and runs the callback.
// The handler reaches the pipe through one process-wide descriptor, which also tells whether a
// catcher is at work, -1 meaning none.
constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};
volatile sig_atomic_t SignalPipe = -1;

void OnSignal(int number) {
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = char(number);
    // A full pipe already holds a wake-up; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe, &byte, 1);
    errno = saved;
}

} // namespace

struct TEndSignals::TState {
    int Pipe[2] = {-1, -1};
    int Error = 0;
    bool Restore = true;
    struct sigaction Before[std::size(Signals)] = {};
    std::unique_ptr<QSocketNotifier> Notifier;
};

TEndSignals::TEndSignals(std::function<void()> onSignal) : State(std::make_unique<TState>()) {
    // A second catcher would take the pipe from the first and hand the signals back too soon.
    if (SignalPipe != -1) {
        State->Error = EBUSY;
        return;
    }
    if (::pipe2(State->Pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        State->Error = errno;
        return;
    }
    // Set before the handlers go in, so that a signal arriving at once finds the pipe.
    SignalPipe = State->Pipe[1];
    State->Notifier = std::make_unique<QSocketNotifier>(State->Pipe[0], QSocketNotifier::Read);
    QObject::connect(State->Notifier.get(), &QSocketNotifier::activated,
                     [fd = State->Pipe[0], onSignal = std::move(onSignal)] {
                         char bytes[16];
                         // Several signals waiting together make one call; once the pipe is empty,
                         // the non-blocking read returns -1 and ends the loop.
                         while (::read(fd, bytes, sizeof bytes) > 0) {
                         }
                         onSignal();
                     });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(Signals); ++i)
        ::sigaction(Signals[i], &action, &State->Before[i]);
}

TEndSignals::~TEndSignals() {
    // Without a pipe of its own this object installed nothing, and SignalPipe may belong to
    // another catcher.
    if (State->Pipe[0] < 0) return;
    if (State->Restore)
        for (size_t i = 0; i < std::size(Signals); ++i)
            ::sigaction(Signals[i], &State->Before[i], nullptr);
    SignalPipe = -1;
    State->Notifier.reset();
    ::close(State->Pipe[0]);
    ::close(State->Pipe[1]);
}

int TEndSignals::Error() const {
    return State->Error;
}

void TEndSignals::IgnoreFromNowOn() {
    State->Restore = false;
    for (const int number : Signals) std::signal(number, SIG_IGN);
}

} // namespace Platform
