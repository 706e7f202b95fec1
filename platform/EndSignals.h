// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

namespace Platform {

// While it lives, SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, Ctrl-C) do not end the
// program at once: each one calls onSignal from the event loop, where anything may be done.
// The handler itself only writes a byte into a pipe. Afterwards the signals act as before.
class TEndSignals {
  public:
    explicit TEndSignals(std::function<void()> onSignal);
    ~TEndSignals();
    TEndSignals(const TEndSignals&) = delete;
    TEndSignals& operator=(const TEndSignals&) = delete;

  private:
    struct TState;
    std::unique_ptr<TState> State;
};

} // namespace Platform
