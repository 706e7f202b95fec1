// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include <benchmark/benchmark.h>

namespace {

// One mouse move while a stone is carried: restore, save, mask and paint one 38 x 38 block,
// with the window shown so that asking Qt to repaint the block is part of the cost. The
// argument is the pixel ratio in hundredths (200: the block has four times the pixels).
void BM_DragOverStep(benchmark::State& state) {
    TMainForm form;
    form.ComputerMode = false;
    form.NewGame();
    form.show();
    form.UsePixelRatio(state.range(0) / 100.0);
    form.Dice[1] = {3, false};
    form.Dice[2] = {1, false};
    form.MovesLeft = 2;
    form.DrawDice();
    const TSmallPoint top = form.StoneToXY(8, 3);
    form.BoardMouseDown(top.X + 19, top.Y + 19);
    int step = 0;
    bool accept = false;
    for (auto _ : state) {
        // Back and forth over points 7 and 5, a few pixels at a time.
        const int x = 200 + (step % 64) * 2;
        form.BoardDragOver(x, 350, accept);
        benchmark::DoNotOptimize(accept);
        ++step;
    }
    form.BoardEndDrag();
}
BENCHMARK(BM_DragOverStep)->Arg(100)->Arg(200);

} // namespace
