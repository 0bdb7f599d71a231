// The solver: its lines played through the real game, its answers against an exhaustive search.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/game.h"
#include "core/rules.h"
#include "core/solver.h"
#include "core/texts.h"
#include "fake_shell.h"
#include "support.h"

namespace pipkorn::test {
namespace {

using Digits = std::vector<std::uint8_t>;

// The in-order lay-out the game makes: 1, 2, ... leaving out numbers with a 0, cut at `cells`.
Digits inOrder(int cells) {
    Digits d;
    for (int n = 1; static_cast<int>(d.size()) < cells; ++n)
        for (char c : std::to_string(n))
            if (n % 10 != 0 && static_cast<int>(d.size()) < cells) d.push_back(static_cast<std::uint8_t>(c - '0'));
    return d;
}

SolverPosition position(Digits digits, int cols, bool fDelete, bool paper = false, int limit = maxklet) {
    SolverPosition p;
    p.digits = std::move(digits);
    p.cols = cols;
    p.fDelete = fDelete;
    p.paper = paper;
    p.limit = limit;
    return p;
}

// Plays a solver line in a game by clicks and the Add command; the game must be won by it.
// Under paper rules every Add must come when the hint finds no pair.
void replayInGame(Game& game, FakeShell& shell, const std::vector<SolverMove>& line, bool paper) {
    const int cols = game.cols();
    const int scoreBefore = game.state().CntScore;
    for (const SolverMove& m : line) {
        ASSERT_TRUE(game.state().fplaying) << "the game ended before the line did";
        if (m.add) {
            if (paper) {
                game.MGameHintClick();
                ASSERT_EQ(game.state().fHintFound, 0) << "Add under paper rules while a pair is left";
                GameAccess::clearHint(game);
            }
            const int all = game.state().CntAll;
            game.MGameNextClick();
            ASSERT_GT(game.state().CntAll, all) << "Add refused";
        } else {
            const int moves = game.state().CntMoves;
            game.press(MouseButton::Left, m.first % cols, m.first / cols);
            game.press(MouseButton::Left, m.second % cols, m.second / cols);
            // The winning pair ends the game, which lays out afresh and so resets the counters.
            const bool won = !game.state().fplaying && &m == &line.back();
            ASSERT_TRUE(won || game.state().CntMoves == moves + 1) << "pair refused: " << m.first << "-" << m.second;
        }
    }
    EXPECT_EQ(shell.beeps, 0);
    EXPECT_TRUE(shell.boxes.empty());
    const int pairs = static_cast<int>(std::count_if(line.begin(), line.end(), [](auto& m) { return !m.add; }));
    EXPECT_EQ(shell.scoreShows, 1) << "the game was not won";
    EXPECT_EQ(game.state().Winners[0].Score, std::to_string(scoreBefore + pairs))
        << "the game was not won with the line's score";
}

// Solves the game's position: the line must be proven shortest with the figures given, and win.
void expectShortestWins(Game& game, FakeShell& shell, const SolverPosition& pos, int pairs, int adds) {
    Solver solver(18);
    const SolverResult r = solver.solve(pos, {});
    ASSERT_EQ(r.answer, SolverAnswer::Cleared);
    EXPECT_TRUE(r.provenShortest);
    EXPECT_EQ(r.pairs, pairs);
    EXPECT_EQ(r.adds, adds);
    replayInGame(game, shell, r.moves, pos.paper);
}

struct StartCase {
    int cols, cells;
    bool fDelete, paper;
    int pairs, adds;  // the shortest line
};

class InOrderStart : public testing::TestWithParam<StartCase> {};

TEST_P(InOrderStart, ShortestLineProvenAndWonInTheGame) {
    const StartCase& c = GetParam();
    FakeShell shell;
    Game game(shell);
    game.ApplySettings({static_cast<std::uint16_t>(c.cols), static_cast<std::uint16_t>(c.cells), 0, c.fDelete, 0, 0});
    game.InitGame();
    auto pos = PositionOf(game.board(), game.state());
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->digits, inOrder(c.cells));
    pos->paper = c.paper;
    expectShortestWins(game, shell, *pos, c.pairs, c.adds);
}

// The default game: 34 pairs on paper is the published minimum; Add at any time does better.
INSTANTIATE_TEST_SUITE_P(Starts, InOrderStart,
                         testing::Values(StartCase{9, 27, false, true, 34, 2}, StartCase{9, 27, false, false, 25, 1},
                                         StartCase{9, 27, true, false, 25, 1}, StartCase{9, 27, true, true, 34, 2}));

// ---- an exhaustive search to hold the solver against ----

// States are kept as strings of digit values: std::map over byte vectors draws a false
// warning from g++ 12.
using State = std::string;

void dropEmptyRow(State& s, int cols, int row) {
    const std::size_t begin = static_cast<std::size_t>(row) * cols;
    const std::size_t end = std::min(s.size(), begin + cols);
    if (begin >= end) return;
    for (std::size_t k = begin; k < end; ++k)
        if (s[k]) return;
    s.erase(begin, end - begin);
}

// Fewest (pairs, adds) over every reachable position, or none: Dijkstra over all pairs i < j.
std::optional<std::pair<int, int>> exhaustive(const SolverPosition& p) {
    using Cost = std::pair<int, int>;
    const State start(p.digits.begin(), p.digits.end());
    std::map<State, Cost> best;
    std::priority_queue<std::pair<Cost, State>, std::vector<std::pair<Cost, State>>, std::greater<>> open;
    open.push({{0, 0}, start});
    best[start] = {0, 0};
    while (!open.empty()) {
        // Not a structured binding: clang 14 cannot capture one in the lambdas below.
        const Cost cost = open.top().first;
        const State s = open.top().second;
        open.pop();
        if (best[s] < cost) continue;
        const int n = static_cast<int>(s.size());
        int live = 0;
        for (char d : s) live += d != 0;
        if (live == 0) return cost;
        auto push = [&](State next, Cost c) {
            auto it = best.find(next);
            if (it != best.end() && it->second <= c) return;
            best[next] = c;
            open.push({c, std::move(next)});
        };
        bool anyPair = false;
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (!s[i] || !s[j] || !CanPair(i, s[i], j, s[j], p.cols, [&](int k) { return s[k] == 0; })) continue;
                anyPair = true;
                State next = s;
                next[i] = next[j] = 0;
                if (p.fDelete) {
                    dropEmptyRow(next, p.cols, j / p.cols);
                    if (i / p.cols != j / p.cols) dropEmptyRow(next, p.cols, i / p.cols);
                }
                push(std::move(next), {cost.first + 1, cost.second});
            }
        }
        if (n + live <= p.limit && !(p.paper && anyPair)) {
            State next = s;
            for (int k = 0; k < n; ++k)
                if (s[k]) next.push_back(s[k]);
            push(std::move(next), {cost.first, cost.second + 1});
        }
    }
    return std::nullopt;
}

