// Benchmarks of the solver; prints a Markdown section for bench/RESULTS.md.
// Usage: solver_bench [--quick] [--budget seconds] [--threads n] [start|cancel|mid|table|memory]...
// (--quick: a smaller table of starts; --budget: of each mid-game solve, 5 s by default; --threads:
// of the mid-game and memory solves; naming parts runs only those), or
// solver_bench --rows cols cells seed [--budget seconds] [--threads n] [--ref]: see rowFigures.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/game.h"
#include "core/null_shell.h"
#include "core/rules.h"
#include "core/solver.h"

namespace {

using namespace pipkorn;
using Clock = std::chrono::steady_clock;

// Measures the solver's speed, cancel latency, answers and memory, and prints them as Markdown
// tables, or as tab-separated rows with `--rows`. Positions come from a real `Game`: `layout`
// gives a fresh start, while `positionsAfterAdds` and `midGame` play on automatically and take the
// position after an Add. Except for the cancel test, solves go through `timedSolve`, which reads
// both clocks around them. The mid-game table and the rows also run `PlainBeam` on the same
// positions as a yardstick. `main` runs the memory part last, because the peak it prints covers
// the whole process up to then.
double threadCpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// `ru_maxrss` is in KiB on Linux, so dividing by 1024 gives MiB. It is a high-water mark and does
// not fall when memory is freed.
double peakRssMiB() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

// Lets the game itself deal the digits, so the solver gets the start a player would. The settings
// must be applied before `InitGame`, which lays out by them. The paper rule is not among the
// settings passed here, so it is set on the position afterwards.
SolverPosition layout(int cols, int cells, bool fDelete, bool paper = false) {
    NullShell shell;
    Game game(shell);
    game.ApplySettings({static_cast<std::uint16_t>(cols), static_cast<std::uint16_t>(cells), 0, fDelete, 0, 0});
    game.InitGame();
    SolverPosition p = *PositionOf(game.board(), game.state());
    p.paper = paper;
    return p;
}

// `cpu` belongs to the thread that called `solve`. When a solve uses several threads, the work of
// the others is not in it.
struct Timed {
    SolverResult result;
    double wall = 0;
    double cpu = 0;
};

// The caller passes the solver in, and so decides whether a solve starts from a fresh table or
// from one already in use.
Timed timedSolve(Solver& solver, const SolverPosition& p, SolverBudget budget) {
    Timed t;
    const double cpu0 = threadCpu();
    const auto wall0 = Clock::now();
    t.result = solver.solve(p, budget);
    t.wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    t.cpu = threadCpu() - cpu0;
    return t;
}

// A clearing line can be found without a proof that no shorter one exists, so that answer has two
// texts. Whatever is neither cleared nor impossible reads "unknown".
const char* answerText(const SolverResult& r) {
    switch (r.answer) {
        case SolverAnswer::Cleared: return r.provenShortest ? "cleared, proven shortest" : "cleared, not proven";
        case SolverAnswer::Impossible: return "impossible (proven)";
        default: return "unknown";
    }
}

// Each of the four rule sets gets its own `reused` solver, which lives through the seven rounds,
// while `fresh` is built anew in each round.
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
    // The last figure is the target in seconds for the cold median: 0.2 under our rules, 1.0 under
    // the paper rules.
    for (const Case& c : {Case{"ours, empty rows kept", false, false, 0.2}, Case{"ours, empty rows taken out", true, false, 0.2},
                          Case{"paper, empty rows kept", false, true, 1.0}, Case{"paper, empty rows taken out", true, true, 1.0}}) {
        const SolverPosition p = layout(9, 27, c.fDelete, c.paper);
        std::vector<double> cold, warm, cpu;
        SolverResult r;
        Solver reused;
        for (int i = 0; i < 7; ++i) {
            Solver fresh;
            cold.push_back(timedSolve(fresh, p, {}).wall);
            // Another position first: a solver asked again about the position it answered gives
            // the answer at once, and "warm" means only its table's pages are in place.
            timedSolve(reused, layout(c.fDelete ? 3 : 4, 5, c.fDelete), {});
            const Timed t = timedSolve(reused, p, {});
            warm.push_back(t.wall);
            cpu.push_back(t.cpu);
            // The answer, pairs, adds and nodes in the table are those of the last warm solve;
            // only the times are medians.
            r = t.result;
        }
        // Works on a copy, and takes the fourth smallest of the seven times.
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const double wallMedian = median(warm);
        // Nodes per second divides the last warm solve's nodes by the median warm CPU time, while
        // the target is judged by the cold wall time.
        std::printf("| %s | %s | %d | %d | %llu | %.3f s | %.3f s | %.3f s | %.2f M | ≤ %.1f s | %s |\n", c.name,
                    answerText(r), r.pairs, r.adds, static_cast<unsigned long long>(r.nodes), median(cold), wallMedian,
                    median(cpu), static_cast<double>(r.nodes) / median(cpu) / 1e6, c.target,
                    median(cold) <= c.target ? "yes" : "**no**");
    }
    std::printf("\n");
}

