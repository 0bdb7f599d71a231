// The solution commands, their background search, the lamp, and the replay on the game: marks,
// the shown line, dropped answers, the past.
#include <gtest/gtest.h>

#include <functional>

#include "core/game.h"
#include "core/solver.h"
#include "core/texts.h"
#include "core/timings.h"
#include "support.h"

namespace pipkorn::test {
namespace {

// The default start: 27 cells in order, nine columns, no flashing.
struct SolveFixture : testing::Test {
    SolveFixture() { shell.attach(game); }
    FakeShell shell;
    Game game{shell};

    void SetUp() override {
        game.ApplySettings({9, 27, 0, 0, 0, 0});
        game.InitGame();
    }
    SolverResult solve(const SolverPosition& from) {
        Solver solver(18);
        return solver.solve(from, {});
    }
    // Plays the search thread: the last search asked for is solved and answered.
    SolverResult answerSearch() {
        EXPECT_TRUE(shell.searchRunning);
        const FakeShell::Search asked = shell.searches.back();
        const SolverResult r = solve(asked.from);
        shell.searchEnded();
        game.SearchAnswered(asked.ticket, r);
        return r;
    }
    std::uint64_t lastTicket() const { return shell.searches.back().ticket; }
    // The sequence indices whose cells carry the hint mark.
    std::vector<int> marked() const {
        std::vector<int> cells;
        for (int k = 0; k < game.state().CntAll; ++k) {
            const std::string& t = game.board().text(k % game.cols(), k / game.cols());
            if (t.size() == 2 && t[1] == CELLhint[0]) cells.push_back(k);
        }
        return cells;
    }
    void click(int k) { game.press(MouseButton::Left, k % game.cols(), k / game.cols()); }
    static std::string lineStatus(const SolverResult& r, bool proven) {
        return text::SolvedStatus(r.pairs, r.adds, proven);
    }
};

TEST_F(SolveFixture, SolutionMarksTheLineMoveByMoveAndCountsHints) {
    game.MGameSolveClick();
    ASSERT_EQ(shell.searches.size(), 1u);
    EXPECT_EQ(shell.searches[0].seconds, timing::SolveSeconds);
    EXPECT_EQ(shell.status, text::StatSolving);
    EXPECT_TRUE(shell.boardBusy);
    const SolverResult r = answerSearch();
    ASSERT_EQ(r.answer, SolverAnswer::Cleared);
    ASSERT_TRUE(r.provenShortest);
    ASSERT_FALSE(r.moves.front().add);
    EXPECT_FALSE(shell.boardBusy);

    EXPECT_EQ(marked(), (std::vector<int>{r.moves[0].first, r.moves[0].second}));
    EXPECT_EQ(game.state().CntHints, 1);
    EXPECT_EQ(shell.shownHints, 1);
    // What is proven: the fewest pairs, and the Adds beside them.
    EXPECT_EQ(shell.status, "25 пар и 1 добавление; меньше пар нельзя");

    // Again on the same position: the same move, no search, one more hint.
    game.MGameSolveClick();
    EXPECT_EQ(shell.searches.size(), 1u);
    EXPECT_EQ(marked(), (std::vector<int>{r.moves[0].first, r.moves[0].second}));
    EXPECT_EQ(game.state().CntHints, 2);

    // The player follows the line by hand; each F6 marks the move after, down to the last.
    for (std::size_t k = 0; k < r.moves.size(); ++k) {
        if (k > 0) game.MGameSolveClick();
        const SolverMove& m = r.moves[k];
        if (m.add) {
            EXPECT_EQ(shell.status.rfind(text::Format(text::StatSolveAddNext, {""}), 0), 0u);
            EXPECT_TRUE(marked().empty());
            game.MGameNextClick();
        } else {
            EXPECT_EQ(marked(), (std::vector<int>{m.first, m.second})) << "move " << k;
            click(m.first);
            click(m.second);
        }
    }
    EXPECT_EQ(shell.searches.size(), 1u);
    // Won by the player's hand: the top ten is asked.
    EXPECT_EQ(game.state().fplaying, 0);
    EXPECT_EQ(shell.winnerForms, 1);
    EXPECT_EQ(shell.scoreShows, 1);
}

TEST_F(SolveFixture, FirstLineIsMarkedAtOnceAndABetterOneReplacesIt) {
    const SolverPosition from = *game.SolvePosition();
    const SolverResult best = solve(from);
    game.MGameSolveClick();
    const std::uint64_t ticket = lastTicket();

    // A longer line first: an Add, then the shortest line from there.
    SolverPosition walk = from;
    ASSERT_TRUE(PlayLine(walk, {SolverMove{true, -1, -1}}));
    const SolverResult afterAdd = solve(walk);
    SolverProgress first;
    first.best = {SolverMove{true, -1, -1}};
    first.best.insert(first.best.end(), afterAdd.moves.begin(), afterAdd.moves.end());
    game.SearchProgress(ticket, first);
    EXPECT_TRUE(marked().empty());  // its first move is the Add
    EXPECT_EQ(shell.status.rfind(text::Format(text::StatSolveAddNext, {""}), 0), 0u);
    EXPECT_EQ(game.state().CntHints, 1);

    // The same line again changes nothing; a shorter one is marked without another hint.
    game.SearchProgress(ticket, first);
    EXPECT_EQ(game.state().CntHints, 1);
    SolverProgress better;
    better.best = best.moves;
    game.SearchProgress(ticket, better);
    EXPECT_EQ(marked(), (std::vector<int>{best.moves[0].first, best.moves[0].second}));
    EXPECT_EQ(shell.status, lineStatus(best, false));
    EXPECT_EQ(game.state().CntHints, 1);

    // The answer proves it.
    shell.searchRunning = false;
    game.SearchAnswered(ticket, best);
    EXPECT_EQ(shell.status, lineStatus(best, true));
    EXPECT_EQ(game.state().CntHints, 1);
}

TEST_F(SolveFixture, EscStopsTheSearchAndKeepsTheBestLine) {
    // Nothing found yet: the search is broken off.
    game.MGameSolveClick();
    EXPECT_TRUE(GameAccess::stopSearch(game));
    EXPECT_EQ(shell.cancels, 1);
    EXPECT_EQ(shell.status, text::StatSolveCancelled);
    EXPECT_FALSE(shell.boardBusy);
    EXPECT_FALSE(GameAccess::stopSearch(game));  // nothing runs any more

    // A line found: it stays, and a late answer of the stopped search is dropped.
    game.MGameSolveClick();
    const std::uint64_t ticket = lastTicket();
    const SolverResult r = solve(*game.SolvePosition());
    SolverProgress found;
    found.best = r.moves;
    game.SearchProgress(ticket, found);
    EXPECT_TRUE(GameAccess::stopSearch(game));
    EXPECT_EQ(shell.status, lineStatus(r, false));
    game.SearchAnswered(ticket, r);
    EXPECT_EQ(shell.status, lineStatus(r, false));
    // F6 marks the kept line at once and searches on for a proof.
    game.MGameSolveClick();
    EXPECT_EQ(marked(), (std::vector<int>{r.moves[0].first, r.moves[0].second}));
    EXPECT_EQ(shell.searches.size(), 3u);
    EXPECT_EQ(game.state().CntHints, 2);
}

TEST_F(SolveFixture, AnswerForAPositionLeftMeanwhileIsDropped) {
    game.MGameSolveClick();
    const std::uint64_t ticket = lastTicket();
    const SolverResult r = solve(*game.SolvePosition());
    // 9 and 1 across the first row's end are taken while the search ran, by a way that does not
    // stop it (a board click now would: the game's own moves, as a hint's removal, do not).
    GameAccess::checkCell(game, 8, 0);
    GameAccess::checkCell(game, 0, 1);
    ASSERT_EQ(game.state().CntMoves, 1);
    shell.clearRecords();
    game.SearchAnswered(ticket, r);
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(game.state().CntHints, 0);
    EXPECT_EQ(shell.statuses, std::vector<std::string>{text::StatSolveCancelled});
    // Nothing was kept: the next F6 searches, and the old ticket is not taken again.
    game.MGameSolveClick();
    EXPECT_EQ(shell.searches.size(), 2u);
    game.SearchAnswered(ticket, r);
    EXPECT_TRUE(game.searching());

    // A cell selected meanwhile leaves no position to take the answer for either.
    click(1);
    EXPECT_FALSE(game.SolvePosition().has_value());
    game.SearchAnswered(lastTicket(), r);
    EXPECT_TRUE(marked().empty());
}

TEST_F(SolveFixture, ImpossibleAndUnknownAnswers) {
    setPosition(game, 9, {"12"});
    game.MGameSolveClick();
    const SolverResult r = answerSearch();
    ASSERT_EQ(r.answer, SolverAnswer::Impossible);
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].caption, text::CapNoSolution);
    EXPECT_EQ(shell.boxes[0].text, text::NoSolution);
    EXPECT_EQ(game.state().CntHints, 0);

