// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "support/SeededGames.h"

#include "platform/widgets/ModalBoxes.h"

#include <QDialog>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// The planner over positions met in real games: the seeded games of a random Red against the
// computer that the play signature covers, each position recorded as the planner saw it when it
// stored a plan.

namespace {

TMainForm& Form() {
    static TMainForm* form = [] {
        Platform::SetModalRunner([](QDialog&) { return int(QDialog::Accepted); });
        return new TMainForm;
    }();
    return *form;
}

class Recorder : public PlaySignature {
  public:
    std::vector<PlannerInput> positions;
    void PlanStored(const TMainForm& game, const PlannerInput& read) override {
        PlaySignature::PlanStored(game, read);
        positions.push_back(read);
    }
};

const Recorder& Sample() {
    static const Recorder sample = [] {
        Recorder recorder;
        PlaySeededGames(Form(), recorder);
        return recorder;
    }();
    return sample;
}

std::string SignatureLabel() {
    char text[40];
    std::snprintf(text, sizeof text, "play signature %016llx",
                  static_cast<unsigned long long>(Sample().Value()));
    return text;
}

// Puts the form in the state the planner met; only what the planner reads or changes.
void Restore(TMainForm& game, const PlannerInput& p) {
    game.Points = p.Points;
    game.Dice = p.Dice;
    game.MovesLeft = p.MovesLeft;
    game.FirstMove = p.FirstMove;
    game.BlueTurn = true;
    game.ComputerPlaying = true;
    game.GameOver = false;
}

double MakineSeconds(TMainForm& game, const PlannerInput& p) {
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
    const std::vector<PlannerInput>& sample = Sample().positions;
    size_t next = 0;
    for (auto _ : state) {
        state.SetIterationTime(MakineSeconds(game, sample[next]));
        next = (next + 1) % sample.size();
    }
    state.counters["positions"] = double(sample.size());
    state.SetLabel(SignatureLabel());
}
BENCHMARK(BM_MakineOverSample)->UseManualTime();

// Each position timed on its own (the median of many calls, so that a stray interrupt does not
// count as the planner's cost); the counters give the median position and the worst one.
void BM_MakinePerPosition(benchmark::State& state) {
    TMainForm& game = Form();
    const std::vector<PlannerInput>& sample = Sample().positions;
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
