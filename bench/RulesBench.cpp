// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "support/RandomPositions.h"

#include <benchmark/benchmark.h>

namespace {

struct Sample {
    TPoints Points;
    TDice Dice;
    int16_t MovesLeft;
    bool AllHome;
    int16_t RedBlot;  // the lowest Red blot on 1..18, the target of the hitting rules
    int16_t BlueBlot; // the highest Blue blot, the blot the covering rules look at
};

// A fixed sample: the same positions and rolls on every run.
std::vector<Sample> MakeSample(TMainForm& form, int count) {
    Dealer dealer(4242);
    std::vector<Sample> sample;
    while (int(sample.size()) < count) {
        RandomPosition(form, dealer);
        Sample s{form.Points, form.Dice, form.MovesLeft, form.AllHome, 8, 10};
        for (int16_t P = 18; P >= 1; --P)
            if (form.RedBlot(P)) s.RedBlot = P;
        for (int16_t B = 1; B <= 24; ++B)
            if (form.BlueBlot(B)) s.BlueBlot = B;
        sample.push_back(s);
    }
    return sample;
}

// Each rule once, with arguments the planner may pass; a plan found is dropped at once. Bearing
// off and bar entry only where the planner would call them.
void CallEveryRule(TMainForm& f, const Sample& s) {
    const auto done = [&](bool found) {
        if (found) f.Timer1->stop();
        benchmark::DoNotOptimize(found);
    };
    if (f.AllHome) done(f.CanBearOff());
    if (f.Points[BlueBar].Count > 0) {
        f.GetOffBar();
        done(f.Timer1->isActive());
    }
    done(f.RunGame());
    done(f.HitHomeBlot(std::min<int16_t>(s.RedBlot, 7)));
    done(f.CanMakePoint(s.RedBlot, 0));
    done(f.CanHit(s.RedBlot));
    done(f.CanHitAndPass(s.RedBlot));
    done(f.CanPassAndHit(s.RedBlot));
    done(f.CanAdvanceAnchor(5));
    done(f.CanBlock());
    done(f.CanRunBlot(s.BlueBlot));
    done(f.CanCoverBlotOne(s.BlueBlot));
    done(f.CanCoverBlotTwo(s.BlueBlot));
    done(f.CanMakePoint(20, 18));
    done(f.CanMakeBuilder());
    done(f.CanClearPoint());
    done(f.CanRunSafeTwoDice());
    done(f.CanRunSafeOneDice());
    done(f.CanRun());
}

void BM_EveryRulePerPosition(benchmark::State& state) {
    static TMainForm form;
    static const std::vector<Sample> sample = MakeSample(form, 1024);
    size_t k = 0;
    for (auto _ : state) {
        const Sample& s = sample[k++ % sample.size()];
        form.Points = s.Points;
        form.Dice = s.Dice;
        form.MovesLeft = s.MovesLeft;
        form.AllHome = s.AllHome;
        CallEveryRule(form, s);
    }
}
BENCHMARK(BM_EveryRulePerPosition);

// The opening rule on the new game's position, for every roll in turn.
void BM_OpeningMove(benchmark::State& state) {
    static TMainForm form;
    form.NewGame();
    int16_t roll = 0;
    for (auto _ : state) {
        const int16_t a = int16_t(1 + roll % 6), b = int16_t(1 + roll / 6 % 6);
        roll = int16_t((roll + 1) % 36);
        form.Dice[1] = {a, false};
        form.Dice[2] = {b, false};
        const bool found = form.OpeningMove();
        if (found) form.Timer1->stop();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_OpeningMove);

} // namespace