    game.MGameSolveClick();
    SolverResult unknown;
    unknown.answer = SolverAnswer::Unknown;
    game.SearchAnswered(lastTicket(), unknown);
    EXPECT_EQ(shell.status, "За 5 секунд решения не нашлось");
    EXPECT_EQ(shell.boxes.size(), 1u);
    game.MGameSolveClick();
    EXPECT_EQ(shell.searches.size(), 3u);
}

TEST_F(SolveFixture, ShownSolutionWinsAsAutomaticPlayWithEveryMoveOnTheUndoStack) {
    game.MGameSolveShowClick();
    std::vector<int> depths;
    shell.onEvents = [&] { depths.push_back(game.state().UndoCounter); };
    shell.clearRecords();
    const SolverResult r = answerSearch();

    std::vector<int> expected(r.moves.size());
    for (std::size_t k = 0; k < expected.size(); ++k) expected[k] = static_cast<int>(k);
    EXPECT_EQ(depths, expected);
    EXPECT_EQ(game.state().fplaying, 0);
    EXPECT_EQ(shell.status, text::StatAutoCleared);
    EXPECT_EQ(shell.scoreShows, 0);
    EXPECT_EQ(shell.winnerForms, 0);
    EXPECT_EQ(game.state().fAuto, 0);
    EXPECT_EQ(game.state().params.fDeleteH, 0);
    EXPECT_FALSE(game.busy());
    EXPECT_EQ(game.state().CntHints, r.pairs);
}

