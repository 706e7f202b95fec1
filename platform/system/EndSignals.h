// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

namespace Platform {

// While it lives, SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, Ctrl-C) do not end the
// program at once: each one calls onSignal from the event loop, where anything may be done.
// The handler itself only writes a byte into a pipe. Afterwards the signals act as before.
// Only one catcher can be at work at a time.
class TEndSignals {
  public:
    explicit TEndSignals(std::function<void()> onSignal);
    ~TEndSignals();
    TEndSignals(const TEndSignals&) = delete;
    TEndSignals& operator=(const TEndSignals&) = delete;

    // 0 when the signals are caught; EBUSY when another catcher has them, otherwise why the
    // pipe could not be made. Nothing is caught then.
    int Error() const;

    // The program is ending: from now on to its exit these signals are ignored, also once this
    // catcher is gone, so that none can change how it ends.
    void IgnoreFromNowOn();

  private:
    struct TState;
    std::unique_ptr<TState> State;
};

} // namespace Platform