// Declared early because `cancelFigures` needs it before its definition. `reached` receives the
// number of cells of the position returned.
SolverPosition midGame(int cols, int numklet, bool fDelete, int cells, int& reached);

// Runs each search on a second thread and cancels it from this one. Both positions are built
// before any timing starts.
void cancelFigures(int threads) {
    // A small start the solver does not answer for a long time, and a large mid-game position
    // where the cancel comes during the beams.
    int reached = 0;
    struct Case {
        const char* name;
        SolverPosition p;
    };
    const Case cases[] = {{"in-order start, 20 columns, 60 cells, empty rows taken out", layout(20, 60, true)},
                          {"9 × 27 after automatic play to 800 cells", midGame(9, 27, false, 800, reached)}};
    std::printf("### Cancel latency\n\n");
    std::printf("From `cancel()` on another thread to `solve()` returning, 20 cancels at different moments (10 to\n");
    std::printf("143 ms after the search began) of an unbounded search on %d thread(s) (0: every core).\n\n", threads);
    std::printf("| Position | Median | Worst | Target | Met |\n|---|---|---|---|---|\n");
    for (const Case& c : cases) {
        std::vector<double> latency;
        for (int i = 0; i < 20; ++i) {
            // A new solver for each cancel: one that had already answered the position would
            // return at once, and there would be no search left to cancel.
            Solver solver(18);
            // The two zeros leave nodes and seconds without a limit, so the search is still
            // running when the cancel comes unless it has already found its answer. The task
            // refers to `solver` and `c` by reference, so it must end before this round of the
            // loop does; the wait below sees to that.
            auto running = std::async(std::launch::async, [&] { return solver.solve(c.p, {0, 0, threads}); });
            // The delay grows by 7 ms a round, from 10 ms at `i` = 0 to 10 + 7 * 19 = 143 ms, so
            // the cancels fall in different phases of the search.
            std::this_thread::sleep_for(std::chrono::milliseconds(10 + 7 * i));
            // Read before `cancel()`, so the latency includes the call itself, the search noticing
            // it and the task finishing.
            const auto t0 = Clock::now();
            solver.cancel();
            running.wait();
            latency.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        // Once sorted, index 10 of the 20 is the upper median and the last one is the worst, which
        // decides the target.
        std::sort(latency.begin(), latency.end());
        std::printf("| %s | %.2f ms | %.2f ms | ≤ 50 ms | %s |\n", c.name, latency[latency.size() / 2], latency.back(),
                    latency.back() <= 50 ? "yes" : "**no**");
    }
    std::printf("\n");
}

// The full table solves 20 × 60 starts twice, 2400 in all, so at 0.25 s each the budgets add up to
// 10 minutes. The quick one has 6 × 20 × 2 = 240 starts, or one minute.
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
    // One finished grid for each setting of empty rows, in the loop's order: kept, then taken out.
    // `names` below relies on that order.
    std::vector<std::string> grids;
    for (bool fDelete : {false, true}) {
        int proven = 0, unproven = 0, impossible = 0, unknown = 0;
        double total = 0, slowest = 0;
        // Indexed by `cat`: 0 proven shortest, 1 cleared but not proven, 2 impossible, 3 unknown.
        // The counters and the printed columns follow the same numbering.
        double catTime[4] = {0, 0, 0, 0};
        std::string grid;
        for (int cols = 1; cols <= maxCols; ++cols) {
            char head[16];
            // The width of 2 keeps the marks aligned for one-digit and two-digit column counts, so
            // a mark's place in its row gives the cell count.
            std::snprintf(head, sizeof head, "%2d ", cols);
            grid += head;
            for (int cells = 1; cells <= maxCells; ++cells) {
                // A node limit of 0 means none; only the time bounds the solve.
                const Timed t = timedSolve(solver, layout(cols, cells, fDelete), {0, budget});
                total += t.wall;
                const SolverResult& r = t.result;
                int cat = 3;
                char mark = '?';
                if (r.answer == SolverAnswer::Cleared && r.provenShortest) cat = 0, mark = 'C';
                else if (r.answer == SolverAnswer::Cleared) cat = 1, mark = 'c';
                else if (r.answer == SolverAnswer::Impossible) cat = 2, mark = 'X';
                catTime[cat] += t.wall;
                // Only proven answers count as answered here. The other two kinds end without a
                // proof, so their times would say more about the budget than about the solver.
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

// Automatic play's own moves (the hint's first pair, Add when none); the position after every Add.
std::vector<SolverPosition> positionsAfterAdds(int cols, int numklet, bool fDelete, bool random, std::uint32_t seed) {
    NullShell shell;
    Game game(shell);
    // With a fixed seed a random lay-out comes out the same on each run, so the figures of two
    // runs can be compared. It has to be set before `InitGame` deals the digits.
    game.setSeedSource([seed] { return seed; });
    game.ApplySettings({static_cast<std::uint16_t>(cols), static_cast<std::uint16_t>(numklet), random ? 1 : 0, fDelete, 1, 0});
    game.InitGame();
    // Bound once and read again after each click: the loop depends on it following the game's
    // current state.
    const GameState& s = game.state();
    std::vector<SolverPosition> positions;
    // The guard ends the loop even if the game should stay in play without getting any further.
    for (int guard = 0; guard < 100000 && s.fplaying; ++guard) {
        game.MGameHintClick();
        // While the hint finds a pair, the loop goes round again. Add is reached only when there
        // is none, so each position recorded follows a board with no pair left.
        if (s.fHintFound) continue;
        // Add appends a copy of the live digits. With 600 cells and 450 live ones it would need
        // 1050, and play stops before an Add that would pass the limit.
        if (s.CntAll + s.CntDig > maxklet) break;
        game.MGameNextClick();
        positions.push_back(*PositionOf(game.board(), game.state()));
    }
    return positions;
}

// The position after automatic play's Add that first takes the sequence to `cells` or more.
SolverPosition midGame(int cols, int numklet, bool fDelete, int cells, int& reached) {
    const auto all = positionsAfterAdds(cols, numklet, fDelete, false, 0);
    for (const SolverPosition& p : all) {
        // If no position is large enough, the last one is returned, so callers must take the size
        // from `reached` and not from `cells`. The address test works because the loop refers to
        // the vector's own elements. In the memory figures, asking for 300 cells gives 304.
        if (static_cast<int>(p.digits.size()) >= cells || &p == &all.back()) {
            reached = static_cast<int>(p.digits.size());
            return p;
        }
    }
    // Play made no Add at all: the untouched lay-out is returned, and `reached` is 0 to tell it
    // apart.
    reached = 0;
    return layout(cols, numklet, fDelete);
}

// A crossed-out cell stays in the sequence as 0, so this can be far below the size. A result of 0
// means the board is cleared.
int liveOf(const SolverPosition& p) {
    return static_cast<int>(std::count_if(p.digits.begin(), p.digits.end(), [](auto d) { return d != 0; }));
}

// The reference: a plain beam search, kept apart from the solver's own. Each step expands every
// pair and the Add of the best `width` positions, scored by live digits - pairs available / 2 +
// 3 per Add made; positions met twice in a step are kept once.
struct PlainBeam {
    // `line` holds the moves that lead from the starting position to `digits`. `adds` repeats how
    // many of them are Adds, so that scoring need not count them again.
    struct State {
        std::vector<std::uint8_t> digits;
        int adds = 0;
        std::vector<SolverMove> line;
    };

    // Scans from the end, keeping the nearest live cell ahead in reading order and the nearest one
    // below in each column. A pair is found from its earlier cell, so `first` < `second` holds in
    // the moves. With 3 columns and 1 2 0 1, cell 1 is tested against 3, then cell 0 against 1
    // (next) and 3 (below).
    static int pairCount(const std::vector<std::uint8_t>& s, int cols, std::vector<SolverMove>* pairs) {
        const int n = static_cast<int>(s.size());
        std::vector<int> below(static_cast<std::size_t>(cols), -1);
        int next = -1, count = 0;
        for (int k = n - 1; k >= 0; --k) {
            if (s[k] == 0) continue;
            auto take = [&](int other) {
                if (other < 0 || !PairsByValue(s[k], s[other])) return;
                ++count;
                if (pairs) pairs->push_back({false, k, other});
            };
            take(next);
            // When the next live cell is also the nearest below, it is one pair and must count
            // once: with 3 columns and cells 2 and 3 crossed out, cell 1 meets cell 4 both ways.
            if (below[static_cast<std::size_t>(k % cols)] != next) take(below[static_cast<std::size_t>(k % cols)]);
            // Updated only after the tests, so a cell is not paired with itself.
            next = k;
            below[static_cast<std::size_t>(k % cols)] = k;
        }
        return count;
    }

    // Removes the row only if all its cells are crossed out; the rows after it then move up by
    // one. The last row may be shorter than `cols`, so its end is cut to the sequence's size, and
    // a row past the end is ignored.
    static void dropEmptyRow(std::vector<std::uint8_t>& s, int cols, int row) {
        const std::size_t begin = static_cast<std::size_t>(row) * cols;
        const std::size_t end = std::min(s.size(), begin + cols);
        if (begin >= end) return;
        for (std::size_t k = begin; k < end; ++k)
            if (s[k]) return;
        s.erase(s.begin() + static_cast<std::ptrdiff_t>(begin), s.begin() + static_cast<std::ptrdiff_t>(end));
    }

    // Works on a copy, because several children are made from the same parent.
    static std::vector<std::uint8_t> child(const std::vector<std::uint8_t>& s, const SolverPosition& p, const SolverMove& m) {
        std::vector<std::uint8_t> c = s;
        if (m.add) {
            // Reads the parent `s` while appending to `c`, so the new digits are not copied again:
            // 1 0 2 becomes 1 0 2 1 2.
            for (std::uint8_t d : s)
                if (d) c.push_back(d);
            return c;
        }
        c[m.first] = c[m.second] = 0;
        if (p.fDelete) {
            // The later row goes first, so the earlier one keeps its index. With 9 columns, cells
            // 4 and 22 lie in rows 0 and 2; if row 0 were removed first, row 2 would have become
            // row 1. When both cells share a row, one call is enough, and a second would test the
            // row that had moved into its place.
            dropEmptyRow(c, p.cols, m.second / p.cols);
            if (m.first / p.cols != m.second / p.cols) dropEmptyRow(c, p.cols, m.first / p.cols);
        }
        return c;
    }

    // A clearing line, or none when the beam dies out or the deadline passes.
    static std::optional<std::vector<SolverMove>> run(const SolverPosition& p, int width, double seconds) {
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        std::vector<State> beam{{p.digits, 0, {}}};
        // Keeps only what is needed to rank a child and make it again. The digits are rebuilt for
        // the children that get considered for the next beam, which costs a second `child` call
        // but avoids holding all the sequences at once.
        struct Child {
            int score;
            std::size_t parent;
            SolverMove move;
        };
        while (!beam.empty()) {
            // Checked once a step, so a step already begun is finished and the run can go somewhat
            // past its time.
            if (Clock::now() >= deadline) return std::nullopt;
            std::vector<Child> children;
            for (std::size_t i = 0; i < beam.size(); ++i) {
                const auto& s = beam[i].digits;
                std::vector<SolverMove> moves;
                const int pairs = pairCount(s, p.cols, &moves);
                const int live = static_cast<int>(std::count_if(s.begin(), s.end(), [](auto d) { return d != 0; }));
                // Add needs room for a second copy of the live digits: 700 cells with 200 live
                // ones need a limit of at least 900. Under the paper rules it is allowed only when
                // no pair is left. The two -1 stand for cells that an Add does not have.
                if (static_cast<int>(s.size()) + live <= p.limit && (!p.paper || pairs == 0)) moves.push_back({true, -1, -1});
                for (const SolverMove& m : moves) {
                    const auto c = child(s, p, m);
                    // Add doubles the live digits and a pair removes two, so the count follows
                    // without scanning the child.
                    const int childLive = m.add ? 2 * live : live - 2;
                    // The first clearing child ends the search. Each step adds one move, so no
                    // line the beam kept is shorter in moves, but a position dropped earlier might
                    // have led to one.
                    if (childLive == 0) {
                        auto line = beam[i].line;
                        line.push_back(m);
                        return line;
                    }
                    // Twice the score described above, to stay in whole numbers; lower is better.
                    // With 20 live digits, 5 pairs and 1 Add it is 40 - 5 + 6 = 41, for 20.5.
                    const int score = 2 * childLive - pairCount(c, p.cols, nullptr) + 6 * (beam[i].adds + (m.add ? 1 : 0));
                    children.push_back({score, i, m});
                }
            }
            // Stable, so children of equal score keep the order they were made in and the same
            // position gives the same beam each time.
            std::stable_sort(children.begin(), children.end(), [](const Child& a, const Child& b) { return a.score < b.score; });
            std::vector<State> next;
            // Strings, not byte vectors, as keys: std::set over byte vectors draws a false warning from g++ 12.
            std::set<std::string> seen;
            for (const Child& c : children) {
                if (static_cast<int>(next.size()) >= width) break;
                auto digits = child(beam[c.parent].digits, p, c.move);
                // Equal digits have equal live and pair counts, so their scores differ only by
                // Adds. After the sort, the copy that is kept is therefore one with the fewest
                // Adds.
                if (!seen.insert(std::string(digits.begin(), digits.end())).second) continue;
                State st{std::move(digits), beam[c.parent].adds + (c.move.add ? 1 : 0), beam[c.parent].line};
                st.line.push_back(c.move);
                next.push_back(std::move(st));
            }
            // Replaced only here, because the loop above still reads parents by their index in the
            // old beam. With no children the new beam is empty and the search ends without a line.
            beam = std::move(next);
        }
        return std::nullopt;
    }
};

std::string figures(int pairs, int adds) { return std::to_string(pairs) + "+" + std::to_string(adds); }

// Solves each position with a fresh solver, then runs the reference on it with the same time
// budget. The rows are printed on the way, while the counters and time lists gather what the
// summary needs.
void midGameFigures(double budget) {
    struct Lay {
        const char* name;
        int cols, numklet;
        bool fDelete, random;
        std::uint32_t seed;
    };
    std::vector<Lay> lays{{"in order", 9, 27, false, false, 0}, {"in order", 12, 50, false, false, 0},
                          {"in order", 20, 100, false, false, 0}, {"in order, empty rows taken out", 7, 40, true, false, 0}};
    // Eight seeds for each of two sizes make 16 random lay-outs, and with the four in-order ones
    // the 20 named in the text.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) lays.push_back({"random", 9, 27, false, true, seed});
    for (std::uint32_t seed = 1; seed <= 8; ++seed) lays.push_back({"random", 12, 60, false, true, seed});

    std::printf("### Mid-game positions from automatic play, budget %.0f s each\n\n", budget);
    std::printf("Automatic play (the hint's pair, Add when none) from 20 lay-outs; the position after every Add.\n");
    std::printf("One %.0f s solve a position, in a fresh `Solver`; the figures at 1 s are read from its progress\n", budget);
    std::printf("reports. Lines as pairs+Adds; \"first\" is the wall time to the first line (CPU of the solving thread\n");
    std::printf("beside the total). The reference is the plain beam search (width 100, score live - pairs/2 + 3 per\n");
    std::printf("Add, positions met twice in a step kept once) in this process on the same position, cut at %.0f s.\n\n", budget);
    std::printf("| Lay-out | Add | Live | Cells | First line | Best at 1 s | Best at %.0f s | Proven | Wall / CPU | Reference: time | Reference: line |\n", budget);
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    // The counters ending in `In5` count lines found within the whole budget, whatever `--budget`
    // made it; those ending in `In1` use a fixed second.
    int solverIn1 = 0, solverIn5 = 0, beamIn1 = 0, beamIn5 = 0, total = 0, missedWhereBeam1 = 0;
    int shorterThanBeam = 0, longerThanBeam = 0;
    std::vector<double> firstTimes, beamTimes;
    for (const Lay& lay : lays) {
        const auto positions = positionsAfterAdds(lay.cols, lay.numklet, lay.fDelete, lay.random, lay.seed);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const SolverPosition& p = positions[i];
            ++total;
            Solver solver;
            // A negative value means no line has been seen yet.
            double first = -1;
            std::string at1 = "-";
            // Reports without a line are skipped. `first` keeps the time of the earliest line,
            // while `at1` is overwritten until one second has passed and so ends as the best line
            // known by then.
            solver.onProgress([&](const SolverProgress& pr) {
                if (pr.best.empty()) return;
                if (first < 0) first = pr.seconds;
                if (pr.seconds <= 1.0) at1 = figures(pr.pairs, pr.adds);
            });
            const Timed t = timedSolve(solver, p, {0, budget});
            const SolverResult& r = t.result;
            if (r.answer == SolverAnswer::Cleared && first < 0) first = r.seconds;  // answered without a report
            if (r.answer == SolverAnswer::Cleared && first <= 1.0 && at1 == "-") at1 = figures(r.pairs, r.adds);
            const auto b0 = Clock::now();
            const auto ref = PlainBeam::run(p, 100, budget);
            const double beamTime = std::chrono::duration<double>(Clock::now() - b0).count();
            const bool solved = r.answer == SolverAnswer::Cleared;
            // 1e9 marks a position without a line. It sorts after real times, so unsolved
            // positions pull the median up instead of dropping out of it.
            firstTimes.push_back(solved ? first : 1e9);
            beamTimes.push_back(ref ? beamTime : 1e9);
            solverIn1 += solved && first <= 1.0;
            solverIn5 += solved;
            beamIn1 += ref && beamTime <= 1.0;
            beamIn5 += ref.has_value();
            if (ref && beamTime <= 1.0 && !(solved && first <= 1.0)) ++missedWhereBeam1;
            int refPairs = 0, refAdds = 0;
            if (ref) {
                refAdds = static_cast<int>(std::count_if(ref->begin(), ref->end(), [](auto& m) { return m.add; }));
                refPairs = static_cast<int>(ref->size()) - refAdds;
                // Plays the reference's line on a copy by the solver's own rules, as a check on
                // the separate move code in `PlainBeam`.
                SolverPosition played = p;
                if (!PlayLine(played, *ref) || liveOf(played) != 0) std::printf("(the reference's line does not clear)\n");
            }
            if (solved && ref) {
                // Pairs are compared first and Adds only on a tie: 24+3 counts as shorter than
                // 25+0. Equal lines add to neither counter.
                if (std::make_pair(r.pairs, r.adds) < std::make_pair(refPairs, refAdds)) ++shorterThanBeam;
                if (std::make_pair(r.pairs, r.adds) > std::make_pair(refPairs, refAdds)) ++longerThanBeam;
            }
            char firstText[32] = "none";
            if (solved) std::snprintf(firstText, sizeof firstText, "%.3f s", first);
            char refTime[32] = "none";
            if (ref) std::snprintf(refTime, sizeof refTime, "%.3f s", beamTime);
            std::printf("| %d × %d %s%s | %zu | %d | %zu | %s | %s | %s | %s | %.1f / %.1f s | %s | %s |\n", lay.cols,
                        lay.numklet, lay.name, lay.random ? (" " + std::to_string(lay.seed)).c_str() : "", i + 1,
                        liveOf(p), p.digits.size(), firstText, at1.c_str(),
                        solved ? figures(r.pairs, r.adds).c_str() : r.answer == SolverAnswer::Impossible ? "impossible" : "-",
                        r.provenShortest ? "yes" : "no", t.wall, t.cpu, refTime, ref ? figures(refPairs, refAdds).c_str() : "-");
            // Flushed after each row, so a long run shows its progress even when the output goes
            // to a file or a pipe.
            std::fflush(stdout);
        }
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    // Cuts the text to five characters without rounding: 0.123456 gives 0.123 and 12.345678 gives
    // 12.34. A median of 1e9 means that the middle position had no line.
    auto timeText = [](double t) { return t >= 1e9 ? std::string("none") : std::to_string(t).substr(0, 5) + " s"; };
    std::printf("\n| Summary of %d positions | Line within 1 s | Line within %.0f s | No line | Median time to a line |\n", total, budget);
    std::printf("|---|---|---|---|---|\n");
    std::printf("| Solver | %d | %d | %d | %s |\n", solverIn1, solverIn5, total - solverIn5, timeText(median(firstTimes)).c_str());
    std::printf("| Reference beam | %d | %d | %d | %s |\n\n", beamIn1, beamIn5, total - beamIn5, timeText(median(beamTimes)).c_str());
    std::printf("Positions where the reference has a line within 1 s and the solver not: %d. Where both have a line,\n", missedWhereBeam1);
    std::printf("the solver's is shorter on %d and longer on %d.\n\n", shorterThanBeam, longerThanBeam);
    std::printf("| Target | Met |\n|---|---|\n");
    std::printf("| Median time to a first line ≤ 0.5 s | %s |\n", median(firstTimes) <= 0.5 ? "yes" : "**no**");
    std::printf("| A line within %.0f s for at least as many positions as the reference | %s |\n", budget, solverIn5 >= beamIn5 ? "yes" : "**no**");
    std::printf("| A line within 1 s wherever the reference has one within 1 s | %s |\n\n", missedWhereBeam1 == 0 ? "yes" : "**no**");
}

// One row a position for bench/solver_compare.sh, which runs this program of two versions of the
// solver side by side: the positions after every Add of automatic play on one random lay-out, each
// solved in a fresh Solver until its first line (or its proof, or the budget), and with `ref` the
// plain beam of width 300 on the positions of fewer than 300 digits the solver left without an
// answer.
// Columns: lay-out, seed, Add, live digits, cells, answer (cleared/impossible/unknown), seconds to
// the answer, reference (line/none/-), its seconds.
void rowFigures(int cols, int numklet, std::uint32_t seed, double budget, int threads, bool ref) {
    const auto positions = positionsAfterAdds(cols, numklet, false, true, seed);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const SolverPosition& p = positions[i];
        Solver solver;
        double first = -1;
        // Stops the solve from inside its own report as soon as a line exists, since these rows
        // need only the time to the first one. Later reports must not overwrite that time.
        solver.onProgress([&](const SolverProgress& pr) {
            if (pr.best.empty() || first >= 0) return;
            first = pr.seconds;
            solver.cancel();
        });
        SolverBudget b;
        b.seconds = budget;
        b.threads = threads;
        const Timed t = timedSolve(solver, p, b);
        const SolverResult& r = t.result;
        const char* answer = "unknown";
        // Stands for a proof or an unanswered solve, which have no first-line time. A cleared
        // position takes the time of its first report instead, if there was one.
        double at = t.wall;
        if (r.answer == SolverAnswer::Cleared) {
            answer = "cleared";
            SolverPosition played = p;
            // The line is replayed before it counts as an answer: a move that is refused or a
            // digit left over turns the row into "wrong".
            if (!PlayLine(played, r.moves) || liveOf(played) != 0) answer = "wrong";
            if (first >= 0) at = first;
        } else if (r.answer == SolverAnswer::Impossible) {
            answer = "impossible";
        }
        // "-" means the reference was not run on this position, "none" that it ran and found no
        // line.
        std::string refText = "-";
        double refTime = 0;
        // Past 300 digits the reference seldom finds a line (once in the earlier mid-game table,
        // at 304) and mostly takes its whole budget to say so: left out there, to keep the
        // comparison within a quarter of an hour.
        if (ref && r.answer == SolverAnswer::Unknown && liveOf(p) < 300) {
            const auto b0 = Clock::now();
            const auto line = PlainBeam::run(p, 300, budget);
            refTime = std::chrono::duration<double>(Clock::now() - b0).count();
            refText = line ? "line" : "none";
        }
        // The Add number starts at 1, and `refTime` stays 0 where the reference did not run.
        std::printf("ROW\t%dx%d\t%u\t%zu\t%d\t%zu\t%s\t%.3f\t%s\t%.3f\n", cols, numklet, seed, i + 1, liveOf(p),
                    p.digits.size(), answer, at, refText.c_str(), refTime);
        std::fflush(stdout);
    }
}

void memoryFigures(int threads) {
    // The largest budget of the run: 20 s on a position where the beams reach their widest with
    // long lines (304 cells), and on the largest (884 cells), where they die early and the rest of
    // the budget goes to more of them.
    std::printf("### Memory\n\n");
    std::printf("| Figure | Value | Target | Met |\n|---|---|---|---|\n");
    for (const int cells : {300, 880}) {
        int reached = 0;
        const SolverPosition p = midGame(9, 27, false, cells, reached);
        // A new solver for each size, so the second figure does not include buffers grown by the
        // first search. Its memory is read after the solve, while the solver still holds it.
        Solver solver;
        const Timed t = timedSolve(solver, p, {0, 20.0, threads});
        std::printf("| Solver's own memory (table up to 2^21 entries, stacks, beam buffers; %d thread(s), 0: every core) after a 20 s search of %d cells (%llu nodes, %s) | %.1f MiB | | |\n",
                    threads, reached, static_cast<unsigned long long>(t.result.nodes), answerText(t.result),
                    static_cast<double>(solver.memoryBytes()) / 1048576.0);
    }
    // Includes whatever ran earlier in this process, so the figure depends on which parts were
    // chosen.
    const double rss = peakRssMiB();
    std::printf("| Peak resident memory of this whole benchmark process | %.1f MiB | ≤ 256 MiB | %s |\n\n", rss,
                rss <= 256 ? "yes" : "**no**");
}

}  // namespace

int main(int argc, char** argv) {
    bool quick = false;
    double budget = 5.0;
    // One thread unless `--threads` says otherwise; 0 asks for every core.
    int threads = 1;
    bool ref = false;
    std::vector<std::string> parts;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--ref") == 0)
            ref = true;
        else if (std::strcmp(argv[i], "--rows") == 0 && i + 3 < argc) {
            // --rows cols cells seed: the rows of one lay-out, nothing else.
            const int cols = std::atoi(argv[i + 1]), cells = std::atoi(argv[i + 2]);
            const auto seed = static_cast<std::uint32_t>(std::atoi(argv[i + 3]));
            // Skips the three values just read. The loop below then looks through the remaining
            // arguments for the options that apply to rows, so they may stand on either side of
            // `--rows`.
            i += 3;
            for (int k = i + 1; k < argc; ++k) {
                if (std::strcmp(argv[k], "--budget") == 0 && k + 1 < argc) budget = std::atof(argv[k + 1]);
                if (std::strcmp(argv[k], "--threads") == 0 && k + 1 < argc) threads = std::atoi(argv[k + 1]);
                if (std::strcmp(argv[k], "--ref") == 0) ref = true;
            }
            // The same range as for `--budget` below, repeated because this branch reads the value
            // itself.
            if (!std::isfinite(budget) || budget <= 0 || budget > 3600) return 2;
            rowFigures(cols, cells, seed, budget, threads, ref);
            // Returns before the Markdown headings, so the output holds nothing but rows.
            return 0;
        }
        else if (std::strcmp(argv[i], "--budget") == 0 && i + 1 < argc) {
            // "nan" would pass any range check and leave the solves without a limit.
            budget = std::atof(argv[++i]);
            // `atof` gives 0 for text that is not a number, so the check for 0 or less rejects
            // that too.
            if (!std::isfinite(budget) || budget <= 0 || budget > 3600) {
                std::fprintf(stderr, "solver_bench: --budget takes seconds from 0 to 3600, not \"%s\"\n", argv[i]);
                return 2;
            }
        } else
            parts.emplace_back(argv[i]);
    }
    auto want = [&](const char* part) { return parts.empty() || std::find(parts.begin(), parts.end(), part) != parts.end(); };
    std::printf("## Solver\n\n");
    std::printf("Written by `build-bench/bench/solver_bench` (Release).\n\n");
    // The sections come out in this order however the parts were named on the command line.
    if (want("start")) startFigures();
    if (want("cancel")) cancelFigures(threads);
    if (want("mid")) midGameFigures(budget);
    if (want("table")) tableFigures(quick);
    if (want("memory")) memoryFigures(threads);
    return 0;
}