TEST_F(SolveFixture, ShowDuringTheSearchPlaysTheBestLineKnown) {
    game.MGameSolveClick();
    const SolverResult r = solve(*game.SolvePosition());
    SolverProgress found;
    found.best = r.moves;
    game.SearchProgress(lastTicket(), found);
    game.MGameSolveShowClick();
    EXPECT_FALSE(game.searching());
    EXPECT_EQ(shell.cancels, 1);
    EXPECT_EQ(game.state().fplaying, 0);
    EXPECT_EQ(shell.status, text::StatAutoCleared);
}

TEST_F(SolveFixture, ShownSolutionStopsWhenAMoveIsTakenBack) {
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
    game.MGameSolveShowClick();
    const SolverResult r = answerSearch();
    ASSERT_FALSE(r.moves.front().add);
    EXPECT_EQ(game.state().fplaying, 1);
    EXPECT_EQ(shell.status, text::StatAutoGaveUp);
    EXPECT_EQ(game.state().UndoCounter, 1);
    game.MGameUndoClick();
    EXPECT_EQ(positionOf(game), start);
}

// Esc or a click on the board between two moves of a shown solution stops it where it stands:
// the moves so far stay and each can be undone; the click is no move of its own.
TEST_F(SolveFixture, ShownSolutionStopsWhereItStandsOnEscOrABoardClick) {
    struct Case {
        const char* name;
        std::function<void()> command;
    };
    const Case cases[] = {
        {"Esc", [&] { EXPECT_TRUE(game.escape()); }},
        {"a left click", [&] { game.press(MouseButton::Left, 4, 0); }},
        {"a right click", [&] { game.press(MouseButton::Right, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.ApplySettings({9, 27, 0, 0, 0, 0});
        if (game.state().fplaying) GameAccess::stopPlaying(game);
        game.InitGame();
        const Position start = positionOf(game);
        game.MGameWatchClick(true);
        if (shell.searchRunning) answerSearch();  // the lamp finds the line: the show plays it at once
        std::string lampDuring;
        int passes = 0;
        shell.onEvents = [&] {
            if (++passes != 4) return;
            lampDuring = shell.lamp.words;
            c.command();
        };
        game.MGameSolveShowClick();
        shell.onEvents = nullptr;
        EXPECT_EQ(lampDuring, text::LampPausedShow);
        EXPECT_FALSE(game.busy());
        EXPECT_EQ(game.state().fAuto, 0);
        EXPECT_EQ(game.state().fplaying, 1);
        EXPECT_EQ(game.state().fSelect, 0);
        EXPECT_EQ(game.state().UndoCounter, 3) << "three moves were played before the command";
        EXPECT_FALSE(shell.commands.machinePlaying);
        EXPECT_TRUE(shell.commands.bigButtons);
        EXPECT_TRUE(invariantsHold(game));
        while (game.state().UndoCounter > 0) game.MGameUndoClick();
        EXPECT_EQ(positionOf(game), start);
        game.MGameWatchClick(false);
    }
}

// ---- the lamp ----

TEST_F(SolveFixture, LampIsOffByDefaultAndSearchesNothing) {
    EXPECT_FALSE(game.preferences().watch);
    click(8);
    click(9);
    game.MGameNextClick();
    EXPECT_TRUE(shell.searches.empty());
    EXPECT_FALSE(shell.lamp.on);
}

TEST_F(SolveFixture, LampTurnsGreenOnTheDefaultStartAndItsLineServesF6) {
    game.MGameWatchClick(true);
    ASSERT_EQ(shell.searches.size(), 1u);
    EXPECT_EQ(shell.searches[0].seconds, timing::WatchSeconds);
    EXPECT_EQ(shell.lamp, (Lamp{true, LampAnswer::Searching, text::LampSearching}));
    EXPECT_FALSE(shell.boardBusy);
    answerSearch();
    EXPECT_EQ(shell.lamp.answer, LampAnswer::Cleared);
    EXPECT_EQ(shell.lamp.words, "Поле можно очистить: 25 пар и 1 добавление; меньше пар нельзя");
    // Neither the status nor the hints heard of it.
    EXPECT_EQ(shell.status, text::StatChooseFirst);
    EXPECT_EQ(game.state().CntHints, 0);

    // F6 marks the lamp's proven line at once.
    game.MGameSolveClick();
    EXPECT_EQ(shell.searches.size(), 1u);
    EXPECT_EQ(marked().size(), 2u);
    EXPECT_EQ(game.state().CntHints, 1);

    // Off: the lamp goes out.
    game.MGameWatchClick(false);
    EXPECT_FALSE(shell.lamp.on);
}

TEST_F(SolveFixture, LampTurnsRedWhereNoLineIsLeft) {
    // Proven by a whole search (Add after Add never makes a pair), and at once (no pair, and
    // no room left for an Add).
    for (const auto& [cols, rows] : {std::pair{9, std::vector<std::string>{"12"}}, std::pair{20, noPairRows(600)}}) {
        setPosition(game, cols, rows);
        game.MGameWatchClick(true);
        const SolverResult r = answerSearch();
        EXPECT_EQ(r.answer, SolverAnswer::Impossible);
        EXPECT_EQ(shell.lamp, (Lamp{true, LampAnswer::Impossible, text::LampImpossible}));
        EXPECT_TRUE(shell.boxes.empty());
        game.MGameWatchClick(false);
    }
}

TEST_F(SolveFixture, LampSearchesAgainAfterEveryMoveAndNeverTakesAStaleAnswer) {
    game.MGameWatchClick(true);
    const FakeShell::Search before = shell.searches.back();
    const SolverResult stale = solve(before.from);
    click(8);
    click(9);
    // The move cancelled the search and started one on the new position.
    ASSERT_EQ(shell.searches.size(), 2u);
    EXPECT_EQ(shell.cancels, 1);
    EXPECT_NE(shell.searches[1].from.digits, before.from.digits);
    game.SearchAnswered(before.ticket, stale);
    EXPECT_EQ(shell.lamp.answer, LampAnswer::Searching);
    // A selection is no new position; the answer still counts.
    click(0);
    answerSearch();
    EXPECT_EQ(shell.lamp.answer, LampAnswer::Cleared);
    EXPECT_EQ(shell.searches.size(), 2u);

    // Undo goes back to a position whose line is known: no search at all.
    game.press(MouseButton::Right, 0, 0);
    game.MGameUndoClick();
    EXPECT_EQ(shell.searches.size(), 3u);  // not known: the first search was dropped
    answerSearch();
    game.MGameNextClick();
    game.MGameUndoClick();
    EXPECT_EQ(shell.searches.size(), 4u);
    EXPECT_EQ(shell.lamp.answer, LampAnswer::Cleared);
}

TEST_F(SolveFixture, LampWaitsForAutomaticPlayAndLooksOnceAtItsEnd) {
    game.MGameWatchClick(true);
    std::size_t searchesDuringPlay = 0;
    shell.onEvents = [&] { searchesDuringPlay = std::max(searchesDuringPlay, shell.searches.size()); };
    game.MGameAutoClick();
    EXPECT_EQ(searchesDuringPlay, 1u);
    if (game.state().fplaying) {
        EXPECT_EQ(shell.searches.size(), 2u);
        EXPECT_EQ(shell.lamp.answer, LampAnswer::Searching);
    } else {
        EXPECT_EQ(shell.lamp, (Lamp{true, LampAnswer::Unknown, text::LampNoGame}));
    }
}

// A search the shell cannot start (no thread, no memory): the command, the new game or the
// Open that asked for it runs to its end as if no search had been wanted, and says "unknown".
TEST_F(SolveFixture, SearchThatCannotStartChangesNothingAndAnswersUnknown) {
    const Lamp unknown{true, LampAnswer::Unknown, text::LampUnknown};
    shell.searchFails = true;

    game.MGameSolveClick();
    EXPECT_FALSE(game.searching());
    EXPECT_FALSE(shell.boardBusy);
    EXPECT_EQ(shell.status, text::SolveUnknown());
    EXPECT_EQ(game.state().CntHints, 0);

    // The lamp's search starts inside the statistics' refresh of every flow below.
    game.MGameWatchClick(true);
    EXPECT_EQ(shell.lamp, unknown);
    click(8);
    click(9);
    EXPECT_EQ(game.state().CntMoves, 1);
    const std::vector<std::string> saved = GameAccess::snapshotForSave(game);
    const std::vector<std::string> savedRows = boardRows(game.board());
    EXPECT_EQ(shell.lamp, unknown);

    GameAccess::stopPlaying(game);
    game.MGameNewClick();
    EXPECT_TRUE(game.state().fplaying);
    EXPECT_TRUE(shell.boardShown);
    EXPECT_EQ(game.state().CntMoves, 0);
    EXPECT_TRUE(shell.commands.play);  // the flow's last step
    EXPECT_EQ(shell.lamp, unknown);

    game.OpenSnapshot(saved);
    EXPECT_EQ(boardRows(game.board()), savedRows);
    EXPECT_EQ(game.state().CntMoves, 1);
    EXPECT_TRUE(game.state().fplaying);
    EXPECT_EQ(shell.lamp, unknown);
    EXPECT_TRUE(shell.searches.empty());

    // Once searches start again, the next change of position has one: 1 and 1.
    shell.searchFails = false;
    click(10);
    click(11);
    ASSERT_EQ(shell.searches.size(), 1u);
    EXPECT_EQ(shell.lamp.answer, LampAnswer::Searching);
    answerSearch();
    EXPECT_EQ(shell.lamp.answer, LampAnswer::Cleared);
}

TEST_F(SolveFixture, ReplayShowsThePastAndLeavesThePresentExactly) {
    shell.manualTime = true;  // each frame is looked at before the next
    click(8);
    click(9);  // 9 and 1 across the row's end
    game.MGameNextClick();
    click(10);
    click(11);  // 1 and 1
    click(2);   // a selection is part of the present too
    game.tick();
    const std::vector<std::string> present = boardRows(game.board());
    const GameState before = game.state();
    const std::vector<std::string> undoColumn2 = [&] {
        std::vector<std::string> rows;
        for (int r = 0; r < game.undoStore().rowCount(); ++r) rows.emplace_back(game.undoStore().text(2, r));
        return rows;
    }();
    const std::string status = shell.status;

    ASSERT_TRUE(game.MGameReplayClick());
    EXPECT_FALSE(shell.clockRunning);
    EXPECT_EQ(shell.status, "Повтор: шаг 0 из 3");
    EXPECT_EQ(boardRows(game.shownBoard())[0], "123456789");
    game.tick();  // a tick queued before the clock stopped
    ASSERT_TRUE(GameAccess::replayStep(game));
    EXPECT_EQ(shell.status, "Повтор: шаг 1 из 3");
    EXPECT_EQ(boardRows(game.shownBoard())[0], "123456780");
    EXPECT_EQ(boardRows(game.board())[0], "12a456780");
    GameAccess::endReplay(game);

    EXPECT_FALSE(game.replaying());
    EXPECT_EQ(&game.shownBoard(), &game.board());
    EXPECT_EQ(boardRows(game.board()), present);
    EXPECT_EQ(game.state().CntTimeS, before.CntTimeS);
    EXPECT_EQ(game.state().UndoCounter, before.UndoCounter);
    EXPECT_EQ(game.state().CntMoves, before.CntMoves);
    EXPECT_EQ(game.state().CntAll, before.CntAll);
    EXPECT_EQ(game.state().fSelect, 1);
    for (int r = 0; r < game.undoStore().rowCount(); ++r) EXPECT_EQ(game.undoStore().text(2, r), undoColumn2[r]);
    EXPECT_EQ(shell.status, status);
    EXPECT_TRUE(shell.clockRunning);
}

TEST_F(SolveFixture, ReplayRunsToThePresentWithAnyHistory) {
    shell.manualTime = true;  // each frame is looked at before the next
    // No move yet: one frame, the present, then the end.
    ASSERT_TRUE(game.MGameReplayClick());
    EXPECT_EQ(shell.status, "Повтор: шаг 0 из 0");
    EXPECT_FALSE(GameAccess::replayStep(game));
    EXPECT_FALSE(game.replaying());
    EXPECT_EQ(shell.status, text::StatChooseFirst);

    // After Open the history starts at the opened position.
    click(8);
    click(9);
    const std::vector<std::string> saved = GameAccess::snapshotForSave(game);
    game.OpenSnapshot(saved);
    click(10);
    click(11);
    ASSERT_TRUE(game.MGameReplayClick());
    EXPECT_EQ(shell.status, "Повтор: шаг 0 из 1");
    EXPECT_EQ(boardRows(game.shownBoard())[1], "011213141");
    ASSERT_TRUE(GameAccess::replayStep(game));
    EXPECT_EQ(boardRows(game.shownBoard())[1], "000213141");
    EXPECT_FALSE(GameAccess::replayStep(game));
    // No replay without a game.
    GameAccess::stopPlaying(game);
    EXPECT_FALSE(game.MGameReplayClick());
}

}  // namespace
}  // namespace pipkorn::test
