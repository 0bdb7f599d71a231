// Long random games over many settings: the invariants after every step, undo back to the lay-out.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>

#include "support.h"

namespace pipkorn::test {
namespace {

// The position a snapshot taken now would hold: hint marks off, a selected cell's digit back.
Position normalized(const Game& game) {
    const GameState& s = game.state();
    Position p = positionOf(game);
    // Only the rows are rebuilt here; the other fields stay as positionOf gave them.
    p.rows.clear();
    for (int r = 0; r < game.board().rowCount(); ++r) {
        std::string line;
        for (int c = 0; c < game.board().colCount(); ++c) {
            std::string t = game.board().text(c, r);
            // The digit goes back before the hint mark is taken off, so a selected cell whose kept
            // text is "7h" also ends as "7".
            if (t == CELL1st && s.fSelect == 1 && c == s.firstcol && r == s.firstrow) t = s.ffirst;
            if (t.size() == 2 && t[1] == 'h') t.pop_back();
            line += t;
        }
        p.rows.push_back(line);
    }
    return p;
}

// An oracle apart from the hint's own scan: is there any legal move, by trying every pair?
bool anyLegalMove(const Game& game) {
    const GameState& s = game.state();
    const int n = game.cols();
    // Cells are numbered in reading order: with 9 columns, cell 20 is column 2 of row 2.
    auto at = [&](int k) { return game.board().text(k % n, k / n); };
    auto digit = [&](int k) { return at(k)[0] - '0'; };
    for (int i = 0; i < s.CntAll; ++i) {
        if (!isLiveText(at(i))) continue;
        for (int j = i + 1; j < s.CntAll; ++j) {
            if (!isLiveText(at(j))) continue;
            // A pair needs equal digits or a sum of ten: 3 and 3 pass, 3 and 7 pass, 3 and 8 do
            // not.
            if (digit(i) != digit(j) && digit(i) + digit(j) != 10) continue;
            bool reading = true;
            // Every cell between the two must be crossed out. For neighbours the loop has nothing
            // to check, so they pass, even across the end of a row.
            for (int k = i + 1; k < j && reading; ++k) reading = at(k) == "0";
            // A whole number of rows apart means the same column. With 9 columns, cells 2 and 20
            // qualify, and only cell 11 between them must be crossed out.
            bool column = (j - i) % n == 0;
            for (int k = i + n; k < j && column; k += n) column = at(k) == "0";
            if (reading || column) return true;
        }
    }
    return false;
}

class RandomPlay : public GameTest, public testing::WithParamInterface<unsigned> {
protected:
    // While a game is on, the first New click gives it up, using the staged Yes, and the second
    // lays out a new one. The undo record starts empty with it.
    void newGame() {
        shell.answers = {Answer::Yes};
        if (s.fplaying) game.MGameNewClick();
        game.MGameNewClick();
        laidOut = positionOf(game);
        stack.clear();
    }

