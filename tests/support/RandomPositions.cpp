// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RandomPositions.h"

#include <algorithm>
#include <vector>

namespace {
void Add(TMainForm& f, int16_t P, uint8_t color, int count) {
    // Returning before the colour is set keeps a place without stones at NoColor. For a positive
    // count the colour is overwritten, so the caller must make sure the other side does not hold
    // the place.
    if (count <= 0) return;
    f.Points[P].Color = color;
    f.Points[P].Count = int16_t(f.Points[P].Count + count);
}
} // namespace

void Dealer::Spread(TMainForm& f, uint8_t color, int16_t from, int16_t to, int barMax, int offMax) {
    const int16_t bar = color == Blue ? BlueBar : RedBar;
    const int16_t tray = color == Blue ? BlueTray : RedTray;
    int stones = 15;
    // The upper bound is included. The largest offMax passed in this code is 14, which leaves at
    // least one of the 15 stones in play.
    const int off = Below(offMax + 1);
    Add(f, tray, color, off);
    stones -= off;
    if (barMax > 0 && Chance(0.35)) {
        // Capped by the stones left, so the total stays 15 even after many were borne off.
        const int onBar = std::min(stones, 1 + Below(barMax));
        Add(f, bar, color, onBar);
        stones -= onBar;
    }
    std::vector<int16_t> stacks;
    int misses = 0;
    while (stones > 0) {
        int16_t P;
        if (!stacks.empty() && Chance(0.55)) {
            // Only places drawn below are in this list, so the bar and tray never grow here. A
            // place drawn again is listed again and becomes likelier to be joined.
            P = stacks[Below(int(stacks.size()))];
        } else {
            // The other side may hold every place of a small range: widen it.
            if (misses > 20) from = 1, to = 24;
            P = int16_t(from + Below(to - from + 1));
            if (f.Points[P].Color != NoColor && f.Points[P].Color != color) {
                // A miss uses up no stone, and misses add up over the whole call. After 21 of them
                // the range becomes 1 to 24, where the loop can finish because 15 opposing stones
                // cannot hold 24 places.
                misses += 1;
                continue;
            }
            stacks.push_back(P);
        }
        Add(f, P, color, 1);
        stones -= 1;
    }
}

void Dealer::Roll(TMainForm& f, bool fresh) {
    const int16_t a = int16_t(1 + Below(6));
    // Doubles are made more common than with real dice: 0.3 outright plus a sixth of the remaining
    // 0.7, about 42 percent.
    const int16_t b = Chance(0.3) ? a : int16_t(1 + Below(6));
    f.Dice[1] = {a, false};
    f.Dice[2] = {b, false};
    if (a == b) {
        f.Dice[3] = f.Dice[4] = f.Dice[1];
    } else {
        // Left over from an older roll; being used, they must never be played.
        f.Dice[3] = {int16_t(1 + Below(6)), true};
        f.Dice[4] = {int16_t(1 + Below(6)), true};
    }
    if (!fresh) {
        const int played = Below(a == b ? 4 : 2);
        // The slot is drawn from all four, so it may hit a die already used, and fewer dice than
        // drawn may end up played. MovesLeft is therefore counted from the flags afterwards.
        for (int k = 0; k < played; ++k) f.Dice[1 + Below(4)].Used = true;
    }
    f.MovesLeft = 0;
    for (int16_t i = 1; i <= 4; ++i) f.MovesLeft += f.Dice[i].Used ? 0 : 1;
    if (f.MovesLeft == 0) f.Dice[2].Used = false, f.MovesLeft = 1;
}

void RandomPosition(TMainForm& f, Dealer& dealer) {
    for (int16_t P = RedTray; P <= BlueTray; ++P) f.Points[P] = {NoColor, 0};
    // Five outcomes for four kinds of position: 3 and 4 both reach the default, so a general
    // spread comes up twice as often as each other kind.
    switch (dealer.Below(5)) {
    case 0:
        // Blue is dealt onto an empty board and so meets no occupied place. Its range is never
        // widened, and with no stones on the bar it stays all home.
        dealer.Spread(f, Blue, 19, 24, 0, 14);
        dealer.Spread(f, Red, dealer.Chance(0.5) ? 19 : 1, 24, 3, 8);
        break;
    case 1:
        // Red goes first here, so it gets its places in Blue's home board and Blue has to fit
        // around them.
        dealer.Spread(f, Red, 19, 24, 3, 6);
        dealer.Spread(f, Blue, 1, 24, 3, 4);
        break;
    case 2: {
        // Every Red stone below every Blue stone.
        const int16_t line = int16_t(2 + dealer.Below(22));
        dealer.Spread(f, Blue, line, 24, 0, 8);
        dealer.Spread(f, Red, 1, int16_t(line - 1), 0, 8);
        break;
    }
    default:
        dealer.Spread(f, Blue, 1, 24, 3, 6);
        dealer.Spread(f, Red, 1, 24, 3, 6);
        break;
    }
    dealer.Roll(f, dealer.Chance(0.5));
    f.BlueTurn = true;
    f.CkAllHome();
}
