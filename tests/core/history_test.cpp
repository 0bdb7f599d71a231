// The player's history on the game's side: one record for every game that ends, whatever ends
// it, with its fields; help kept per game; a history that cannot be written told once.
#include <gtest/gtest.h>

#include <functional>

#include "core/solver.h"
#include "core/texts.h"
#include "memory_files.h"
#include "support.h"

namespace pipkorn::test {
namespace {

void expectSettings(const Settings& got, const Settings& want) {
    EXPECT_EQ(got.numcols, want.numcols);
    EXPECT_EQ(got.numklet, want.numklet);
    EXPECT_EQ(got.fRandom, want.fRandom);
    EXPECT_EQ(got.fDelete, want.fDelete);
    EXPECT_EQ(got.fDeleteH, want.fDeleteH);
    EXPECT_EQ(got.fFlash, want.fFlash);
}

class HistoryTest : public testing::Test {
protected:
    HistoryTest() {
        shell.attach(game);
        GameAccess::setClock(game, [this] { return clock; });
    }
    void click(int col, int row) { game.press(MouseButton::Left, col, row); }
    // A running game with one pair crossed out and three digits left.
    void playAPair() {
        setPosition(game, 3, {"553", "12"});
        click(0, 0);
        click(1, 0);
        ASSERT_EQ(s.CntMoves, 1);
    }
    // A board one pair from clear.
    void layOutLastPair() { setPosition(game, 3, {"55"}); }
    // The default start (1..19 in nine columns, empty rows kept), its first pair crossed out.
    void defaultStartWithAPair() {
        game.ApplySettings({9, 27, 0, 0, 0, 0});
        game.InitGame();
        click(0, 1);
        click(1, 1);
        ASSERT_EQ(s.CntMoves, 1);
    }
    // Plays the search thread: the last search asked for, solved and answered.
    void answerSearch() {
        ASSERT_TRUE(shell.searchRunning);
        const FakeShell::Search asked = shell.searches.back();
        Solver solver(18);
        const SolverResult r = solver.solve(asked.from, {});
        shell.searchRunning = false;
        game.SearchAnswered(asked.ticket, r);
    }
    void giveUpForANewGame() {
        shell.answers = {Answer::Yes};
        game.MGameNewClick();
    }

