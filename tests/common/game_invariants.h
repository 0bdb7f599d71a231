// The rules' invariants of a game between two operations, for every test that checks them: the
// core tests and soak runs (through invariantsHold) and the window tests. No test framework here.
#pragma once

#include <string>

#include "core/game.h"
#include "core/rules.h"

namespace pipkorn::test {

// What is wrong with the game's position, or "" when every invariant holds.
inline std::string invariantProblem(const Game& game) {
    const GameState& s = game.state();
    const Board& b = game.board();
    const int n = game.cols();
    const auto cell = [](int c, int r) { return "cell (" + std::to_string(c) + "," + std::to_string(r) + ")"; };
    if (s.LastY >= 0 && s.CntAll != s.LastY * n + s.LastX + 1) return "CntAll is off the tail";
    if (s.LastY < -1 || s.LastX < 0 || s.LastX >= n) return "tail outside the board";
    if (s.LastY == -1 && (s.CntAll != 0 || s.LastX != n - 1)) return "empty sequence with a tail";
    if (b.rowCount() != s.LastY + 2) return "row count is not LastY + 2";
    int live = 0;
    int selected = 0;
    for (int r = 0; r < b.rowCount(); ++r) {
        for (int c = 0; c < n; ++c) {
            const std::string& t = b.text(c, r);
            const int index = r * n + c;
            if (index >= s.CntAll) {
                if (t != CELLnot) return cell(c, r) + " past the tail is [" + t + "]";
                continue;
            }
            const bool digit = t.size() == 1 && isLiveDigit(t[0]);
            const bool hinted = t.size() == 2 && isLiveDigit(t[0]) && t[1] == 'h';
            const bool first = t == CELL1st;
            if (!digit && !hinted && !first && t != "0") return cell(c, r) + " of the sequence is [" + t + "]";
            if (digit || hinted || first) ++live;
            if (first) {
                ++selected;
                if (s.fSelect != 1 || s.firstcol != c || s.firstrow != r) return "stray selection mark";
            }
        }
    }
    if (s.fSelect == 1 && selected != 1) return "selected cell lost its mark";
    if (s.fSelect != 0 && s.fSelect != 1) return "fSelect left at " + std::to_string(s.fSelect);
    if (live != s.CntDig)
        return "CntDig " + std::to_string(s.CntDig) + " but " + std::to_string(live) + " live digits";
    if (s.CntScore != s.CntMoves) return "score differs from moves";
    return "";
}

}  // namespace pipkorn::test
