// Benchmarks of the history file: reading a full one (what the results window waits for) and
// appending to one.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/calendar_date.h"
#include "storage/atomic_file.h"
#include "storage/history_file.h"

namespace {

using namespace pipkorn;

// A folder of the benchmark's own in the temporary folder, removed at the end.
class Scratch {
public:
    Scratch() : path_(std::filesystem::temp_directory_path() / ("pipkorn-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A player's games, one a line: a game every half hour or so from 2022 on, every tenth of them a
// daily puzzle, numbers as a long game gives them.
std::string historyBytes(int games) {
    std::mt19937 random(2026);
    std::string bytes = std::string(kHistoryHeader) + "\n";
    const CalendarDate start{2022, 1, 1};
    for (int n = 0; n < games; ++n) {
        GameRecord r;
        const CalendarDate day = AddDays(start, n / 48);
        char time[16];
        std::snprintf(time, sizeof time, " %02d:%02d:%02d", n % 48 / 2, (n % 2) * 30 + static_cast<int>(random() % 30),
                      static_cast<int>(random() % 60));
        r.when = IsoText(day) + time;
        r.outcome = static_cast<GameOutcome>(random() % 4);
        r.helped = random() % 3 == 0;
        r.pairs = 20 + static_cast<int>(random() % 400);
        r.adds = static_cast<int>(random() % 8);
        r.hints = static_cast<int>(random() % 20);
        r.seconds = static_cast<int>(random() % 5000);
        r.score = r.pairs;
        r.settings.numcols = static_cast<std::uint16_t>(1 + random() % 20);
        r.settings.numklet = static_cast<std::uint16_t>(1 + random() % 100);
        r.settings.fDelete = static_cast<int>(random() % 2);
        if (n % 10 == 0) {
            r.daily = IsoText(day);
            r.bestPairs = 20 + static_cast<int>(random() % 20);
            r.bestAdds = static_cast<int>(random() % 3);
        }
        bytes += HistoryLine(r) + "\n";
    }
    return bytes;
}

GameRecord oneGame() {
    GameRecord r;
    r.when = "2026-12-18 10:00:00";
    r.outcome = GameOutcome::Cleared;
    r.pairs = 25;
    r.adds = 1;
    r.seconds = 300;
    r.score = 25;
    return r;
}

// The results window's wait: the whole file read from disk (the page cache) and parsed.
void BM_ReadHistory(benchmark::State& state) {
    const Scratch scratch;
    const std::string path = scratch.file("history.csv");
    const std::string bytes = historyBytes(static_cast<int>(state.range(0)));
    WriteFileAtomically(path, bytes);
    for (auto _ : state) {
        const HistoryRead read = ReadHistory(path);
        if (read.problem || read.records.size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("the history did not read back");
        benchmark::DoNotOptimize(read.records.data());
    }
    state.counters["MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
}
BENCHMARK(BM_ReadHistory)->Arg(100000)->Arg(1000)->Unit(benchmark::kMillisecond);

// Parsing alone, from bytes in memory.
void BM_ParseHistory(benchmark::State& state) {
    const std::string bytes = historyBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ParseHistory(bytes).records.data());
}
BENCHMARK(BM_ParseHistory)->Arg(100000)->Unit(benchmark::kMillisecond);

// One game added to a file of range(0) games, as a later game of a run (the ends only) or as the
// first (the whole file); each write is flushed to disk, so the disk's flush is most of it.
void BM_AppendHistory(benchmark::State& state) {
    const Scratch scratch;
    const std::string path = scratch.file("history.csv");
    WriteFileAtomically(path, historyBytes(static_cast<int>(state.range(0))));
    const auto check = state.range(1) != 0 ? HistoryCheck::Whole : HistoryCheck::Ends;
    const GameRecord game = oneGame();
    for (auto _ : state)
        if (AppendHistory(path, game, check)) state.SkipWithError("the append failed");
}
BENCHMARK(BM_AppendHistory)->Args({10000, 0})->Args({10000, 1})->Args({90000, 0})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
