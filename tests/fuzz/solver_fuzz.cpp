// Fuzz target: any bytes as a position for the solver (the first byte the columns, the second the
// rules and the room for Adds, then one digit a byte, 0 crossed out). Solved with a small node
// budget, every line it reports, on the way or at the end, replays through the game's own moves
// and clears the board; "impossible" is never said of a position a line clears: not of those the
// line passes through (each cleared by the rest of it, replayed through the game), nor of one where
// a search with far more nodes or random play finds a line.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/game.h"
#include "tests/common/game_access.h"
#include "core/null_shell.h"
#include "core/rules.h"
#include "core/snapshot.h"
#include "core/solver.h"
#include "core/texts.h"
#include "storage/saved_game.h"
#include "fuzz_check.h"

namespace {

using namespace pipkorn;

constexpr std::uint64_t kNodes = 3000;
// Lines reported on the way that are replayed besides the last one.
constexpr std::size_t kProgressLines = 4;
// Positions along the line found that are solved again.
constexpr std::size_t kLinePoints = 3;

// The position the bytes describe, as the game could hold it: with empty rows taken out, no row
// of the sequence is all crossed out.
SolverPosition positionOf(const std::uint8_t* data, std::size_t size) {
    SolverPosition p;
    p.cols = 1 + data[0] % kMaxCols;
    p.fDelete = (data[1] & 1) != 0;
    p.paper = (data[1] & 2) != 0;
    for (std::size_t k = 2; k < size && p.digits.size() < static_cast<std::size_t>(maxklet); ++k)
        p.digits.push_back(static_cast<std::uint8_t>(data[k] % 10));
    // A lower limit puts small positions where Adds run out, as the game's are near 1000 cells.
    if ((data[1] & 4) != 0) p.limit = std::min(maxklet, static_cast<int>(p.digits.size()) + (data[1] >> 3));
    if (p.fDelete) {
        std::vector<std::uint8_t> kept;
        const auto cols = static_cast<std::size_t>(p.cols);
        for (std::size_t row = 0; row * cols < p.digits.size(); ++row) {
            const auto first = p.digits.begin() + static_cast<std::ptrdiff_t>(row * cols);
            const auto last = p.digits.begin() + static_cast<std::ptrdiff_t>(std::min(p.digits.size(), (row + 1) * cols));
            bool live = false;
            for (auto it = first; it != last; ++it) live = live || *it != 0;
            if (live) kept.insert(kept.end(), first, last);
        }
        p.digits = std::move(kept);
    }
    return p;
}

// The position as a saved game's snapshot: the head, then the cells column by column.
std::vector<std::string> snapshotOf(const SolverPosition& p) {
    const int all = static_cast<int>(p.digits.size());
    int live = 0;
    for (std::uint8_t d : p.digits) live += d != 0;
    const int lastX = (all - 1) % p.cols;
    const int lastY = (all - 1) / p.cols;
    const int rows = lastY + 2;
    std::vector<std::string> lines = {"0104", "0", std::to_string(all), std::to_string(live), "0", "0", "0", "0",
                                      std::to_string(lastX), std::to_string(lastY), std::to_string(p.cols),
                                      std::to_string(rows)};
    for (int c = 0; c < p.cols; ++c)
        for (int r = 0; r < rows; ++r) {
            const int k = r * p.cols + c;
            lines.push_back(k < all ? std::string(1, static_cast<char>('0' + p.digits[static_cast<std::size_t>(k)]))
                                    : std::string("+"));
        }
    return lines;
}

// Hears the game say it was won (which then lays out the next game at once).
struct WinShell : NullShell {
    bool won = false;
    void setStatus(const std::string& text) override { won = won || text == text::StatWon; }
};

// Plays the line in a real game opened on the position: every pair is taken, every Add adds, and
// the last move, and no other, wins the game.
void replaysAndClears(const SolverPosition& p, const std::vector<std::string>& snapshot,
                      const std::vector<SolverMove>& line) {
    check(!line.empty());
    SolverPosition walk = p;
    check(PlayLine(walk, line));
    for (std::uint8_t d : walk.digits) check(d == 0);

    WinShell shell;
    Game game(shell);
    game.ApplySettings({static_cast<std::uint16_t>(p.cols), 27, 0, p.fDelete ? 1 : 0, 0, 0});
    game.InitGame();
    game.OpenSnapshot(snapshot);
    const int n = game.cols();
    for (const SolverMove& move : line) {
        check(!shell.won && game.state().fplaying && game.state().CntDig > 0);
        const GameState before = game.state();
        if (move.add) {
            game.MGameNextClick();
            check(game.state().CntDig == 2 * before.CntDig);
        } else {
            check(move.first >= 0 && move.first < move.second && move.second < game.state().CntAll);
            GameAccess::checkCell(game, move.first % n, move.first / n);
            GameAccess::checkCell(game, move.second % n, move.second / n);
            if (shell.won) {
                check(before.CntDig == 2);
                continue;
            }
            check(game.state().CntMoves == before.CntMoves + 1);
            check(game.state().CntDig == before.CntDig - 2);
            check(game.state().fSelect == 0);
        }
    }
    check(shell.won);
}

// Random legal moves from the position until it is cleared or stuck, a few times: a line found
// this way owes nothing to the solver's reasoning.
std::vector<SolverMove> randomLine(const SolverPosition& p, std::uint32_t seed) {
    std::mt19937 rng(seed);
    for (int attempt = 0; attempt < 8; ++attempt) {
        SolverPosition walk = p;
        std::vector<SolverMove> line;
        for (int step = 0; step < 4000; ++step) {
            const auto& s = walk.digits;
            const int n = static_cast<int>(s.size());
            int live = 0;
            for (std::uint8_t d : s) live += d != 0;
            if (live == 0) return line;
            std::vector<SolverMove> moves;
            // Each live digit's later neighbours, as the game's scan finds them.
            ScanNeighbours(n, walk.cols, [&](int k) { return static_cast<int>(s[k]); }, [&](int k, int v, int next, int below) {
                if (next >= 0 && PairsByValue(v, s[next])) moves.push_back({false, k, next});
                if (below >= 0 && PairsByValue(v, s[below])) moves.push_back({false, k, below});
                return true;
            });
            const bool pair = !moves.empty();
            if (CanAdd(n, live, walk.limit) && !(walk.paper && pair)) moves.push_back({true, -1, -1});
            if (moves.empty()) break;
            const SolverMove move = moves[rng() % moves.size()];
            if (!PlayLine(walk, {move})) break;
            line.push_back(move);
        }
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const SolverPosition p = positionOf(data, size);
    int live = 0;
    for (std::uint8_t d : p.digits) live += d != 0;
    if (live == 0) return 0;
    const std::vector<std::string> snapshot = snapshotOf(p);
    // The position is one a saved game may hold.
    const SavedGameRead read = ParseSavedGame(SavedGameBytes(snapshot));
    check(read.ok() && read.lines == snapshot);

    std::vector<std::vector<SolverMove>> reported;
    Solver solver(14);
    solver.onProgress([&](const SolverProgress& progress) {
        if (!progress.best.empty() && (reported.empty() || reported.back() != progress.best)) {
            if (reported.size() == kProgressLines) reported.erase(reported.begin());
            reported.push_back(progress.best);
        }
    });
    const SolverResult r = solver.solve(p, {kNodes, 0});
    check(!r.cancelled);

    if (r.answer == SolverAnswer::Cleared) {
        check(r.moves.size() == static_cast<std::size_t>(r.pairs + r.adds));
        check(r.pairs >= r.lowerBound);
        replaysAndClears(p, snapshot, r.moves);
        // The positions the line passes through: the rest of the line clears each (in the game as
        // well), so none may be called impossible.
        SolverPosition walk = p;
        std::size_t done = 0;
        for (std::size_t part = 1; part <= kLinePoints && done + 1 < r.moves.size(); ++part) {
            const std::size_t upTo = r.moves.size() * part / (kLinePoints + 1);
            if (upTo <= done) continue;
            check(PlayLine(walk, {r.moves.begin() + static_cast<std::ptrdiff_t>(done), r.moves.begin() + static_cast<std::ptrdiff_t>(upTo)}));
            done = upTo;
            const std::vector<SolverMove> rest(r.moves.begin() + static_cast<std::ptrdiff_t>(done), r.moves.end());
            replaysAndClears(walk, snapshotOf(walk), rest);
            Solver there(12);
            check(there.solve(walk, {kNodes / 4, 0}).answer != SolverAnswer::Impossible);
        }
    } else {
        check(r.moves.empty());
    }
    for (const auto& line : reported) replaysAndClears(p, snapshot, line);

    if (r.answer == SolverAnswer::Impossible) {
        // A proof, not a search cut short: far more nodes find no line either, nor does random play.
        Solver more(14);
        check(more.solve(p, {16 * kNodes, 0}).answer != SolverAnswer::Cleared);
        const std::vector<SolverMove> found = randomLine(p, static_cast<std::uint32_t>(size * 2654435761u));
        if (!found.empty()) {
            replaysAndClears(p, snapshot, found);
            check(false);
        }
    }
    return 0;
}
