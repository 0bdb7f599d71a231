// The solution commands and the replay on the game: marks, the shown line, dropped answers, the past.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/solver.h"
#include "core/texts.h"
#include "support.h"

namespace pipkorn::test {
namespace {

// The default start: 27 cells in order, nine columns, no flashing.
struct SolveFixture : testing::Test {
    FakeShell shell;
    Game game{shell};

    void SetUp() override {
        game.ApplySettings({9, 27, 0, 0, 0, 0});
        game.InitGame();
    }
    SolverResult solveHere() {
        const auto from = game.SolvePosition();
        EXPECT_TRUE(from.has_value());
        Solver solver(18);
        return solver.solve(*from, {});
    }
    // The sequence indices whose cells carry the hint mark.
    std::vector<int> marked() const {
        std::vector<int> cells;
        for (int k = 0; k < game.state().CntAll; ++k) {
            const std::string& t = game.board().text(k % game.cols(), k / game.cols());
            if (t.size() == 2 && t[1] == CELLhint[0]) cells.push_back(k);
        }
        return cells;
    }
    void click(int k) { game.Grid1MouseDown(MouseButton::Left, k % game.cols(), k / game.cols()); }
};

TEST_F(SolveFixture, SolutionMarksTheLineMoveByMoveAndCountsHints) {
    ASSERT_EQ(game.MGameSolveClick(), Game::SolveRun::Search);
    const auto from = *game.SolvePosition();
    const SolverResult r = solveHere();
    ASSERT_EQ(r.answer, SolverAnswer::Cleared);
    ASSERT_TRUE(r.provenShortest);
    ASSERT_FALSE(r.moves.front().add);

    ASSERT_TRUE(game.TakeSolution(from, r, true));
    EXPECT_EQ(marked(), (std::vector<int>{r.moves[0].first, r.moves[0].second}));
    EXPECT_EQ(game.state().CntHints, 1);
    EXPECT_EQ(shell.shownHints, 1);
    EXPECT_EQ(shell.status, std::string(text::StatSolvedPrefix) + std::to_string(r.moves.size()) + " ходов" +
                                text::StatSolvedProven);

    // Again on the same position: the same move, no search, one more hint.
    EXPECT_EQ(game.MGameSolveClick(), Game::SolveRun::Marked);
    EXPECT_EQ(marked(), (std::vector<int>{r.moves[0].first, r.moves[0].second}));
    EXPECT_EQ(game.state().CntHints, 2);

    // The player follows the line by hand; each F6 marks the move after, down to the last.
    for (std::size_t k = 0; k < r.moves.size(); ++k) {
        if (k > 0) {
            ASSERT_EQ(game.MGameSolveClick(), Game::SolveRun::Marked) << "move " << k;
        }
        const SolverMove& m = r.moves[k];
        if (m.add) {
            EXPECT_EQ(shell.status.rfind(text::StatSolveAddNext, 0), 0u);
            EXPECT_TRUE(marked().empty());
            game.MGameNextClick();
        } else {
            EXPECT_EQ(marked(), (std::vector<int>{m.first, m.second}));
            click(m.first);
            click(m.second);
        }
    }
    // Won by the player's hand: the top ten is asked.
    EXPECT_EQ(game.state().fplaying, 0);
    EXPECT_EQ(shell.winnerForms, 1);
    EXPECT_EQ(shell.scoreShows, 1);
}

TEST_F(SolveFixture, AnswerForAPositionLeftMeanwhileIsDropped) {
    const auto from = *game.SolvePosition();
    const SolverResult r = solveHere();
    // The player removes 9 and 1 across the first row's end while the search ran.
    click(8);
    click(9);
    ASSERT_EQ(game.state().CntMoves, 1);
    shell.clearRecords();
    EXPECT_FALSE(game.TakeSolution(from, r, true));
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(game.state().CntHints, 0);
    EXPECT_TRUE(shell.statuses.empty());
    // Nothing was kept: the next F6 searches.
    EXPECT_EQ(game.MGameSolveClick(), Game::SolveRun::Search);

    // A cell selected meanwhile leaves no position to take the answer for either.
    const auto now = *game.SolvePosition();
    click(1);
    EXPECT_FALSE(game.SolvePosition().has_value());
    EXPECT_FALSE(game.TakeSolution(now, r, true));
}

TEST_F(SolveFixture, ImpossibleAndUnknownAnswers) {
    setPosition(game, 9, {"12"});
    const auto from = *game.SolvePosition();
    const SolverResult r = solveHere();
    ASSERT_EQ(r.answer, SolverAnswer::Impossible);
    ASSERT_TRUE(game.TakeSolution(from, r, true));
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].caption, text::CapNoSolution);
    EXPECT_EQ(shell.boxes[0].text, text::NoSolution);
    EXPECT_EQ(game.state().CntHints, 0);

    SolverResult unknown;
    unknown.answer = SolverAnswer::Unknown;
    ASSERT_TRUE(game.TakeSolution(from, unknown, true));
    EXPECT_EQ(shell.status, text::StatSolveUnknown);
    EXPECT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(game.MGameSolveClick(), Game::SolveRun::Search);
}

