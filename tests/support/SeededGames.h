// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Main.h"

#include <cstdint>

// What the planner read when it stored a plan: enough to call it again on the same position.
struct PlannerInput {
    TPoints Points;
    TDice Dice;
    int16_t MovesLeft;
    bool FirstMove;
};

// Told of everything that happens in the seeded games.
class GameWatcher {
  public:
    virtual ~GameWatcher() = default;
    // The computer has just stored a plan, made from what `read` holds.
    virtual void PlanStored(const TMainForm& game, const PlannerInput& read) = 0;
    // A stone of either side has just moved.
    virtual void MoveApplied(const TMainForm& game) = 0;
};

// A fixed set of whole games, a random Red against the computer, from fixed seeds, played at
// full speed through the real turn cycle and playback. The caller's form must answer its
// dialogs at once; the board is shrunk, since pictures play no part.
void PlaySeededGames(TMainForm& game, GameWatcher& watcher);

// The computer's play over those games as one number: a 64-bit FNV-1a hash over every plan
// stored, with the dice it was made for, and every position after a move.
class PlaySignature : public GameWatcher {
  public:
    uint64_t Value() const { return hash; }
    int Plans() const { return plans; }
    int Moves() const { return moves; }

    void PlanStored(const TMainForm& game, const PlannerInput& read) override;
    void MoveApplied(const TMainForm& game) override;

  private:
    void Add(int16_t value);
    uint64_t hash = 14695981039346656037ull;
    int plans = 0, moves = 0;
};
