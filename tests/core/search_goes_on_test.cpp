// A search that goes on: F6 again on a position whose search ended without a line, and the lamp
// after its first second, go on with the search the shell kept; a change of position drops it.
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
struct GoOnFixture : testing::Test {
    GoOnFixture() { shell.attach(game); }
    FakeShell shell;
    Game game{shell};

    void SetUp() override {
        game.ApplySettings({9, 27, 0, 0, 0, 0});
        game.InitGame();
    }
    void TearDown() override { EXPECT_EQ(shell.goOnsWithoutKept, 0) << "the game asked to go on with nothing kept"; }

    const FakeShell::Search& last() const { return shell.searches.back(); }
    // The running search ends by itself with `result`.
    void answer(const SolverResult& result) {
        ASSERT_TRUE(shell.searchRunning);
        shell.searchEnded();
        game.SearchAnswered(last().ticket, result);
    }
    static SolverResult unknown() { return SolverResult{}; }
    // What the solver answers on the last search's position, given all the time it needs.
    SolverResult solved() const {
        Solver solver(18);
        return solver.solve(last().from, {});
    }
    void click(int k) { game.press(MouseButton::Left, k % game.cols(), k / game.cols()); }
    static SearchRun run(double seconds, int threads, bool background, bool goOn) {
        return SearchRun{seconds, threads, background, goOn};
    }
};

TEST_F(GoOnFixture, F6AgainGoesOnWithTheKeptSearchOnEveryCore) {
    game.MGameSolveClick();
    ASSERT_EQ(shell.searches.size(), 1u);
    EXPECT_EQ(last().run, run(timing::SolveSeconds, 0, false, false));
    EXPECT_EQ(shell.status, text::StatSolving);
    answer(unknown());
    EXPECT_EQ(shell.status, "За 5 секунд решения не нашлось");
    ASSERT_TRUE(shell.kept.has_value());

    game.MGameSolveClick();
    ASSERT_EQ(shell.searches.size(), 2u);
    EXPECT_EQ(last().run, run(timing::SolveSeconds, 0, false, true));
    EXPECT_EQ(last().solver, shell.searches[0].solver);
    EXPECT_EQ(shell.status, "Ищу дальше…");
    EXPECT_TRUE(shell.boardBusy);
    SolverProgress tick;
    tick.seconds = 0.3;
    game.SearchProgress(last().ticket, tick);
    EXPECT_EQ(shell.status, "Ищу дальше… 0,3 с");
    answer(unknown());
    // The whole time searched on this position.
    EXPECT_EQ(shell.status, "За 10 секунд решения не нашлось");
    EXPECT_FALSE(shell.boardBusy);

    // Shift+F6 goes on the same way, and plays the line once it comes.
    game.MGameSolveShowClick();
    ASSERT_EQ(shell.searches.size(), 3u);
    EXPECT_TRUE(last().run.goOn);
    EXPECT_EQ(last().solver, shell.searches[0].solver);
    EXPECT_EQ(shell.status, "Ищу дальше…");
    EXPECT_EQ(shell.drops, 0);
    answer(solved());
    EXPECT_EQ(game.state().fplaying, 0);
    EXPECT_EQ(shell.status, text::StatAutoCleared);
    // A proven line is the last word: nothing is kept.
    EXPECT_EQ(shell.drops, 1);
    EXPECT_FALSE(shell.kept.has_value());
}

// Esc keeps the search too; the seconds it had run count in what the status says at the end.
TEST_F(GoOnFixture, EscKeepsTheSearchAndItsSeconds) {
    game.MGameSolveClick();
    SolverProgress tick;
    tick.seconds = 2.2;
    game.SearchProgress(last().ticket, tick);
    EXPECT_TRUE(game.escape());
    EXPECT_EQ(shell.status, text::StatSolveCancelled);
    EXPECT_FALSE(shell.searchRunning);
    ASSERT_TRUE(shell.kept.has_value());

    game.MGameSolveClick();
    EXPECT_TRUE(last().run.goOn);
    EXPECT_EQ(last().solver, shell.searches[0].solver);
    EXPECT_EQ(shell.status, "Ищу дальше…");
    answer(unknown());
    EXPECT_EQ(shell.status, "За 7 секунд решения не нашлось");
}

