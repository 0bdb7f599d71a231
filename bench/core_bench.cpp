// Benchmarks of the game core: lay-out, hint search, snapshots and whole automatic games.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/history_fixture.h"
#include "core/game.h"
#include "core/null_shell.h"
#include "core/results.h"
#include "tests/common/game_access.h"

namespace {

using pipkorn::Game;
using pipkorn::NullShell;

constexpr int kCols = 9;

// Snapshot lines of a board of `cells` cells: crossed out up to the last `live` cells, which
// alternate 1 and 2 so that no two of them pair, in reading order or in a column.
std::vector<std::string> crossedOutBoard(int cells, int live) {
    const int lastY = (cells - 1) / kCols;
    const int lastX = (cells - 1) % kCols;
    const int rows = lastY + 2;
    std::vector<std::string> lines = {"0104", "0", std::to_string(cells), std::to_string(live), "0",
                                      "0", "0", "0", std::to_string(lastX), std::to_string(lastY),
                                      std::to_string(kCols), std::to_string(rows)};
    for (int c = 0; c < kCols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const int k = r * kCols + c;
            if (k >= cells)
                lines.emplace_back("+");
            else if (k < cells - live)
                lines.emplace_back("0");
            else
                lines.emplace_back((cells - k) % 2 ? "1" : "2");
        }
    }
    return lines;
}

struct Fixture {
    NullShell shell;
    Game game{shell};
};

void BM_InitGame100(benchmark::State& state) {
    Fixture f;
    f.game.ApplySettings({kCols, 100, 0, 1, 0, 0});
    for (auto _ : state) {
        f.game.InitGame();
        benchmark::DoNotOptimize(f.game.state().CntAll);
    }
}
BENCHMARK(BM_InitGame100);

// The worst case of the search: a long run of crossed-out cells, then digits with no pair.
void BM_HintNoPair1000(benchmark::State& state) {
    Fixture f;
    f.game.OpenSnapshot(crossedOutBoard(1000, 10));
    for (auto _ : state) {
        f.game.MGameHintClick();
        benchmark::DoNotOptimize(f.game.state().fHintFound);
    }
    if (f.game.state().fHintFound) state.SkipWithError("the board was meant to have no pair");
}
BENCHMARK(BM_HintNoPair1000)->Unit(benchmark::kMicrosecond);

void BM_UndoPushPop1000(benchmark::State& state) {
    Fixture f;
    f.game.OpenSnapshot(crossedOutBoard(1000, 10));
    for (auto _ : state) {
        pipkorn::GameAccess::updateUndo(f.game);
        pipkorn::GameAccess::restoreUndo(f.game);
    }
}
BENCHMARK(BM_UndoPushPop1000)->Unit(benchmark::kMicrosecond);

// A whole automatic game, to the win or the 1000-cell limit. Arg 0: the default in-order
// lay-out; 1: random lay-outs (a fresh one each iteration).
void BM_AutoPlayWholeGame(benchmark::State& state) {
    Fixture f;
    f.game.ApplySettings({kCols, 27, static_cast<int>(state.range(0)), 1, 0, 0});
    long moves = 0;
    for (auto _ : state) {
        f.game.InitGame();
        f.game.MGameAutoClick();
        f.shell.settle(f.game);
        moves += f.game.state().CntMoves;
        if (f.game.state().fplaying) pipkorn::GameAccess::stopPlaying(f.game);
    }
    state.counters["moves/game"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoPlayWholeGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The player's record summed up from 100,000 games with a year of daily puzzles, as the results
// window does each time it opens.
void BM_SummariseHistory(benchmark::State& state) {
    const pipkorn::CalendarDate today{2026, 12, 18};
    const std::vector<pipkorn::GameRecord> records = pipkorn::bench::LongHistory(today);
    for (auto _ : state) benchmark::DoNotOptimize(pipkorn::Summarise(records, today));
}
BENCHMARK(BM_SummariseHistory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