    // Drives both the choice of steps and the seeds handed to the game, so a failing parameter can
    // be run again on its own.
    std::mt19937 rng{GetParam()};
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // The position that undoing everything must reach: the lay-out, or the position last saved and
    // reopened.
    Position laidOut;
    // What each undo step must give back; unknown for the inner steps of automatic play.
    std::vector<std::optional<Position>> stack;
};

TEST_P(RandomPlay, InvariantsHoldAfterEveryStepAndUndoGoesBackToTheLayout) {
    game.setSeedSource([this] { return static_cast<std::uint32_t>(rng()); });
    for (int round = 0; round < 12; ++round) {
        game.ApplySettings({static_cast<std::uint16_t>(pick(1, 20)), static_cast<std::uint16_t>(pick(1, 100)),
                           pick(0, 1), pick(0, 1), pick(0, 1), pick(0, 1)});
        newGame();
        for (int step = 0; step < 300; ++step) {
            // A game that ended in the step before is replaced, so the round still runs its full
            // number of steps.
            if (!s.fplaying) newGame();
            const Position before = normalized(game);
            const int depth = s.UndoCounter;
            const int clock = (s.CntTimeH * 60 + s.CntTimeM) * 60 + s.CntTimeS;
            const int hints = s.CntHints;
            const int roll = pick(0, 99);
            std::string what;
            bool hinted = false;
            if (roll < 55) {
                // A click on a random cell, or one near the selected cell so that pairs happen.
                int c = pick(0, game.cols() - 1);
                int r = pick(0, game.board().rowCount() - 1);
                if (s.fSelect == 1 && roll < 45) {
                    // Offsets to the cells above, left, right, below and two either way in reading
                    // order. With 9 columns and cell 13 selected these are 4, 12, 14, 22, 15 and
                    // 11. A negative result keeps the random cell.
                    const int k = s.firstrow * game.cols() + s.firstcol +
                                  std::array{-game.cols(), -1, 1, game.cols(), 2, -2}[pick(0, 5)];
                    if (k >= 0) {
                        c = k % game.cols();
                        r = k / game.cols();
                    }
                }
                what = "click";
                click(c, r);
            } else if (roll < 60) {
                what = "right click";
                rightClick();
            } else if (roll < 70) {
                what = "add";
                game.MGameNextClick();
            } else if (roll < 82) {
                what = "undo";
                game.MGameUndoClick();
            } else if (roll < 94) {
                what = "hint";
                // The oracle tries every pair, so it runs only on boards of up to 200 cells. A
                // selected cell shows a mark in place of its digit and would be missed, so there
                // must be no selection either.
                const bool small = s.CntAll <= 200 && s.fSelect == 0;
                const bool legal = small && anyLegalMove(game);
                const std::size_t boxes = shell.boxes.size();
                game.MGameHintClick();
                hinted = true;
                // Too few digits gives the joke box and no search.
                if (small && shell.boxes.size() == boxes) {
                    // The hint count must change exactly when the oracle finds a move.
                    EXPECT_EQ(s.CntHints != hints, legal) << "hint and legal moves disagree";
                }
            } else if (roll < 96) {
                what = "tick";
                game.tick();
            } else if (roll < 98) {
                what = "save and open";
                const auto lines = GameAccess::snapshotForSave(game);
                if (!lines.empty()) {
                    game.OpenSnapshot(lines);
                    EXPECT_EQ(normalized(game), before);
                    laidOut = before;
                    stack.clear();
                }
            } else {
                what = "auto";
                game.MGameAutoClick();
            }
            SCOPED_TRACE(what + " at step " + std::to_string(step) + " of round " + std::to_string(round));
            // The entries left in `stack` do no harm: newGame clears it before the next step, and
            // after the last step the round's final check is skipped.
            if (!s.fplaying) continue;  // won, or stopped by automatic play's win
            ASSERT_TRUE(invariantsHold(game));
            if (what != "tick") {
                ASSERT_EQ((s.CntTimeH * 60 + s.CntTimeM) * 60 + s.CntTimeS, clock) << "only the clock tick moves time";
            }
            if (!hinted && what != "auto") {
                EXPECT_EQ(s.CntHints, hints);
            }

            if (what == "save and open") {
                // Opening empties the stack: the opened game is the new start.
            } else if (s.UndoCounter == depth + 1) {
                // One step deeper, so undoing it must bring back the position from before this
                // command.
                stack.push_back(before);
            } else if (s.UndoCounter > depth) {
                // Automatic play can add several steps at once: going from depth 4 to 7 pushes
                // three unknown entries, which keeps `stack` as long as the game's own undo list.
                for (int k = depth; k < s.UndoCounter; ++k) stack.push_back(std::nullopt);
            } else if (s.UndoCounter == depth - 1) {
                ASSERT_EQ(what, "undo");
                ASSERT_FALSE(stack.empty());
                if (stack.back()) {
                    // The raw position is compared with a normalized one, so undo itself must
                    // leave no hint mark or selection behind.
                    ASSERT_EQ(positionOf(game), *stack.back());
                }
                stack.pop_back();
            } else {
                // Whatever did not add or undo a step must leave the depth alone; a drop of more
                // than one also fails here.
                ASSERT_EQ(s.UndoCounter, depth);
            }
        }
        if (!s.fplaying) continue;
        if (s.fSelect) rightClick();
        while (s.UndoCounter > 0) game.MGameUndoClick();
        EXPECT_EQ(normalized(game), laidOut) << "undoing every step gives back the start";
    }
}

// The upper end is excluded: seeds 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1u, 9u));

}  // namespace
}  // namespace pipkorn::test
