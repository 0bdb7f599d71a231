// Helpers of the core tests: set up a position, read the board back, check the game's invariants.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/game_invariants.h"
#include "core/game.h"
#include "fake_shell.h"
#include "common/game_access.h"

namespace pipkorn::test {

// Lays out a running game, then replaces its board by the given rows, one character per cell,
// top row first. Missing cells and "+" cells lie past the tail; a row of "+" is added below.
// The tail and the counters follow from the rows; moves and score are 0.
inline void setPosition(Game& game, int cols, const std::vector<std::string>& rows) {
    GameState& s = GameAccess::state(game);
    s.numcols = static_cast<std::uint16_t>(cols);
    game.InitGame();
    Board& b = GameAccess::board(game);
    b.setColCount(cols);
    b.setRowCount(static_cast<int>(rows.size()) + 1);
    int last = -1;
    int digits = 0;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < cols; ++c) {
            const char ch = c < static_cast<int>(rows[r].size()) ? rows[r][c] : '+';
            b.setText(c, r, std::string(1, ch));
            if (ch != '+') last = r * cols + c;
            if (isLiveDigit(ch)) ++digits;
        }
    }
    for (int c = 0; c < cols; ++c) b.setText(c, static_cast<int>(rows.size()), "+");
    s.LastX = last < 0 ? cols - 1 : last % cols;
    s.LastY = last < 0 ? -1 : last / cols;
    s.CntAll = last + 1;
    s.CntDig = digits;
}

// One row's cell texts run together ("7h" stays "7h").
inline std::string rowText(const Board& board, int row) {
    std::string line;
    for (int c = 0; c < board.colCount(); ++c) line += board.text(c, row);
    return line;
}

inline std::vector<std::string> boardRows(const Board& board) {
    std::vector<std::string> rows;
    for (int r = 0; r < board.rowCount(); ++r) rows.push_back(rowText(board, r));
    return rows;
}

// What a snapshot carries apart from the clock: the board and the position counters.
struct Position {
    std::vector<std::string> rows;
    int CntAll = 0, CntDig = 0, CntMoves = 0, CntScore = 0, LastX = 0, LastY = 0;
    bool operator==(const Position&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Position& p) {
    out << "{All " << p.CntAll << ", Dig " << p.CntDig << ", Moves " << p.CntMoves << ", Score " << p.CntScore
        << ", tail (" << p.LastX << "," << p.LastY << "), rows:";
    for (const auto& r : p.rows) out << " [" << r << "]";
    return out << "}";
}

inline Position positionOf(const Game& game) {
    const GameState& s = game.state();
    return {boardRows(game.board()), s.CntAll, s.CntDig, s.CntMoves, s.CntScore, s.LastX, s.LastY};
}

// The rules' invariants between two operations, with the position when one fails.
inline testing::AssertionResult invariantsHold(const Game& game) {
    const std::string problem = invariantProblem(game);
    if (problem.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << positionOf(game) << " fSelect " << game.state().fSelect << ": " << problem;
}

// A board of n live digits without any pair: 1 2 3 1 2 3 ... in 20 columns.
inline std::vector<std::string> noPairRows(int n) {
    std::string seq;
    for (int i = 0; i < n; ++i) seq += static_cast<char>('1' + i % 3);
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < seq.size(); i += 20) rows.push_back(seq.substr(i, 20));
    return rows;
}

// A game on a fake window, with shortcuts for the player's clicks.
class GameTest : public testing::Test {
protected:
    GameTest() { shell.attach(game); }
    void click(int col, int row) { game.press(MouseButton::Left, col, row); }
    void rightClick() { game.press(MouseButton::Right, 0, 0); }
    void play(int c1, int r1, int c2, int r2) {
        click(c1, r1);
        click(c2, r2);
    }
    const std::string& cell(int col, int row) const { return game.board().text(col, row); }
    std::string row(int r) const { return rowText(game.board(), r); }

    FakeShell shell;
    Game game{shell};
    GameState& s = GameAccess::state(game);
};

}  // namespace pipkorn::test
