// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SeededGames.h"

#include "support/RandomPlay.h"

#include "platform/system/Random.h"

#include <random>

namespace {

constexpr uint32_t DiceSeed = 20261222;
constexpr uint32_t RedSeed = 7;
constexpr int Games = 50;
// Far more than any game takes; a planner that stops planning must not hang the replay.
constexpr int MostTurns = 2000;
constexpr int MostTicks = 1000;

// A plan has just been stored when the timer runs at the start of a move and the board still
// shows what the planner read: the planner changes neither the board nor the dice.
void PlayComputerTurn(TMainForm& game, bool firstMoveBefore, GameWatcher& watcher) {
    bool newPlan = true;
    for (int tick = 0; game.Timer1->isActive() && tick < MostTicks; ++tick) {
        if (newPlan)
            watcher.PlanStored(game, {game.Points, game.Dice, game.MovesLeft, firstMoveBefore});
        firstMoveBefore = false;
        const bool applying = game.AnimStep == 2;
        const bool lastOfPlan = game.PlanCount == 1;
        game.Timer1Timer();
        if (applying) watcher.MoveApplied(game);
        newPlan = applying && lastOfPlan;
    }
}

} // namespace

void PlaySeededGames(TMainForm& game, GameWatcher& watcher) {
    ShrinkBoard(game);
    game.ComputerMode = true;
    Platform::SeedRandom(DiceSeed);
    std::mt19937 choose(RedSeed);
    for (int g = 0; g < Games; ++g) {
        game.NewGame();
        for (int turn = 0; !game.GameOver && turn < MostTurns; ++turn) {
            game.SpeedButton2Click();
            // Red's last move hands the turn over, and the planner clears FirstMove at once.
            bool firstMove = game.FirstMove;
            while (!game.BlueTurn && game.MovesLeft > 0 && !game.GameOver) {
                firstMove = game.FirstMove;
                PlayRandomMove(game, choose);
                watcher.MoveApplied(game);
            }
            PlayComputerTurn(game, firstMove, watcher);
        }
    }
}

void PlaySignature::PlanStored(const TMainForm& game, const PlannerInput& read) {
    ++plans;
    for (int16_t i = 1; i <= 4; ++i) {
        Add(read.Dice[i].Value);
        Add(read.Dice[i].Used);
    }
    Add(game.PlanCount);
    for (int16_t k = 1; k <= game.PlanCount && k <= 4; ++k) {
        Add(game.Plan[k].From);
        Add(game.Plan[k].Die);
        Add(game.Plan[k].To);
    }
}

void PlaySignature::MoveApplied(const TMainForm& game) {
    ++moves;
    for (int16_t P = RedTray; P <= BlueTray; ++P) {
        Add(game.Points[P].Color);
        Add(game.Points[P].Count);
    }
}

// Field by field, low byte first, so that neither padding nor the build changes the number.
void PlaySignature::Add(int16_t value) {
    for (int shift : {0, 8}) {
        hash ^= uint8_t(uint16_t(value) >> shift);
        hash *= 1099511628211ull;
    }
}
