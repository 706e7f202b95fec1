// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The speed of the computer's playback is the position of the speed bar: further right is
// faster. The settings file stores the position, not the interval.
namespace PlaybackSpeed {
inline constexpr int Slowest = 200;  // the bar's left end
inline constexpr int Fastest = 2000; // its right end
inline constexpr int Default = 1450; // a step every 750 ms

// Milliseconds between two steps of the playback at bar position `position`: 2000 at the left
// end, 200 at the right.
constexpr int StepInterval(int position) {
    return Fastest + Slowest - position;
}

// How far right the bar stands, in percent: what a player who cannot see it is told.
constexpr int Percent(int position) {
    return (position - Slowest) * 100 / (Fastest - Slowest);
}
} // namespace PlaybackSpeed