TEST_F(SolveFixture, ShownSolutionWinsAsAutomaticPlayWithEveryMoveOnTheUndoStack) {
    const auto from = *game.SolvePosition();
    const SolverResult r = solveHere();
    ASSERT_TRUE(game.TakeSolution(from, r, false));
    std::vector<int> depths;
    shell.onEvents = [&] { depths.push_back(game.state().UndoCounter); };
    shell.clearRecords();
    EXPECT_EQ(game.MGameSolveShowClick(), Game::SolveRun::Played);

    std::vector<int> expected(r.moves.size());
    for (std::size_t k = 0; k < expected.size(); ++k) expected[k] = static_cast<int>(k);
    EXPECT_EQ(depths, expected);
    EXPECT_EQ(game.state().fplaying, 0);
    EXPECT_EQ(shell.status, text::StatAutoCleared);
    EXPECT_EQ(shell.scoreShows, 0);
    EXPECT_EQ(shell.winnerForms, 0);
    EXPECT_EQ(game.state().fAuto, 0);
    EXPECT_EQ(game.state().fDeleteH, 0);
    EXPECT_FALSE(game.busy());
    EXPECT_EQ(game.state().CntHints, r.pairs);
}

TEST_F(SolveFixture, ShownSolutionStopsWhenAMoveIsTakenBack) {
    const auto from = *game.SolvePosition();
    const SolverResult r = solveHere();
    ASSERT_TRUE(game.TakeSolution(from, r, false));
    ASSERT_FALSE(r.moves.front().add);
    const Position start = positionOf(game);
    // After two moves the player takes both back and adds: a position off the line.
    int passes = 0;
    shell.onEvents = [&] {
        if (++passes == 3) {
            game.MGameUndoClick();
            game.MGameUndoClick();
            game.MGameNextClick();
        }
    };
    EXPECT_EQ(game.MGameSolveShowClick(), Game::SolveRun::Played);
    EXPECT_EQ(game.state().fplaying, 1);
    EXPECT_EQ(shell.status, text::StatAutoGaveUp);
    EXPECT_EQ(game.state().UndoCounter, 1);
    game.MGameUndoClick();
    EXPECT_EQ(positionOf(game), start);
}

TEST_F(SolveFixture, ReplayShowsThePastAndLeavesThePresentExactly) {
    click(8);
    click(9);  // 9 and 1 across the row's end
    game.MGameNextClick();
    click(10);
    click(11);  // 1 and 1
    click(2);   // a selection is part of the present too
    game.Timer1Timer();
    const std::vector<std::string> present = boardRows(game.board());
    const GameState before = game.state();
    const std::vector<std::string> undoColumn2 = [&] {
        std::vector<std::string> rows;
        for (int r = 0; r < game.undoArray().rowCount(); ++r) rows.emplace_back(game.undoArray().text(2, r));
        return rows;
    }();
    const std::string status = shell.status;

    ASSERT_TRUE(game.MGameReplayClick());
    EXPECT_FALSE(shell.clockRunning);
    EXPECT_EQ(shell.status, "Повтор: ход 0 из 3");
    EXPECT_EQ(boardRows(game.shownBoard())[0], "123456789");
    game.Timer1Timer();  // a tick queued before the clock stopped
    ASSERT_TRUE(game.ReplayStep());
    EXPECT_EQ(shell.status, "Повтор: ход 1 из 3");
    EXPECT_EQ(boardRows(game.shownBoard())[0], "123456780");
    EXPECT_EQ(boardRows(game.board())[0], "12a456780");
    game.EndReplay();

    EXPECT_FALSE(game.replaying());
    EXPECT_EQ(&game.shownBoard(), &game.board());
    EXPECT_EQ(boardRows(game.board()), present);
    EXPECT_EQ(game.state().CntTimeS, before.CntTimeS);
    EXPECT_EQ(game.state().UndoCounter, before.UndoCounter);
    EXPECT_EQ(game.state().CntMoves, before.CntMoves);
    EXPECT_EQ(game.state().CntAll, before.CntAll);
    EXPECT_EQ(game.state().fSelect, 1);
    for (int r = 0; r < game.undoArray().rowCount(); ++r) EXPECT_EQ(game.undoArray().text(2, r), undoColumn2[r]);
    EXPECT_EQ(shell.status, status);
    EXPECT_TRUE(shell.clockRunning);
}

TEST_F(SolveFixture, ReplayRunsToThePresentWithAnyHistory) {
    // No move yet: one frame, the present, then the end.
    ASSERT_TRUE(game.MGameReplayClick());
    EXPECT_EQ(shell.status, "Повтор: ход 0 из 0");
    EXPECT_FALSE(game.ReplayStep());
    EXPECT_FALSE(game.replaying());
    EXPECT_EQ(shell.status, text::StatChooseFirst);

    // After Open the history starts at the opened position.
    click(8);
    click(9);
    const std::vector<std::string> saved = game.SnapshotForSave();
    game.OpenSnapshot(saved);
    click(10);
    click(11);
    ASSERT_TRUE(game.MGameReplayClick());
    EXPECT_EQ(shell.status, "Повтор: ход 0 из 1");
    EXPECT_EQ(boardRows(game.shownBoard())[1], "011213141");
    ASSERT_TRUE(game.ReplayStep());
    EXPECT_EQ(boardRows(game.shownBoard())[1], "000213141");
    EXPECT_FALSE(game.ReplayStep());
    // No replay without a game.
    game.StopPlaying();
    EXPECT_FALSE(game.MGameReplayClick());
}

}  // namespace
}  // namespace pipkorn::test
