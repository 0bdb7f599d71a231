// Fuzz target: any bytes as a position for the solver (the first byte the columns, the second the
// rules, then one digit a byte, 0 crossed out). Solved with a small node budget, every line it
// reports, on the way or at the end, replays through the game's own moves and clears the board;
// "impossible" stands only where a search with far more nodes finds no line either.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/null_shell.h"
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

// The position the bytes describe, as the game could hold it: with empty rows taken out, no row
// of the sequence is all crossed out.
SolverPosition positionOf(const std::uint8_t* data, std::size_t size) {
    SolverPosition p;
    p.cols = 1 + data[0] % kMaxCols;
    p.fDelete = (data[1] & 1) != 0;
    p.paper = (data[1] & 2) != 0;
    for (std::size_t k = 2; k < size && p.digits.size() < static_cast<std::size_t>(maxklet); ++k)
        p.digits.push_back(static_cast<std::uint8_t>(data[k] % 10));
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
            game.CheckCell(move.first % n, move.first / n);
            game.CheckCell(move.second % n, move.second / n);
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
    } else {
        check(r.moves.empty());
    }
    for (const auto& line : reported) replaysAndClears(p, snapshot, line);

    if (r.answer == SolverAnswer::Impossible) {
        // A proof, not a search cut short: far more nodes find no line either.
        Solver more(14);
        check(more.solve(p, {16 * kNodes, 0}).answer != SolverAnswer::Cleared);
    }
    return 0;
}
