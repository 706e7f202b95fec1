// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include <benchmark/benchmark.h>

namespace {

TMainForm& Form() {
    static TMainForm form;
    return form;
}

// A crowded board: the opening position plus full trays and bars, so every stone loop runs.
void CrowdedPosition(TMainForm& form) {
    form.NewGame();
    form.Points[RedTray] = {Red, 15};
    form.Points[BlueTray] = {Blue, 15};
    form.Points[13] = {Red, 15};
    form.Points[12] = {Blue, 15};
}

void BM_DrawBoardOpening(benchmark::State& state) {
    TMainForm& form = Form();
    form.NewGame();
    for (auto _ : state) form.DrawBoard();
}
BENCHMARK(BM_DrawBoardOpening);

void BM_DrawBoardCrowded(benchmark::State& state) {
    TMainForm& form = Form();
    CrowdedPosition(form);
    for (auto _ : state) form.DrawBoard();
}
BENCHMARK(BM_DrawBoardCrowded);

void BM_DrawPoint(benchmark::State& state) {
    TMainForm& form = Form();
    CrowdedPosition(form);
    const auto P = static_cast<int16_t>(state.range(0));
    for (auto _ : state) form.DrawPoint(P);
}
BENCHMARK(BM_DrawPoint)->Arg(6)->Arg(13)->Arg(RedBar)->Arg(BlueTray);

} // namespace