// Every small in-order start, both settings and both rule sets, under a low cell limit that
// keeps the exhaustive search small.
TEST(SolverAgainstExhaustiveSearch, SmallStartsGetTheSameAnswer) {
    Solver solver(16);
    int cleared = 0, impossible = 0;
    for (int cols = 1; cols <= 4; ++cols) {
        for (int cells = 1; cells <= 9; ++cells) {
            for (bool fDelete : {false, true}) {
                for (bool paper : {false, true}) {
                    const SolverPosition p = position(inOrder(cells), cols, fDelete, paper, 24);
                    SCOPED_TRACE(testing::Message() << cols << " columns, " << cells << " cells, fDelete "
                                                    << fDelete << ", paper " << paper);
                    const auto truth = exhaustive(p);
                    const SolverResult r = solver.solve(p, {2'000'000, 0});
                    if (truth) {
                        ++cleared;
                        ASSERT_EQ(r.answer, SolverAnswer::Cleared);
                        EXPECT_TRUE(r.provenShortest);
                        EXPECT_EQ(std::make_pair(r.pairs, r.adds), *truth);
                        SolverPosition played = p;
                        EXPECT_TRUE(PlayLine(played, r.moves));
                        EXPECT_EQ(PairsLowerBound(played.digits), 0);
                    } else {
                        ++impossible;
                        // With empty rows taken out a position can come back, and a search
                        // bounded by pairs then never covers everything: no proof, no claim.
                        if (fDelete)
                            EXPECT_NE(r.answer, SolverAnswer::Cleared);
                        else
                            EXPECT_EQ(r.answer, SolverAnswer::Impossible);
                    }
                }
            }
        }
    }
    // The table must hold both kinds of answer to mean anything.
    EXPECT_GT(cleared, 20);
    EXPECT_GT(impossible, 5);
}

