// Automatic play and what may happen while it, or the hint's blink, hands control to the window's events.
#include <gtest/gtest.h>

#include "core/texts.h"
#include "support.h"

namespace pipkorn::test {
namespace {

using Strings = std::vector<std::string>;


class AutoTest : public GameTest {
protected:
    // Three pairs clear it: 1-9, 5-5, then 3-7 over the crossed-out row.
    void clearableBoard() { setPosition(game, 4, {"1955", "37"}); }
    void inject(std::function<void()> f) { shell.injected.push_back(std::move(f)); }
    void idlePass() {
        inject([] {});
    }
};

TEST_F(AutoTest, ClearsTheBoardQuietlyWithoutTheTopTen) {
    clearableBoard();
    s.CntHints = 4;
    shell.clearRecords();
    game.MGameAutoClick();

    EXPECT_EQ(shell.statuses, (Strings{text::StatAuto, text::StatAutoWon, text::StatStopped, text::StatAutoCleared}));
    EXPECT_EQ(shell.windowRepaints, 1);
    EXPECT_EQ(s.fplaying, 0);
    EXPECT_EQ(s.fAuto, 0);
    EXPECT_FALSE(shell.boardShown);
    EXPECT_EQ(shell.newCaption, text::NewStopped);
    EXPECT_EQ(shell.scoreShows, 0);
    EXPECT_EQ(s.Winners[0].Score, EmptyScore);
    EXPECT_EQ(shell.winnerForms, 0);
    EXPECT_EQ(s.CntHints, 7);
    EXPECT_EQ(s.CntMoves, 3);
    EXPECT_EQ(shell.beeps, 1);
    EXPECT_EQ(shell.cursors, (std::vector<Cursor>{Cursor::AppStarting, Cursor::Default}));
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_TRUE(shell.waits.empty());

    // Hidden while it plays; all but the two big buttons come back.
    ASSERT_FALSE(shell.commandChanges.empty());
    EXPECT_TRUE(shell.commandChanges.front().machinePlaying);
    EXPECT_FALSE(shell.commandChanges.front().bigButtons);
    EXPECT_FALSE(shell.commands.machinePlaying);
    EXPECT_FALSE(shell.commands.bigButtons);
}

TEST_F(AutoTest, StuckAtTheLimitGivesTheGameBackWithoutAddsBox) {
    setPosition(game, 20, noPairRows(300));
    const Position start = positionOf(game);
    shell.clearRecords();
    game.MGameAutoClick();

    // Pass 1 finds nothing and adds (600 cells); pass 2 finds nothing and 1200 > 1000 ends it.
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_EQ(s.CntAll, 600);
    EXPECT_EQ(s.UndoCounter, 1);
    EXPECT_EQ(shell.boardRepaints, 2);
    EXPECT_EQ(shell.eventPasses, 2);
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_EQ(shell.status, text::StatAutoGaveUp);
    EXPECT_EQ(shell.newCaption, text::NewGiveUp);
    EXPECT_FALSE(shell.commands.machinePlaying);
    EXPECT_TRUE(shell.commands.bigButtons);
    EXPECT_EQ(shell.beeps, 1);
    EXPECT_TRUE(invariantsHold(game));
    game.MGameUndoClick();
    EXPECT_EQ(positionOf(game), start);
}

TEST_F(AutoTest, WholeDefaultGameCountsEveryStepOnTheStack) {
    game.InitGame();
    const Position start = positionOf(game);
    game.MGameAutoClick();
    // The default game is never cleared: play stops at the limit and gives the game back.
    ASSERT_EQ(s.fplaying, 1);
    EXPECT_EQ(shell.status, text::StatAutoGaveUp);
    // Every pass but the last ended in an Add; each Add and each pair is one Undo.
    EXPECT_EQ(s.UndoCounter, s.CntMoves + shell.boardRepaints - 1);
    EXPECT_LE(s.CntAll, maxklet);
    EXPECT_GT(s.CntAll + s.CntDig, maxklet);
    EXPECT_TRUE(invariantsHold(game));
    while (s.UndoCounter > 0) game.MGameUndoClick();
    EXPECT_EQ(positionOf(game), start);
}

TEST_F(AutoTest, EndsWhenPlayComesBackToAPositionItHadBefore) {
    // With empty rows taken out, 1..8 in two columns shrinks by each Add's pairs as fast as it
    // grows: without a check automatic play would go round for ever.
    game.ApplySettings({2, 8, 0, 1, 0, 0});
    game.InitGame();
    shell.onEvents = [&] {
        if (shell.eventPasses > 10000) {
            ADD_FAILURE() << "automatic play does not end";
            GameAccess::stopPlaying(game);
        }
    };
    game.MGameAutoClick();
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_EQ(shell.status, text::StatAutoGaveUp);
    EXPECT_EQ(shell.newCaption, text::NewGiveUp);
    EXPECT_LE(s.CntAll + s.CntDig, maxklet);
    EXPECT_TRUE(invariantsHold(game));
}

// Automatic play crosses out the pairs it hints while it runs, whatever the player chose, and
// leaves the player's choice in force when it ends; the choice itself is never written.
TEST_F(AutoTest, PutsBackTheRemoveSettingItFound) {
    for (int before : {0, 1}) {
        Settings chosen;
        chosen.fDeleteH = before;
        game.ApplySettings(chosen);
        setPosition(game, 20, noPairRows(501));
        bool forced = false;
        inject([&] { forced = s.params.fDeleteH == 1 && s.fAuto == 1 && s.fDeleteH == before; });
        game.MGameAutoClick();
        EXPECT_TRUE(forced);
        EXPECT_EQ(s.params.fDeleteH, before);
        EXPECT_EQ(s.fDeleteH, before);
        EXPECT_EQ(s.fAuto, 0);
    }
}

TEST_F(AutoTest, FlashingCostsFourWaitsPerPair) {
    clearableBoard();
    s.fFlash = 1;
    game.MGameAutoClick();
    EXPECT_EQ(shell.waits, std::vector<int>(12, 90));
    EXPECT_EQ(shell.status, text::StatAutoCleared);
}

TEST_F(AutoTest, NotStartedWithASelectionOrWithoutAGame) {
    clearableBoard();
    click(0, 0);
    game.MGameAutoClick();
    EXPECT_EQ(s.CntMoves, 0);
    EXPECT_EQ(s.fSelect, 1);
    rightClick();
    GameAccess::stopPlaying(game);
    shell.clearRecords();
    game.MGameAutoClick();
    EXPECT_TRUE(shell.statuses.empty());
    EXPECT_TRUE(shell.commandChanges.empty());
}

// ---- commands that arrive while automatic play hands control to the window ----

TEST_F(AutoTest, StopAnsweredYesEndsItAtOnceAndLeavesTheStoppedGame) {
    game.InitGame();
    idlePass();
    inject([&] {
        shell.answers = {Answer::Yes};
        game.MGameNewClick();
    });
    game.MGameAutoClick();
    EXPECT_EQ(s.fplaying, 0);
    EXPECT_EQ(s.fAuto, 0);
    EXPECT_EQ(s.params.fDeleteH, 0);
    EXPECT_EQ(shell.status, text::StatStopped);
    EXPECT_EQ(shell.newCaption, text::NewStopped);
    EXPECT_FALSE(shell.commands.machinePlaying);
    EXPECT_TRUE(shell.commands.bigButtons);
    EXPECT_EQ(shell.eventPasses, 2) << "no pass after the stop";
    // The button now starts a new game at once.
    game.MGameNewClick();
    EXPECT_EQ(s.fplaying, 1);
}

TEST_F(AutoTest, StopAnsweredNoKeepsPlayingWithTheBigButtonsShown) {
    clearableBoard();
    inject([&] {
        shell.answers = {Answer::No};
        game.MGameNewClick();
    });
    game.MGameAutoClick();
    EXPECT_EQ(s.CntMoves, 3);
    EXPECT_EQ(shell.status, text::StatAutoCleared);
    EXPECT_TRUE(shell.commands.bigButtons);
}

TEST_F(AutoTest, BoardClicksAreIgnoredWhileItRunsOrBlinks) {
    clearableBoard();
    s.fFlash = 1;
    // One click at the first event pass, then one in each of the twelve blink waits.
    for (int k = 0; k < 13; ++k) inject([&] {
        click(3, 0);
        click(0, 1);
        EXPECT_EQ(s.fSelect, 0);
    });
    game.MGameAutoClick();
    EXPECT_TRUE(shell.injected.empty());
    EXPECT_EQ(s.CntMoves, 3);
    EXPECT_EQ(shell.status, text::StatAutoCleared);
}

TEST_F(AutoTest, EndsWhenAHintRunRefusesInsteadOfLoopingForever) {
    setPosition(game, 20, noPairRows(40));
    // A selection that got past the board's guard: the hint refuses and the player is done.
    inject([&] { GameAccess::checkCell(game, 0, 0); });
    game.MGameAutoClick();
    EXPECT_EQ(s.fAuto, 0);
    EXPECT_EQ(s.fSelect, 1);
    EXPECT_EQ(shell.eventPasses, 1);
    EXPECT_EQ(shell.status, text::StatAutoGaveUp);
    EXPECT_TRUE(invariantsHold(game));
}

TEST_F(AutoTest, UndoAndAddPressedMeanwhileLeaveAConsistentGame) {
    game.InitGame();
    idlePass();
    inject([&] {
        shell.answers = {Answer::No};
        game.MGameNewClick();
    });
    // Each pass the player takes back the Add that ended the last pass and presses Add again
    // (six passes: the game reaches the limit after ten).
    int undos = 0;
    for (int k = 0; k < 6; ++k) {
        inject([&] {
            const int before = s.UndoCounter;
            game.MGameUndoClick();
            undos += s.UndoCounter == before - 1;
            EXPECT_TRUE(invariantsHold(game));
            game.MGameNextClick();
            EXPECT_TRUE(invariantsHold(game));
        });
    }
    game.MGameAutoClick();
    EXPECT_TRUE(shell.injected.empty()) << shell.injected.size() << " commands never ran";
    EXPECT_EQ(undos, 6);
    EXPECT_EQ(s.fAuto, 0);
    // The default game still ends at the limit, given back to the player.
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_EQ(shell.status, text::StatAutoGaveUp);
    EXPECT_GT(s.CntAll + s.CntDig, maxklet);
    EXPECT_TRUE(invariantsHold(game));
}

TEST_F(AutoTest, NotStartedFromInsideAHintBlink) {
    setPosition(game, 3, {"194", "12"});
    s.params.fDeleteH = 1;
    s.fFlash = 1;
    inject([&] { game.MGameAutoClick(); });
    game.MGameHintClick();
    EXPECT_EQ(s.fAuto, 0);
    EXPECT_EQ(s.CntMoves, 1);
    EXPECT_EQ(s.CntHints, 1);
    EXPECT_EQ(shell.windowRepaints, 0);
}

// ---- the player's own hint while it blinks ----

class BlinkTest : public AutoTest {
protected:
    void SetUp() override {
        setPosition(game, 3, {"194", "12"});
        s.params.fDeleteH = 1;
        s.fFlash = 1;
    }
};

TEST_F(BlinkTest, HintPressedAgainIsIgnored) {
    inject([&] { game.MGameHintClick(); });
    game.MGameHintClick();
    EXPECT_EQ(s.CntHints, 1);
    EXPECT_EQ(s.CntMoves, 1);
    EXPECT_EQ(shell.waits.size(), 4u);
    EXPECT_EQ(row(0), "004");
}

TEST_F(BlinkTest, ClicksAreIgnored) {
    inject([&] { click(2, 0); });
    idlePass();
    inject([&] { click(0, 0); });
    game.MGameHintClick();
    EXPECT_EQ(s.fSelect, 0);
    EXPECT_EQ(row(0), "004");
    EXPECT_EQ(s.CntMoves, 1);
}

TEST_F(BlinkTest, UndoOrAddMeanwhileCancelsTheRemoval) {
    game.MGameNextClick();
    ASSERT_EQ(s.UndoCounter, 1);
    for (auto command : {&Game::MGameUndoClick, &Game::MGameNextClick}) {
        const int moves = s.CntMoves;
        inject([&, command] { (game.*command)(); });
        game.MGameHintClick();
        EXPECT_EQ(s.CntMoves, moves);
        EXPECT_EQ(s.fSelect, 0);
        EXPECT_TRUE(invariantsHold(game));
    }
}

TEST_F(BlinkTest, GivingUpMeanwhileLeavesTheStoppedGameAlone) {
    inject([&] {
        shell.answers = {Answer::Yes};
        game.MGameNewClick();
    });
    game.MGameHintClick();
    EXPECT_EQ(s.fplaying, 0);
    EXPECT_EQ(s.CntMoves, 0);
    EXPECT_EQ(s.fSelect, 0);
    EXPECT_EQ(shell.status, text::StatStopped);
}

}  // namespace
}  // namespace pipkorn::test
