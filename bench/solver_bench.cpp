// Benchmarks of the solver; prints a Markdown section for bench/RESULTS.md.
// Usage: solver_bench [--quick] [start|cancel|mid|table|memory]...
// (--quick: a smaller table of starts; naming parts runs only those)
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "core/game.h"
#include "core/null_shell.h"
#include "core/solver.h"

namespace {

using namespace pipkorn;
using Clock = std::chrono::steady_clock;

double threadCpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double peakRssMiB() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

SolverPosition layout(int cols, int cells, bool fDelete, bool paper = false) {
    NullShell shell;
    Game game(shell);
    game.ApplySettings({static_cast<std::uint16_t>(cols), static_cast<std::uint16_t>(cells), 0, fDelete, 0, 0});
    game.InitGame();
    SolverPosition p = *PositionOf(game.board(), game.state());
    p.paper = paper;
    return p;
}

struct Timed {
    SolverResult result;
    double wall = 0;
    double cpu = 0;
};

Timed timedSolve(Solver& solver, const SolverPosition& p, SolverBudget budget) {
    Timed t;
    const double cpu0 = threadCpu();
    const auto wall0 = Clock::now();
    t.result = solver.solve(p, budget);
    t.wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    t.cpu = threadCpu() - cpu0;
    return t;
}

const char* answerText(const SolverResult& r) {
    switch (r.answer) {
        case SolverAnswer::Cleared: return r.provenShortest ? "cleared, proven shortest" : "cleared, not proven";
        case SolverAnswer::Impossible: return "impossible (proven)";
        default: return "unknown";
    }
}

void startFigures() {
    std::printf("### The default start (9 columns, 27 cells in order)\n\n");
    std::printf("Median of 7 solves each; \"cold\" is a fresh `Solver` per solve (its table's pages are faulted in\n");
    std::printf("during the search), \"warm\" reuses one. CPU is the solving thread's own time.\n\n");
    std::printf("| Rules | Answer | Pairs | Adds | Nodes | Cold wall | Warm wall | Warm CPU | Nodes/s (CPU) | Target | Met |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    struct Case {
        const char* name;
        bool fDelete, paper;
        double target;
    };
    for (const Case& c : {Case{"ours, empty rows kept", false, false, 0.2}, Case{"ours, empty rows taken out", true, false, 0.2},
                          Case{"paper, empty rows kept", false, true, 1.0}, Case{"paper, empty rows taken out", true, true, 1.0}}) {
        const SolverPosition p = layout(9, 27, c.fDelete, c.paper);
        std::vector<double> cold, warm, cpu;
        SolverResult r;
        Solver reused;
        for (int i = 0; i < 7; ++i) {
            Solver fresh;
            cold.push_back(timedSolve(fresh, p, {}).wall);
            const Timed t = timedSolve(reused, p, {});
            warm.push_back(t.wall);
            cpu.push_back(t.cpu);
            r = t.result;
        }
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const double wallMedian = median(warm);
        std::printf("| %s | %s | %d | %d | %llu | %.3f s | %.3f s | %.3f s | %.2f M | ≤ %.1f s | %s |\n", c.name,
                    answerText(r), r.pairs, r.adds, static_cast<unsigned long long>(r.nodes), median(cold), wallMedian,
                    median(cpu), static_cast<double>(r.nodes) / median(cpu) / 1e6, c.target,
                    median(cold) <= c.target ? "yes" : "**no**");
    }
    std::printf("\n");
}

void cancelFigures() {
    // A start the solver does not answer for a long time.
    const SolverPosition p = layout(20, 60, true);
    std::vector<double> latency;
    for (int i = 0; i < 20; ++i) {
        Solver solver(18);
        std::atomic<bool> inside{false};
        solver.onProgress([&](const SolverProgress&) { inside = true; });
        auto running = std::async(std::launch::async, [&] { return solver.solve(p, {}); });
        while (!inside) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + 7 * i));
        const auto t0 = Clock::now();
        solver.cancel();
        running.wait();
        latency.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(latency.begin(), latency.end());
    std::printf("### Cancel latency\n\n");
    std::printf("From `cancel()` on another thread to `solve()` returning, 20 cancels at different moments of a\n");
    std::printf("search on the in-order start of 20 columns and 60 cells with empty rows taken out.\n\n");
    std::printf("| Median | Worst | Target | Met |\n|---|---|---|---|\n");
    std::printf("| %.2f ms | %.2f ms | ≤ 50 ms | %s |\n\n", latency[latency.size() / 2], latency.back(),
                latency.back() <= 50 ? "yes" : "**no**");
}

