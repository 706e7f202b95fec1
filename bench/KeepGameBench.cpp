// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FilePlaces.h"
#include "app/Main.h"
#include "platform/files/BackgroundFile.h"
#include "platform/files/Folder.h"
#include "platform/files/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

// The game's files in a folder of the benchmark's own, on the disk of the working folder.
struct TOwnFolder {
    QTemporaryDir folder{QStringLiteral("keep-game-bench-XXXXXX")};
    TSettingsCandidates previous =
        SetSettingsCandidates({folder.filePath(QStringLiteral("zelvotavla.INI")),
                               folder.filePath(QStringLiteral("u")),
                               {}});
    ~TOwnFolder() { SetSettingsCandidates(previous); }
};

// Times each iteration of `step` (setup left out of the clock, as the benchmark's own pause
// does), and gives the median and the worst in microseconds as counters.
template <typename Setup, typename Step>
void TimeEach(benchmark::State& state, Setup&& setup, Step&& step) {
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        setup();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["worst_us"] = times.back();
}

// A game in the middle: the opening with Red to play a 6-3, one stone played.
void SetUpTurn(TMainForm& form) {
    form.NewGame();
    form.Dice[1] = {6, false};
    form.Dice[2] = {3, false};
    form.Dice[3].Used = form.Dice[4].Used = true;
    form.MovesLeft = 2;
}

// What the keeping thread does for each state: the folder opened, the new file written,
// synced and renamed over the old, the folder synced.
void BM_GameFileWrite(benchmark::State& state) {
    const TOwnFolder own;
    TMainForm form;
    SetUpTurn(form);
    const std::string text = GameInProgressText(form.GameInProgress());
    TimeEach(
        state, [] {},
        [&] {
            Platform::TFolder folder(QFile::encodeName(own.folder.path()));
            benchmark::DoNotOptimize(folder.Replace("written.game", text));
        });
}
BENCHMARK(BM_GameFileWrite)->Iterations(300)->Unit(benchmark::kMicrosecond);

// A stone put down by the mouse (picked up, dropped on its target, the board drawn), with the
// game kept by its thread (1) or not kept (0): the drop hands the state over and goes on.
void BM_DropAStone(benchmark::State& state) {
    const TOwnFolder own;
    TMainForm form;
    form.ComputerMode = false;
    if (state.range(0) == 0) form.GameFile.reset();
    TimeEach(
        state, [&] { SetUpTurn(form); },
        [&] {
            form.PickUpTopStone(8);
            form.PutDownOn(2);
            form.BoardEndDrag();
        });
}
BENCHMARK(BM_DropAStone)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
