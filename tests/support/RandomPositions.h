// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Main.h"

#include <random>

// Random positions and rolls for the computer's rules and planner, from a fixed seed.
class Dealer {
  public:
    explicit Dealer(unsigned seed) : rng(seed) {}
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }

    // Spreads a side's stones: some borne off, some on its bar, the rest in stacks on the
    // places from..to that the other side does not hold; a new stone often joins a stack.
    void Spread(TMainForm& f, uint8_t color, int16_t from, int16_t to, int barMax, int offMax);
    // A roll as the turn cycle leaves it, possibly with some dice played already.
    void Roll(TMainForm& f, bool fresh);

  private:
    std::mt19937 rng;
};

// A position as the planner may meet it, Blue to move: all Blue stones home, Red stones in
// Blue's home board, both sides spread out, or a race with no contact left; stones on either
// bar; AllHome set as CanMove sets it. Neither side has borne off all its stones.
void RandomPosition(TMainForm& f, Dealer& dealer);