// Hand-built positions, rows top first ("0" crossed out), with the shortest line known.
struct HandCase {
    const char* name;
    int cols;
    std::vector<std::string> rows;
    bool fDelete;
    int pairs, adds;
};

class HandPosition : public testing::TestWithParam<HandCase> {};

TEST_P(HandPosition, KnownShortestLineWonInTheGame) {
    const HandCase& c = GetParam();
    FakeShell shell;
    Game game(shell);
    game.ApplySettings({static_cast<std::uint16_t>(c.cols), 27, 0, c.fDelete, 0, 0});
    setPosition(game, c.cols, c.rows);
    auto pos = PositionOf(game.board(), game.state());
    ASSERT_TRUE(pos);
    expectShortestWins(game, shell, *pos, c.pairs, c.adds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandPosition,
    testing::Values(
        // One pair side by side, across a row end, and down a column past live digits.
        HandCase{"Neighbours", 3, {"550"}, false, 1, 0}, HandCase{"RowEnd", 3, {"196", "400"}, false, 2, 0},
        HandCase{"Column", 3, {"314", "000", "796"}, false, 3, 0},
        // A lone digit needs an Add, then pairs with its copy.
        HandCase{"LoneDigit", 9, {"0000005"}, false, 1, 1},
        // 1 and 2 in two columns pair only in columns after an Add.
        HandCase{"TwoColumns", 2, {"12"}, false, 2, 1},
        // Taking the outer pair first leaves 3 and 7 side by side; the inner pair first strands them.
        HandCase{"OrderMatters", 9, {"5375"}, false, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolverImpossible, AlternatingDigitsNeverPairAndTheSearchProvesIt) {
    // 1 and 2 alternate in nine columns; every copy keeps the alternation in rows and columns.
    const SolverPosition p = position({1, 2}, 9, false);
    Solver solver(16);
    const SolverResult r = solver.solve(p, {});
    EXPECT_EQ(r.answer, SolverAnswer::Impossible);
    EXPECT_TRUE(r.moves.empty());
    EXPECT_FALSE(exhaustive(position({1, 2}, 9, false, false, 80)));
}

TEST(SolverPosition, RefusedWithASelectionAndReadsHintMarksAsDigits) {
    FakeShell shell;
    Game game(shell);
    setPosition(game, 3, {"190", "55"});
    GameAccess::board(game).appendText(0, 0, CELLhint);
    auto pos = PositionOf(game.board(), game.state());
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->digits, (Digits{1, 9, 0, 5, 5}));
    GameAccess::checkCell(game, 0, 0);
    EXPECT_FALSE(PositionOf(game.board(), game.state()));
}

TEST(SolverCancel, StopsPromptlyFromAnotherThreadWithProgressReported) {
    // Twenty columns of the in-order numbers with empty rows taken out: no proof for a long time.
    const SolverPosition p = position(inOrder(60), 20, true);
    Solver solver(16);
    std::atomic<std::uint64_t> reported{0};
    solver.onProgress([&](const SolverProgress& progress) { reported = progress.nodes + 1; });
    auto running = std::async(std::launch::async, [&] { return solver.solve(p, {0, 120}); });
    // Cancel once the search has reported progress: it is then surely inside.
    while (reported == 0 && running.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    }
    solver.cancel();
    // Milliseconds, even under the sanitizers on a busy machine: only a lost cancel, which runs
    // to the 120 s budget, misses this bound.
    ASSERT_EQ(running.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    const SolverResult r = running.get();
    if (r.answer == SolverAnswer::Cleared && r.provenShortest) GTEST_SKIP() << "solved before the cancel";
    EXPECT_TRUE(r.cancelled);
    EXPECT_GE(r.nodes + 1, reported.load());
    EXPECT_NE(r.answer, SolverAnswer::Impossible);
}

// ---- positions players reach: automatic play's own moves ----

// Plays the in-order game as automatic play does (the hint's pair, Add when none) up to its
// `adds`-th Add, then forgets what the shell recorded.
void playToAdd(Game& game, FakeShell& shell, int cols, int cells, bool fDelete, int adds) {
    game.ApplySettings({static_cast<std::uint16_t>(cols), static_cast<std::uint16_t>(cells), 0, fDelete, 1, 0});
    game.InitGame();
    const GameState& s = game.state();
    for (int guard = 0; guard < 100000 && adds > 0; ++guard) {
        ASSERT_TRUE(s.fplaying);
        game.MGameHintClick();
        if (s.fHintFound) continue;
        game.MGameNextClick();
        --adds;
    }
    ASSERT_EQ(adds, 0);
    shell.clearRecords();
}

struct MidGame {
    int cols, cells;
    bool fDelete;
    int adds;
};

SolverPosition midGamePosition(const MidGame& m) {
    FakeShell shell;
    Game game(shell);
    playToAdd(game, shell, m.cols, m.cells, m.fDelete, m.adds);
    return *PositionOf(game.board(), game.state());
}

// Replays a line in a fresh game brought to the same position; it must win.
void expectWinsFrom(const MidGame& m, const std::vector<SolverMove>& line) {
    FakeShell shell;
    Game game(shell);
    playToAdd(game, shell, m.cols, m.cells, m.fDelete, m.adds);
    replayInGame(game, shell, line, false);
}

int liveDigits(const SolverPosition& p) {
    return static_cast<int>(std::count_if(p.digits.begin(), p.digits.end(), [](std::uint8_t d) { return d != 0; }));
}

// Every line the solver gives, at every phase, wins the game: each better line reported on the
// way, and the result (the last of them).
// With two threads the lines come from both, through one callback: still each better than the last.
class SolverThreads : public testing::TestWithParam<int> {};

TEST_P(SolverThreads, EveryLineReportedAndReturnedWinsTheGame) {
    const int threads = GetParam();
    // 36 digits (the proof path first), 140 digits (the beams), and one with empty rows taken out.
    for (const MidGame& m : {MidGame{9, 27, false, 2}, MidGame{9, 27, false, 5}, MidGame{9, 27, true, 4}}) {
        SCOPED_TRACE(testing::Message() << m.cols << " × " << m.cells << ", fDelete " << m.fDelete << ", after Add " << m.adds);
        const SolverPosition p = midGamePosition(m);
        Solver solver(18);
        std::atomic<int> inside{0};
        bool overlapped = false;
        std::vector<std::vector<SolverMove>> lines;
        std::vector<std::pair<int, int>> figures;
        solver.onProgress([&](const SolverProgress& progress) {
            overlapped = overlapped || inside.fetch_add(1) != 0;
            if (!progress.best.empty() && (lines.empty() || progress.best != lines.back())) {
                lines.push_back(progress.best);
                figures.push_back({progress.pairs, progress.adds});
            }
            inside.fetch_sub(1);
        });
        // A node budget: the caller's thread finds lines within it on any machine; with two
        // threads the other's lines come on top.
        const SolverResult r = solver.solve(p, {1'000'000, 0, threads});
        EXPECT_FALSE(overlapped) << "the callback ran on two threads at once";
        ASSERT_EQ(r.answer, SolverAnswer::Cleared);
        ASSERT_FALSE(lines.empty()) << "the line was never reported";
        EXPECT_EQ(r.moves, lines.back()) << "the result is not the best line reported";
        EXPECT_GE(r.pairs, r.lowerBound);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "line " << i + 1 << " of " << lines.size());
            const auto adds = std::count_if(lines[i].begin(), lines[i].end(), [](const SolverMove& mv) { return mv.add; });
            EXPECT_EQ(figures[i], std::make_pair(static_cast<int>(lines[i].size() - adds), static_cast<int>(adds)));
            // Each reported line is better than the one before: fewer pairs, or as many and fewer Adds.
            if (i > 0) {
                EXPECT_LT(figures[i], figures[i - 1]);
            }
            expectWinsFrom(m, lines[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Anytime, SolverThreads, testing::Values(1, 2),
                         [](const auto& info) { return std::to_string(info.param) + "Threads"; });

TEST(SolverAnytime, LargePositionFromAutomaticPlayIsCleared) {
    const MidGame m{9, 27, false, 7};
    const SolverPosition p = midGamePosition(m);
    ASSERT_GE(liveDigits(p), 250);
    Solver solver;
    // The first line is enough: the search stops there. The budget only keeps a broken search
    // from running for ever.
    solver.onProgress([&solver](const SolverProgress& progress) {
        if (!progress.best.empty()) solver.cancel();
    });
    const SolverResult r = solver.solve(p, {0, 300});
    ASSERT_EQ(r.answer, SolverAnswer::Cleared);
    EXPECT_FALSE(r.provenShortest);
    expectWinsFrom(m, r.moves);
}

// No pair and no room to add: answered without a search. Rows top first, "0" crossed out.
TEST(SolverImpossible, NoPairAndAddRefusedIsImpossibleAtOnce) {
    struct Case {
        Digits digits;
        int cols, limit;
        bool paper;
    };
    for (const Case& c : {Case{{1, 2}, 9, 3, false}, Case{{1, 2, 3, 4}, 2, 7, true}, Case{{0, 1, 0, 3, 0, 2}, 3, 8, false}}) {
        SCOPED_TRACE(testing::Message() << c.cols << " columns, limit " << c.limit);
        Solver solver(16);
        const SolverResult r = solver.solve(position(c.digits, c.cols, false, c.paper, c.limit), {0, 60});
        EXPECT_EQ(r.answer, SolverAnswer::Impossible);
        EXPECT_LE(r.nodes, 1u);
    }
    // One cell more of room and the Add is allowed: then only a search can tell.
    Solver solver(16);
    const SolverResult r = solver.solve(position({1, 2}, 9, false, false, 4), {0, 60});
    EXPECT_EQ(r.answer, SolverAnswer::Impossible);
    EXPECT_GT(r.nodes, 1u);
}

// ---- reasons no line exists, each on a position that needs it ----

// No room left for an Add while a class holds an odd count: pairs alone never empty that class.
// 999 fives and a one fill the 1000 cells: pairs of fives abound (deepening would walk them for
// ever), but five and one each keep a digit. One cell more of room and an Add might still come.
TEST(SolverImpossible, OddClassWithNoRoomForAnAddIsImpossibleAtOnce) {
    Digits digits(999, 5);
    digits.push_back(1);
    for (bool paper : {false, true}) {
        Solver solver(16);
        const SolverResult r = solver.solve(position(digits, 9, false, paper), {100'000, 0});
        EXPECT_EQ(r.answer, SolverAnswer::Impossible) << "paper " << paper;
        EXPECT_LE(r.nodes, 1u);
    }
    // Two classes odd, two cells of room: both may keep their digit for the Add.
    Solver solver(16);
    const SolverResult r = solver.solve(position(digits, 9, false, false, 1002), {100'000, 0});
    EXPECT_NE(r.answer, SolverAnswer::Impossible);
    // With empty rows taken out, cells come free: no claim from the count.
    Solver deleting(16);
    EXPECT_GT(deleting.solve(position(digits, 9, true), {1'000, 0}).nodes, 1u);
}

// A search cut by its budget or a cancel proves nothing: never Impossible.
TEST(SolverImpossible, NeverClaimedFromACutSearch) {
    // Impossible, shown by a search of some dozens of nodes.
    const SolverPosition stuck = position({1, 2}, 9, false);
    Solver whole(16);
    const SolverResult proof = whole.solve(stuck, {});
    ASSERT_EQ(proof.answer, SolverAnswer::Impossible);
    ASSERT_GT(proof.nodes, 10u);
    for (std::uint64_t nodes = 1; nodes < proof.nodes; nodes += 3) {
        Solver solver(16);
        const SolverResult r = solver.solve(stuck, {nodes, 0});
        EXPECT_EQ(r.answer, SolverAnswer::Unknown) << nodes << " nodes";
    }
    // Clearable, so Impossible would be wrong however little was searched.
    const SolverPosition large = midGamePosition({9, 27, false, 6});
    for (std::uint64_t nodes : {1ull, 2'000ull, 10'000ull}) {
        Solver solver(16);
        const SolverResult r = solver.solve(large, {nodes, 0});
        EXPECT_NE(r.answer, SolverAnswer::Impossible) << nodes << " nodes";
    }
    for (const SolverPosition* p : {&stuck, &large}) {
        Solver cancelled(16);
        cancelled.cancel();
        const SolverResult r = cancelled.solve(*p, {});
        EXPECT_EQ(r.answer, SolverAnswer::Unknown);
        EXPECT_TRUE(r.cancelled);
    }
}

// A cancel that comes before solve() has begun is kept: solve() returns at once.
TEST(SolverCancel, HoldsWhenItComesBeforeTheSearch) {
    const SolverPosition p = midGamePosition({9, 27, false, 9});
    Solver solver(16);
    solver.cancel();
    // A budget far beyond the limit, and the limit far beyond what an answer at once takes under
    // the sanitizers on a busy machine: only a cancel that was lost comes near it.
    const auto t0 = std::chrono::steady_clock::now();
    const SolverResult r = solver.solve(p, {0, 120});
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(60));
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.answer, SolverAnswer::Unknown);
    // And for the solver's lifetime.
    EXPECT_TRUE(solver.solve(p, {0, 120}).cancelled);
}

// cancel() raced against the start of solve() on another thread: however they meet, the join
// comes long before the 120 s budget (a lost cancel runs to it and is never marked cancelled).
TEST(SolverCancel, NeverLostAgainstTheStartOfTheSearch) {
    const SolverPosition p = midGamePosition({9, 27, false, 9});
    ASSERT_GE(liveDigits(p), 400);
    for (int i = 0; i < 300; ++i) {
        Solver solver(12);
        SolverResult r;
        const auto t0 = std::chrono::steady_clock::now();
        std::thread running([&] { r = solver.solve(p, {0, 120}); });
        solver.cancel();
        running.join();
        ASSERT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(60)) << "start " << i;
        ASSERT_TRUE(r.cancelled);
    }
}

// Every thread stops at a cancel: the solve returns long before its budget, helpers joined.
TEST(SolverThreads, CancelStopsEveryThread) {
    const SolverPosition p = midGamePosition({9, 27, false, 8});
    for (int threads : {2, 0}) {
        Solver solver;
        std::atomic<bool> reported{false};
        solver.onProgress([&](const SolverProgress&) { reported = true; });
        auto running = std::async(std::launch::async, [&] { return solver.solve(p, {0, 120, threads}); });
        while (!reported && running.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
        }
        solver.cancel();
        ASSERT_EQ(running.wait_for(std::chrono::seconds(60)), std::future_status::ready) << threads << " threads";
        const SolverResult r = running.get();
        EXPECT_TRUE(r.cancelled);
        EXPECT_NE(r.answer, SolverAnswer::Impossible);
    }
}

// One thread and a node budget: the same line and the same count of nodes every time.
TEST(SolverThreads, OneThreadUnderANodeBudgetIsDeterministic) {
    const SolverPosition p = midGamePosition({9, 27, false, 5});
    const auto once = [&p] {
        Solver solver(18);
        return solver.solve(p, {400'000, 0, 1});
    };
    const SolverResult a = once();
    const SolverResult b = once();
    ASSERT_EQ(a.answer, SolverAnswer::Cleared);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.nodes, b.nodes);
    EXPECT_EQ(a.lowerBound, b.lowerBound);
}

// ---- a search that goes on: solve() again on the same position ----

// The impossible position's proof over two solves: one alone does not prove it (a budget of nodes
// leaves the proof a quarter, the beams the rest), the second goes on from the first and does.
TEST(SolverGoesOn, ProofFinishedByASecondSolve) {
    const SolverPosition stuck = position({1, 2}, 9, false);
    Solver whole(16);
    const SolverResult proof = whole.solve(stuck, {});
    ASSERT_EQ(proof.answer, SolverAnswer::Impossible);
    const std::uint64_t budget = proof.nodes * 12 / 5;
    Solver fresh(16);
    ASSERT_EQ(fresh.solve(stuck, {budget, 0}).answer, SolverAnswer::Unknown);
    Solver kept(16);
    ASSERT_EQ(kept.solve(stuck, {budget, 0}).answer, SolverAnswer::Unknown);
    const SolverResult second = kept.solve(stuck, {budget, 0});
    EXPECT_EQ(second.answer, SolverAnswer::Impossible);
    EXPECT_LE(second.nodes, budget);
    // The answer stands: asked again, it comes at once.
    const SolverResult third = kept.solve(stuck, {budget, 0});
    EXPECT_EQ(third.answer, SolverAnswer::Impossible);
    EXPECT_EQ(third.nodes, 0u);
}

// A beam cut by the budget goes on from the step it was in: the line found is the one a search in
// one go finds, for about the same nodes in all; after a cancel and rearm() the same.
TEST(SolverGoesOn, BeamCutByTheBudgetOrACancelGoesOnFromItsStep) {
    const MidGame m{9, 27, false, 7};
    const SolverPosition p = midGamePosition(m);
    // The first line of a search in one go, and the nodes it took.
    std::vector<SolverMove> first;
    std::uint64_t firstNodes = 0;
    {
        Solver solver;
        solver.onProgress([&](const SolverProgress& progress) {
            if (!progress.best.empty() && first.empty()) {
                first = progress.best;
                firstNodes = progress.nodes;
                solver.cancel();
            }
        });
        solver.solve(p, {0, 300, 1});
        ASSERT_FALSE(first.empty());
        ASSERT_GT(firstNodes, 1000u);
    }
    for (bool byCancel : {false, true}) {
        SCOPED_TRACE(byCancel ? "cut by a cancel" : "cut by the node budget");
        Solver solver;
        std::vector<SolverMove> found;
        std::uint64_t nodes = 0;
        solver.onProgress([&](const SolverProgress& progress) {
            if (!progress.best.empty() && found.empty()) {
                found = progress.best;
                solver.cancel();
            }
            if (byCancel && progress.nodes >= firstNodes / 2 && found.empty()) solver.cancel();
        });
        const SolverResult cut = solver.solve(p, {byCancel ? 0 : firstNodes / 2, byCancel ? 300.0 : 0.0, 1});
        ASSERT_EQ(cut.answer, SolverAnswer::Unknown);
        ASSERT_TRUE(found.empty());
        nodes += cut.nodes;
        if (byCancel) solver.rearm();
        const SolverResult rest = solver.solve(p, {0, 300, 1});
        nodes += rest.nodes;
        ASSERT_EQ(found, first);
        // The step that was cut is scored again: a few of its nodes twice, not the run before it.
        EXPECT_LT(nodes, firstNodes + firstNodes / 4);
        expectWinsFrom(m, found);
    }
}

// Another position starts afresh: what the solver learnt of the first is not used for the second.
TEST(SolverGoesOn, AnotherPositionStartsAfresh) {
    const SolverPosition a = midGamePosition({9, 27, false, 6});
    const SolverPosition b = midGamePosition({9, 27, false, 5});
    Solver fresh(18);
    const SolverResult alone = fresh.solve(b, {300'000, 0, 1});
    Solver kept(18);
    ASSERT_NE(kept.solve(a, {50'000, 0, 1}).answer, SolverAnswer::Impossible);
    const SolverResult after = kept.solve(b, {300'000, 0, 1});
    EXPECT_EQ(after.moves, alone.moves);
    EXPECT_EQ(after.nodes, alone.nodes);
    // And back to the first: afresh again, as a new solver would.
    Solver freshA(18);
    EXPECT_EQ(kept.solve(a, {50'000, 0, 1}).moves, freshA.solve(a, {50'000, 0, 1}).moves);
}

}  // namespace
}  // namespace pipkorn::test
