#include "app/Main.h"
#include "support/RandomPlay.h"

#include "platform/ModalBoxes.h"
#include "platform/Random.h"

#include <QDialog>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <vector>

// The planner over positions met in real games: seeded games of a random Red against the
// computer, each position recorded as the planner saw it when it was called.

namespace {

struct Position {
    TPoints Points;
    TDice Dice;
    int16_t MovesLeft;
    bool FirstMove;
};

TMainForm& Form() {
    static TMainForm* form = [] {
        Platform::SetModalRunner([](QDialog&) { return int(QDialog::Accepted); });
        auto* made = new TMainForm;
        ShrinkBoard(*made);
        return made;
    }();
    return *form;
}

// A plan has just been stored when the timer runs at the start of a move and the board still
// shows what the planner read: the planner changes neither the board nor the dice.
void PlayComputerTurn(TMainForm& game, bool firstMoveBefore, std::vector<Position>& sample) {
    bool newPlan = true;
    while (game.Timer1->isActive()) {
        if (newPlan) sample.push_back({game.Points, game.Dice, game.MovesLeft, firstMoveBefore});
        firstMoveBefore = false;
        const bool applying = game.AnimStep == 2;
        const bool lastOfPlan = game.PlanCount == 1;
        game.Timer1Timer();
        newPlan = applying && lastOfPlan;
    }
}

const std::vector<Position>& Sample() {
    static const std::vector<Position> sample = [] {
        std::vector<Position> recorded;
        TMainForm& game = Form();
        game.ComputerMode = true;
        Platform::SeedRandom(20261222);
        std::mt19937 choose(7);
        for (int g = 0; g < 50; ++g) {
            game.NewGame();
            while (!game.GameOver) {
                game.SpeedButton2Click();
                bool firstMove = game.FirstMove;
                while (!game.BlueTurn && game.MovesLeft > 0 && !game.GameOver) {
                    firstMove = game.FirstMove;
                    PlayRandomMove(game, choose);
                }
                PlayComputerTurn(game, firstMove, recorded);
            }
        }
        return recorded;
    }();
    return sample;
}

// Puts the form in the state the planner met; only what the planner reads or changes.
void Restore(TMainForm& game, const Position& p) {
    game.Points = p.Points;
    game.Dice = p.Dice;
    game.MovesLeft = p.MovesLeft;
    game.FirstMove = p.FirstMove;
    game.BlueTurn = true;
    game.ComputerPlaying = true;
    game.GameOver = false;
}

double MakineSeconds(TMainForm& game, const Position& p) {
    Restore(game, p);
    const auto start = std::chrono::steady_clock::now();
    game.Makine();
    const auto stop = std::chrono::steady_clock::now();
    game.Timer1->stop();
    return std::chrono::duration<double>(stop - start).count();
}

// One call of the planner per iteration, the positions taken in turn.
void BM_MakineOverSample(benchmark::State& state) {
    TMainForm& game = Form();
    const std::vector<Position>& sample = Sample();
    size_t next = 0;
    for (auto _ : state) {
        state.SetIterationTime(MakineSeconds(game, sample[next]));
        next = (next + 1) % sample.size();
    }
    state.counters["positions"] = double(sample.size());
}
BENCHMARK(BM_MakineOverSample)->UseManualTime();

// Each position timed on its own (the median of many calls, so that a stray interrupt does not
// count as the planner's cost); the counters give the median position and the worst one.
void BM_MakinePerPosition(benchmark::State& state) {
    TMainForm& game = Form();
    const std::vector<Position>& sample = Sample();
    std::vector<double> perPosition(sample.size());
    std::vector<double> calls(101);
    for (auto _ : state) {
        for (size_t k = 0; k < sample.size(); ++k) {
            for (double& call : calls) call = MakineSeconds(game, sample[k]);
            std::nth_element(calls.begin(), calls.begin() + 50, calls.end());
            perPosition[k] = calls[50];
        }
    }
    std::vector<double> sorted = perPosition;
    std::sort(sorted.begin(), sorted.end());
    state.counters["positions"] = double(sorted.size());
    state.counters["median_us"] = sorted[sorted.size() / 2] * 1e6;
    state.counters["p99_us"] = sorted[sorted.size() * 99 / 100] * 1e6;
    state.counters["worst_us"] = sorted.back() * 1e6;
}
BENCHMARK(BM_MakinePerPosition)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