    FakeShell shell;
    MemoryFiles files;
    Game game{shell, files};
    GameState& s = GameAccess::state(game);
    LocalTime clock{{2026, 12, 17}, 21, 5, 9};
};

TEST_F(HistoryTest, EveryWayAGameEndsKeepsExactlyOneRecord) {
    struct Case {
        const char* name;
        std::function<void()> play;
        GameOutcome outcome;
        bool helped;
    };
    const Case cases[] = {
        {"cleared by the player",
         [&] {
             layOutLastPair();
             click(0, 0);
             click(1, 0);
         },
         GameOutcome::Cleared, false},
        {"cleared by automatic play",
         [&] {
             layOutLastPair();
             game.MGameAutoClick();
         },
         GameOutcome::MachineCleared, true},
        {"cleared by a shown solution",
         [&] {
             layOutLastPair();
             game.MGameSolveShowClick();
             answerSearch();
         },
         GameOutcome::MachineCleared, true},
        {"given up for a new game",
         [&] {
             playAPair();
             giveUpForANewGame();
         },
         GameOutcome::GivenUp, false},
        {"given up for an opened game",
         [&] {
             playAPair();
             files.games["/g.pkn"] = GameAccess::snapshotForSave(game);
             shell.chosenFile = "/g.pkn";
             shell.answers = {Answer::Yes};
             game.MFileOpenClick();
             ASSERT_EQ(s.fplaying, 1);
         },
         GameOutcome::GivenUp, false},
        {"given up for new settings",
         [&] {
             playAPair();
             shell.answers = {Answer::Yes};
             ASSERT_TRUE(game.SaveSettings(Settings{}));
         },
         GameOutcome::GivenUp, false},
        {"given up by closing the window",
         [&] {
             playAPair();
             game.FormClose();
         },
         GameOutcome::GivenUp, false},
        {"ended at the clock's limit",
         [&] {
             playAPair();
             s.CntTimeH = 99;
             s.CntTimeM = 59;
             s.CntTimeS = 59;
             shell.answers = {Answer::Yes};
             game.tick();
         },
         GameOutcome::TimeUp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.records.clear();
        c.play();
        ASSERT_EQ(files.records.size(), 1u);
        EXPECT_EQ(files.records[0].outcome, c.outcome);
        EXPECT_EQ(files.records[0].helped, c.helped);
        EXPECT_EQ(files.records[0].when, "2026-12-17 21:05:09");
    }
}

TEST_F(HistoryTest, NoRecordWithoutAMoveOrWithoutAnEnd) {
    // Laid out and replaced untouched: no game the player played.
    game.MGameNewClick();
    ASSERT_EQ(s.fplaying, 1);
    giveUpForANewGame();
    ASSERT_EQ(s.fplaying, 0);
    // The questions answered "Нет": the game goes on.
    playAPair();
    shell.answers = {Answer::No};
    game.MGameNewClick();
    s.CntTimeH = 99;
    s.CntTimeM = 59;
    s.CntTimeS = 59;
    shell.answers = {Answer::No};
    game.tick();
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_TRUE(files.records.empty());
    // An opened game given up before a move of its own was kept as the game that was saved.
    files.games["/g.pkn"] = GameAccess::snapshotForSave(game);
    shell.chosenFile = "/g.pkn";
    shell.answers = {Answer::Yes};
    game.MFileOpenClick();
    ASSERT_EQ(files.records.size(), 1u);
    giveUpForANewGame();
    EXPECT_EQ(files.records.size(), 1u);
}

TEST_F(HistoryTest, RecordTellsTheGameAsItWasLaidOutAndPlayed) {
    files.settings = {5, 12, 0, 1, 0, 0};
    game.LoadSettingsAndWinners();
    game.MGameNewClick();
    // 1 2 3 4 5 / 6 7 8 9 1 / 1 1: the 9 and the 1 after it make ten.
    ASSERT_EQ(rowText(game.board(), 1), "67891");
    click(3, 1);
    click(4, 1);
    game.MGameNextClick();
    for (int k = 0; k < 3; ++k) game.tick();
    game.MGameHintClick();
    ASSERT_EQ(s.CntHints, 1);
    // The settings changed meanwhile go with the next game, not this one's record.
    shell.answers = {Answer::Yes};
    ASSERT_TRUE(game.SaveSettings({7, 20, 1, 0, 1, 1}));

    ASSERT_EQ(files.records.size(), 1u);
    const GameRecord& r = files.records[0];
    EXPECT_EQ(r.when, "2026-12-17 21:05:09");
    EXPECT_EQ(r.daily, "");
    expectSettings(r.settings, {5, 12, 0, 1, 0, 0});
    EXPECT_EQ(r.outcome, GameOutcome::GivenUp);
    EXPECT_TRUE(r.helped);
    EXPECT_EQ(r.pairs, 1);
    EXPECT_EQ(r.adds, 1);
    EXPECT_EQ(r.hints, 1);
    EXPECT_EQ(r.seconds, 3);
    EXPECT_EQ(r.score, 1);
    EXPECT_EQ(r.bestPairs, -1);
    EXPECT_EQ(r.bestAdds, -1);

    // The next game counts its own hints: none, though the panel still shows the session's.
    clock.hour = 23;
    game.MGameNewClick();
    game.MGameNextClick();
    giveUpForANewGame();
    ASSERT_EQ(files.records.size(), 2u);
    EXPECT_EQ(files.records[1].when, "2026-12-17 23:05:09");
    expectSettings(files.records[1].settings, {7, 20, 1, 0, 1, 1});
    EXPECT_EQ(files.records[1].hints, 0);
    EXPECT_FALSE(files.records[1].helped);
    EXPECT_EQ(files.records[1].seconds, 0);
}

TEST_F(HistoryTest, UndoTakesItsMoveOffTheRecordButNoHelp) {
    defaultStartWithAPair();
    game.MGameNextClick();
    game.MGameNextClick();
    game.MGameUndoClick();  // an Add
    game.MGameUndoClick();  // the other Add
    game.MGameNextClick();
    giveUpForANewGame();
    ASSERT_EQ(files.records.size(), 1u);
    EXPECT_EQ(files.records[0].pairs, 1);
    EXPECT_EQ(files.records[0].adds, 1);

    // Every move taken back: still a game the player played, with nothing in its line.
    defaultStartWithAPair();
    game.MGameUndoClick();
    giveUpForANewGame();
    ASSERT_EQ(files.records.size(), 2u);
    EXPECT_EQ(files.records[1].pairs, 0);
    EXPECT_EQ(files.records[1].adds, 0);
    EXPECT_FALSE(files.records[1].helped);
}

TEST_F(HistoryTest, EachKindOfHelpMarksItsGameAsHelped) {
    struct Case {
        const char* name;
        std::function<void()> use;
        bool helped;
    };
    const Case cases[] = {
        {"none, a move taken back", [&] { game.MGameUndoClick(); }, false},
        {"a hint", [&] { game.MGameHintClick(); }, true},
        {"a hint, then undo",
         [&] {
             game.MGameHintClick();
             game.MGameUndoClick();
         },
         true},
        {"\"Решение\" marking a move",
         [&] {
             game.MGameSolveClick();
             answerSearch();
         },
         true},
        {"automatic play", [&] { game.MGameAutoClick(); }, true},
        {"a shown solution",
         [&] {
             game.MGameSolveShowClick();
             // The line "Решение" found for this same position is shown without a search.
             if (shell.searchRunning) answerSearch();
             EXPECT_EQ(s.fplaying, 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.records.clear();
        defaultStartWithAPair();
        c.use();
        if (s.fplaying) giveUpForANewGame();
        ASSERT_EQ(files.records.size(), 1u);
        EXPECT_EQ(files.records[0].helped, c.helped);
        // The next game starts without help.
        defaultStartWithAPair();
        giveUpForANewGame();
        ASSERT_EQ(files.records.size(), 2u);
        EXPECT_FALSE(files.records[1].helped);
    }
}

TEST_F(HistoryTest, OpenedGameIsRecordedAsItsCourseWasLaidOut) {
    defaultStartWithAPair();
    game.MGameNextClick();
    shell.chosenFile = "/g.pkn";
    game.MFileSaveClick();
    ASSERT_EQ(files.courses.count("/g.pkn"), 1u);
    // The player's columns since then are not the opened game's.
    game.ApplySettings({5, 12, 0, 0, 0, 0});
    shell.answers = {Answer::Yes};
    game.MFileOpenClick();
    ASSERT_EQ(files.records.size(), 1u);
    game.MGameNextClick();
    giveUpForANewGame();
    ASSERT_EQ(files.records.size(), 2u);
    const GameRecord& r = files.records[1];
    EXPECT_EQ(r.settings.numcols, 9);
    EXPECT_EQ(r.settings.numklet, 27);
    EXPECT_EQ(r.pairs, 1);
    EXPECT_EQ(r.adds, 2);  // one before the save, one after the opening
}

TEST_F(HistoryTest, AHistoryThatCannotBeWrittenIsToldOnceAfterTheCommandAndPlayGoesOn) {
    files.recordProblem = FileProblem{"Не удалось дописать историю игр", "No space left on device"};
    shell.manualTime = true;
    playAPair();
    giveUpForANewGame();
    // Not inside the command that ended the game: at the next step.
    EXPECT_TRUE(shell.errors.empty());
    EXPECT_TRUE(shell.step());
    ASSERT_EQ(shell.errors.size(), 1u);
    EXPECT_EQ(shell.errors[0], "Не удалось дописать историю игр.\nNo space left on device");

    playAPair();
    giveUpForANewGame();
    while (shell.step()) {
    }
    layOutLastPair();
    click(0, 0);
    click(1, 0);
    while (shell.step()) {
    }
    EXPECT_EQ(files.recordWrites, 3);
    EXPECT_EQ(shell.errors.size(), 1u);
    EXPECT_EQ(shell.winnerForms, 1);

    // Closing: no step comes after it, so the box comes at once.
    MemoryFiles others;
    others.recordProblem = files.recordProblem;
    FakeShell closing;
    closing.manualTime = true;
    Game closed{closing, others};
    closing.attach(closed);
    setPosition(closed, 3, {"553", "12"});
    closed.press(MouseButton::Left, 0, 0);
    closed.press(MouseButton::Left, 1, 0);
    closed.FormClose();
    EXPECT_EQ(closing.errors.size(), 1u);
}

}  // namespace
}  // namespace pipkorn::test