// Whatever changes the position drops the kept search at once, and F6 then starts afresh; a
// cell selected and let go is no change.
TEST_F(GoOnFixture, ChangeOfPositionDropsTheKeptSearch) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool dropped;
    };
    const Case cases[] = {
        {"a pair", [&] { click(8), click(9); }, true},
        {"Add", [&] { game.MGameNextClick(); }, true},
        {"a new game", [&] { GameAccess::stopPlaying(game), game.InitGame(); }, true},
        {"a cell selected and let go", [&] { click(0), game.press(MouseButton::Right, 0, 0); }, false},
        {"the hint", [&] { game.MGameHintClick(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameAccess::stopPlaying(game);
        game.InitGame();
        shell.clearRecords();
        shell.drops = 0;
        game.MGameSolveClick();
        answer(unknown());
        const int solver = last().solver;
        ASSERT_TRUE(shell.kept.has_value());
        c.change();
        EXPECT_EQ(shell.drops, c.dropped ? 1 : 0);
        EXPECT_EQ(shell.kept.has_value(), !c.dropped);
        game.MGameSolveClick();
        EXPECT_EQ(last().run.goOn, !c.dropped);
        EXPECT_EQ(last().solver == solver, !c.dropped);
        EXPECT_EQ(shell.status, c.dropped ? text::StatSolving : text::SearchGoesOn);
        GameAccess::stopSearch(game);
    }
}

// ---- the lamp ----

TEST_F(GoOnFixture, LampGoesOnAfterItsFirstSecondInTheBackgroundUpToTheCap) {
    game.MGameWatchClick(true);
    ASSERT_EQ(shell.searches.size(), 1u);
    EXPECT_EQ(last().run, run(timing::WatchSeconds, 1, false, false));
    shell.lamps.clear();
    answer(unknown());
    // Straight on, on one core at the lowest priority, for the rest of the cap.
    ASSERT_EQ(shell.searches.size(), 2u);
    EXPECT_EQ(last().run, run(timing::WatchCapSeconds - timing::WatchSeconds, 1, true, true));
    EXPECT_EQ(last().solver, shell.searches[0].solver);
    EXPECT_EQ(shell.lamps, (std::vector<Lamp>{{true, LampAnswer::Searching, "Ищу дальше…"}}));
    EXPECT_FALSE(shell.boardBusy);
    EXPECT_EQ(shell.status, text::StatChooseFirst);

    // The cap reached: grey, and no more searching on its own.
    answer(unknown());
    EXPECT_EQ(shell.lamp, (Lamp{true, LampAnswer::Unknown, text::LampUnknown}));
    EXPECT_EQ(shell.searches.size(), 2u);
    EXPECT_TRUE(shell.kept.has_value());

    // F6 goes on from there with every core; the lamp has had its minute on this position.
    game.MGameSolveClick();
    EXPECT_EQ(last().run, run(timing::SolveSeconds, 0, false, true));
    EXPECT_EQ(last().solver, shell.searches[0].solver);
    answer(unknown());
    EXPECT_EQ(shell.status, "За 65 секунд решения не нашлось");
    EXPECT_EQ(shell.searches.size(), 3u);
    EXPECT_EQ(shell.lamp, (Lamp{true, LampAnswer::Unknown, text::LampUnknown}));
}

// After a player's search that found nothing the lamp goes on in the background too; F6 during
// the lamp's background search takes it over.
TEST_F(GoOnFixture, PlayerAndLampHandTheSearchToEachOther) {
    game.MGameWatchClick(true);
    game.MGameSolveClick();
    ASSERT_EQ(shell.searches.size(), 2u);
    // It went on with the lamp's first moments.
    EXPECT_EQ(last().run, run(timing::SolveSeconds, 0, false, true));
    EXPECT_EQ(last().solver, shell.searches[0].solver);
    EXPECT_EQ(shell.status, "Ищу дальше…");
    EXPECT_EQ(shell.lamp, (Lamp{true, LampAnswer::Searching, "Ищу дальше…"}));
    answer(unknown());
    ASSERT_EQ(shell.searches.size(), 3u);
    EXPECT_EQ(last().run, run(timing::WatchCapSeconds - timing::SolveSeconds, 1, true, true));
    EXPECT_EQ(shell.status, "За 5 секунд решения не нашлось");

    const int cancels = shell.cancels;
    game.MGameSolveClick();
    EXPECT_EQ(shell.cancels, cancels + 1);
    ASSERT_EQ(shell.searches.size(), 4u);
    EXPECT_EQ(last().run, run(timing::SolveSeconds, 0, false, true));
    EXPECT_EQ(last().solver, shell.searches[0].solver);
    EXPECT_TRUE(game.searching());
    EXPECT_EQ(shell.status, "Ищу дальше…");
}

// An answer that comes late, from the background search, turns the lamp green or red: red only
// on a proof.
TEST_F(GoOnFixture, LateAnswerTurnsTheLampGreenOrRed) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Lamp lamp;
    };
    const Case cases[] = {
        {"a line", {"123456789", "111213141", "516171819"},
         {true, LampAnswer::Cleared, "Поле можно очистить: 25 пар и 1 добавление; меньше пар нельзя"}},
        {"a proof", {"12"}, {true, LampAnswer::Impossible, text::LampImpossible}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPosition(game, 9, c.rows);
        shell.drops = 0;
        game.MGameWatchClick(true);
        answer(unknown());
        ASSERT_TRUE(last().run.background);
        EXPECT_EQ(shell.lamp.answer, LampAnswer::Searching);
        answer(solved());
        EXPECT_EQ(shell.lamp, c.lamp);
        EXPECT_EQ(shell.drops, 1);  // the last word: nothing more to go on with
        EXPECT_TRUE(shell.boxes.empty());
        game.MGameWatchClick(false);
    }
}

// A line the background search reports is all the lamp asked: it rests, and F6 marks the line
// at once and goes on with the same search for a shorter one.
TEST_F(GoOnFixture, BackgroundSearchRestsOnceItHasALine) {
    game.MGameWatchClick(true);
    answer(unknown());
    const SolverResult r = solved();
    SolverProgress found;
    found.best = r.moves;
    const int cancels = shell.cancels;
    game.SearchProgress(last().ticket, found);
    EXPECT_EQ(shell.lamp.answer, LampAnswer::Cleared);
    EXPECT_EQ(shell.cancels, cancels + 1);
    EXPECT_FALSE(shell.searchRunning);
    ASSERT_TRUE(shell.kept.has_value());

    game.MGameSolveClick();
    EXPECT_EQ(game.state().CntHints, 1);
    EXPECT_EQ(shell.status, text::SolvedStatus(r.pairs, r.adds, false));
    EXPECT_TRUE(last().run.goOn);
    EXPECT_EQ(last().solver, shell.searches[0].solver);
}

// Any move, command or the window's close stops the background search at once; a late answer
// of it changes nothing.
TEST_F(GoOnFixture, BackgroundSearchStopsAtOnceOnAMoveACommandOrClose) {
    struct Case {
        const char* name;
        std::function<void()> command;
        bool moved;  // the position changed: nothing kept, the lamp's first second on the new one
    };
    const Case cases[] = {
        {"a pair", [&] { click(8), click(10); }, true},  // 9 and 1 across the 1 taken
        {"Add", [&] { game.MGameNextClick(); }, true},
        {"Undo", [&] { game.MGameUndoClick(); }, true},
        {"the hint", [&] { game.MGameHintClick(); }, false},
        {"the top ten", [&] { game.MGameWinnersClick(); }, false},
        {"the replay", [&] { game.MGameReplayClick(); }, false},
        {"Esc", [&] { EXPECT_TRUE(game.escape()); }, false},
        {"the lamp switched off", [&] { game.MGameWatchClick(false); }, false},
        {"the window closed", [&] { game.FormClose(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.MGameWatchClick(false);
        GameAccess::stopPlaying(game);
        game.InitGame();
        click(0), click(9);  // 1 and 1: a move to take back
        game.MGameWatchClick(true);
        answer(unknown());
        ASSERT_TRUE(last().run.background);
        const FakeShell::Search background = last();
        const int cancels = shell.cancels;
        const std::size_t searches = shell.searches.size();

        c.command();
        EXPECT_EQ(shell.cancels, cancels + 1);
        EXPECT_EQ(shell.kept.has_value(), !c.moved);
        if (c.moved && game.state().fplaying) {
            ASSERT_EQ(shell.searches.size(), searches + 1);
            EXPECT_EQ(last().run, run(timing::WatchSeconds, 1, false, false));
        } else {
            EXPECT_EQ(shell.searches.size(), searches);
            EXPECT_FALSE(shell.searchRunning);
        }
        if (!c.moved && shell.lamp.on) {
            EXPECT_EQ(shell.lamp, (Lamp{true, LampAnswer::Unknown, text::LampUnknown}));
        }
        const Lamp lamp = shell.lamp;
        game.SearchAnswered(background.ticket, solved());
        EXPECT_EQ(shell.lamp, lamp);
        if (game.replaying()) game.escape();
    }
}

// Esc on the board stops what runs; the selection goes with the lamp's unseen search, and alone
// when nothing runs. A replay, which the player watches, only ends.
TEST_F(GoOnFixture, EscOnTheBoardStopsWhatRunsAndDropsTheSelection) {
    struct Case {
        const char* name;
        std::function<void()> start;  // with a cell selected
        int cancels;
        bool selectedAfter;
    };
    const Case cases[] = {
        {"nothing runs", [] {}, 0, false},
        {"the lamp's background search",
         [&] {
             game.MGameWatchClick(true);
             answer(unknown());
             ASSERT_TRUE(last().run.background);
         },
         1, false},
        {"a replay",
         [&] {
             shell.manualTime = true;  // the replay stays on its first frame
             ASSERT_TRUE(game.MGameReplayClick());
             ASSERT_TRUE(game.replaying());
         },
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.MGameWatchClick(false);
        GameAccess::stopPlaying(game);
        game.InitGame();
        click(0), click(9);  // 1 and 1: a game to replay
        click(1);
        ASSERT_EQ(game.state().fSelect, 1);
        c.start();
        const int cancels = shell.cancels;

        game.escapeOnBoard();
        EXPECT_EQ(shell.cancels, cancels + c.cancels);
        EXPECT_FALSE(shell.searchRunning);
        EXPECT_FALSE(game.replaying());
        EXPECT_EQ(game.state().fSelect > 0, c.selectedAfter);
        if (c.cancels > 0) {
            EXPECT_TRUE(shell.kept.has_value()) << "stopped, not dropped: F6 goes on with it";
            EXPECT_EQ(shell.lamp, (Lamp{true, LampAnswer::Unknown, text::LampUnknown}));
        }
        shell.manualTime = false;
    }
}

// A search that goes on and proves the board dead says so as the first search would.
TEST_F(GoOnFixture, ProofFromASearchThatWentOnIsShown) {
    setPosition(game, 9, {"12"});
    game.MGameWatchClick(true);
    game.MGameSolveClick();
    answer(unknown());
    EXPECT_EQ(shell.lamp.answer, LampAnswer::Searching);  // the lamp's background search
    EXPECT_TRUE(shell.boxes.empty());
    game.MGameSolveClick();
    EXPECT_TRUE(last().run.goOn);
    EXPECT_EQ(shell.status, "Ищу дальше…");
    const SolverResult r = solved();
    ASSERT_EQ(r.answer, SolverAnswer::Impossible);
    answer(r);
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].caption, text::CapNoSolution);
    EXPECT_EQ(shell.boxes[0].text, text::NoSolution);
    EXPECT_EQ(shell.status, text::StatChooseFirst);
    EXPECT_EQ(shell.lamp, (Lamp{true, LampAnswer::Impossible, text::LampImpossible}));
    EXPECT_FALSE(shell.kept.has_value());
}

}  // namespace
}  // namespace pipkorn::test
