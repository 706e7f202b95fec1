// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

TMainForm& Form() {
    static TMainForm form;
    return form;
}

// A crowded board: the opening position with full trays and two stacks of 15, 80 stones (more
// than a game ever shows), so every loop over stones runs long.
void CrowdedPosition(TMainForm& form) {
    form.NewGame();
    form.Points[RedTray] = {Red, 15};
    form.Points[BlueTray] = {Blue, 15};
    form.Points[13] = {Red, 15};
    form.Points[12] = {Blue, 15};
}

// The argument is the pixel ratio in hundredths: 100 for a plain screen, 200 for one at twice
// the density, where the board has four times the pixels.
void AtRatio(TMainForm& form, const benchmark::State& state) {
    form.UsePixelRatio(state.range(0) / 100.0);
}

// A plain copy of the whole board bitmap at the same ratio: what DrawBoard is measured against.
void BM_CopyBoard(benchmark::State& state) {
    TMainForm& form = Form();
    AtRatio(form, state);
    form.NewGame();
    const QImage& board = form.Board->Picture;
    QImage copy(board.size(), board.format());
    uchar* to = copy.bits();
    const uchar* from = board.constBits();
    for (auto _ : state) {
        std::memcpy(to, from, board.sizeInBytes());
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyBoard)->Arg(100)->Arg(200);

// No stone on the board: what putting down the empty board costs by itself.
void BM_DrawBoardEmpty(benchmark::State& state) {
    TMainForm& form = Form();
    AtRatio(form, state);
    form.NewGame();
    for (int16_t P = RedTray; P <= BlueTray; ++P) form.Points[P] = {NoColor, 0};
    for (auto _ : state) form.DrawBoard();
}
BENCHMARK(BM_DrawBoardEmpty)->Arg(100)->Arg(200);

void BM_DrawBoardOpening(benchmark::State& state) {
    TMainForm& form = Form();
    AtRatio(form, state);
    form.NewGame();
    for (auto _ : state) form.DrawBoard();
}
BENCHMARK(BM_DrawBoardOpening)->Arg(100)->Arg(200);

void BM_DrawBoardCrowded(benchmark::State& state) {
    TMainForm& form = Form();
    AtRatio(form, state);
    CrowdedPosition(form);
    for (auto _ : state) form.DrawBoard();
}
BENCHMARK(BM_DrawBoardCrowded)->Arg(100)->Arg(200);

// Once at start and once on each change of the screen's ratio.
void BM_DrawEmptyBoard(benchmark::State& state) {
    TMainForm& form = Form();
    AtRatio(form, state);
    for (auto _ : state) form.DrawEmptyBoard();
}
BENCHMARK(BM_DrawEmptyBoard)->Arg(100)->Arg(200);

void BM_DrawPoint(benchmark::State& state) {
    TMainForm& form = Form();
    form.UsePixelRatio(1);
    CrowdedPosition(form);
    const auto P = static_cast<int16_t>(state.range(0));
    for (auto _ : state) form.DrawPoint(P);
}
BENCHMARK(BM_DrawPoint)->Arg(6)->Arg(13)->Arg(RedBar)->Arg(BlueTray);

} // namespace