void tableFigures(bool quick) {
    const int maxCols = quick ? 6 : 20;
    const int maxCells = quick ? 20 : 60;
    const double budget = 0.25;
    std::printf("### In-order starts, %d × %d, budget %.2f s each\n\n", maxCols, maxCells, budget);
    std::printf("Every in-order start of 1..%d columns and 1..%d cells, with empty rows kept and taken out, our\n",
                maxCols, maxCells);
    std::printf("rules. One `Solver` (32 MiB table) serves the whole table.\n\n");
    std::printf("| Empty rows | Cleared, proven shortest | Cleared, not proven | Impossible (proven) | Unknown | Total time | Slowest answered |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    Solver solver;
    std::vector<std::string> grids;
    for (bool fDelete : {false, true}) {
        int proven = 0, unproven = 0, impossible = 0, unknown = 0;
        double total = 0, slowest = 0;
        double catTime[4] = {0, 0, 0, 0};
        std::string grid;
        for (int cols = 1; cols <= maxCols; ++cols) {
            char head[16];
            std::snprintf(head, sizeof head, "%2d ", cols);
            grid += head;
            for (int cells = 1; cells <= maxCells; ++cells) {
                const Timed t = timedSolve(solver, layout(cols, cells, fDelete), {0, budget});
                total += t.wall;
                const SolverResult& r = t.result;
                int cat = 3;
                char mark = '?';
                if (r.answer == SolverAnswer::Cleared && r.provenShortest) cat = 0, mark = 'C';
                else if (r.answer == SolverAnswer::Cleared) cat = 1, mark = 'c';
                else if (r.answer == SolverAnswer::Impossible) cat = 2, mark = 'X';
                catTime[cat] += t.wall;
                if (cat == 0 || cat == 2) slowest = std::max(slowest, t.wall);
                (cat == 0 ? proven : cat == 1 ? unproven : cat == 2 ? impossible : unknown)++;
                grid += mark;
            }
            grid += "\n";
        }
        std::printf("| %s | %d (%.1f s) | %d (%.1f s) | %d (%.1f s) | %d (%.1f s) | %.1f s | %.3f s |\n",
                    fDelete ? "taken out" : "kept", proven, catTime[0], unproven, catTime[1], impossible, catTime[2],
                    unknown, catTime[3], total, slowest);
        grids.push_back(grid);
    }
    std::printf("\n(In brackets: the time spent on the starts of that kind.)\n\n");
    std::printf("Per start, rows = columns, one mark per cell count 1..%d: C cleared and proven shortest, c cleared\n",
                maxCells);
    std::printf("but not proven, X proven impossible, ? unknown.\n\n");
    const char* names[2] = {"Empty rows kept", "Empty rows taken out"};
    for (int i = 0; i < 2; ++i) std::printf("%s:\n\n```\n%s```\n\n", names[i], grids[static_cast<std::size_t>(i)].c_str());
}

// Automatic play's own moves (the hint's first pair, Add when none) until the sequence reaches `cells`.
SolverPosition midGame(int cols, int numklet, bool fDelete, int cells, int& reached) {
    NullShell shell;
    Game game(shell);
    game.ApplySettings({static_cast<std::uint16_t>(cols), static_cast<std::uint16_t>(numklet), 0, fDelete, 1, 0});
    game.InitGame();
    GameState& s = game.state();
    for (int guard = 0; guard < 100000 && s.fplaying && s.CntAll < cells; ++guard) {
        game.MGameHintClick();
        if (s.fHintFound) continue;
        if (s.CntAll + s.CntDig > maxklet) break;
        game.MGameNextClick();
    }
    reached = s.CntAll;
    return *PositionOf(game.board(), game.state());
}

void midGameFigures() {
    const double budget = 10.0;
    std::printf("### Mid-game positions from automatic play, budget %.0f s each\n\n", budget);
    std::printf("Positions reached by the automatic player's own moves from an in-order start, stopped once the\n");
    std::printf("sequence holds at least the given number of cells (the Add that passes it is the last move).\n");
    std::printf("\"Pairs at least\": no line has fewer pairs, by the searches that failed.\n\n");
    std::printf("| Start | Empty rows | Cells | Live digits | Answer | Pairs | Adds | Pairs at least | Nodes | Time | Nodes/s (CPU) |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    struct Case {
        int cols, numklet;
        bool fDelete;
        int cells;
    };
    Solver solver;
    for (const Case& c : {Case{9, 27, false, 60}, Case{9, 27, false, 200}, Case{9, 27, false, 500}, Case{9, 27, false, 800},
                          Case{7, 40, false, 400}, Case{9, 27, true, 300}, Case{12, 50, true, 600}}) {
        int reached = 0;
        const SolverPosition p = midGame(c.cols, c.numklet, c.fDelete, c.cells, reached);
        const int live = static_cast<int>(std::count_if(p.digits.begin(), p.digits.end(), [](auto d) { return d != 0; }));
        const Timed t = timedSolve(solver, p, {0, budget});
        const SolverResult& r = t.result;
        std::printf("| %d × %d | %s | %d | %d | %s | %d | %d | %d | %llu | %.2f s | %.2f M |\n", c.cols, c.numklet,
                    c.fDelete ? "taken out" : "kept", reached, live, answerText(r), r.pairs, r.adds, r.lowerBound,
                    static_cast<unsigned long long>(r.nodes), t.wall, static_cast<double>(r.nodes) / t.cpu / 1e6);
    }
    std::printf("\n");
}

void memoryFigures() {
    // The largest budget of the run: a long search on a large position, to show the table bounded.
    int reached = 0;
    const SolverPosition p = midGame(9, 27, false, 200, reached);
    Solver solver;
    const Timed t = timedSolve(solver, p, {0, 20.0});
    std::printf("### Memory\n\n");
    std::printf("| Figure | Value | Target | Met |\n|---|---|---|---|\n");
    std::printf("| Solver's own memory (table 2^21 entries + stacks) after a 20 s search of %d cells (%llu nodes) | %.1f MiB | | |\n",
                reached, static_cast<unsigned long long>(t.result.nodes),
                static_cast<double>(solver.memoryBytes()) / 1048576.0);
    const double rss = peakRssMiB();
    std::printf("| Peak resident memory of this whole benchmark process | %.1f MiB | ≤ 256 MiB | %s |\n\n", rss,
                rss <= 256 ? "yes" : "**no**");
}

}  // namespace

int main(int argc, char** argv) {
    bool quick = false;
    std::vector<std::string> parts;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else
            parts.emplace_back(argv[i]);
    }
    auto want = [&](const char* part) { return parts.empty() || std::find(parts.begin(), parts.end(), part) != parts.end(); };
    std::printf("## Solver\n\n");
    std::printf("Written by `build-bench/bench/solver_bench` (Release).\n\n");
    if (want("start")) startFigures();
    if (want("cancel")) cancelFigures();
    if (want("mid")) midGameFigures();
    if (want("table")) tableFigures(quick);
    if (want("memory")) memoryFigures();
    return 0;
}
