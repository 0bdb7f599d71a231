// Commands that reach the game while one of its own calls into the window lets events through:
// the command that waited must not act on a game that was stopped, replaced or changed meanwhile.
#include <gtest/gtest.h>

#include "core/texts.h"
#include "core/timings.h"
#include "support.h"

namespace pipkorn::test {
namespace {

using Strings = std::vector<std::string>;

class ReentryTest : public GameTest {
protected:
    // The top-ten panel is shown; the next command that hides it runs `meanwhile` in its animation.
    void panelShownThen(std::function<void()> meanwhile) {
        game.MGameWinnersClick();
        ASSERT_TRUE(s.fScores);
        shell.waits.clear();
        shell.onHideScores = std::move(meanwhile);
    }
    // A small position saved, then a fresh game in its place: opening gives the position back.
    Position saveThenLayOut(Strings& lines) {
        setPosition(game, 3, {"736", "42"});
        lines = GameAccess::snapshotForSave(game);
        const Position saved = positionOf(game);
        game.InitGame();
        return saved;
    }
    void giveUp() {
        shell.answers = {Answer::Yes};
        game.MGameNewClick();
    }
};

TEST_F(ReentryTest, HintThatHidesThePanelLeavesAGameStoppedMeanwhile) {
    game.InitGame();
    s.params.fDeleteH = 1;
    for (const int flash : {0, 1}) {
        SCOPED_TRACE(flash);
        game.InitGame();
        s.fFlash = flash;
        const int hints = s.CntHints;
        panelShownThen([&] { giveUp(); });
        game.MGameHintClick();
        EXPECT_EQ(s.fplaying, 0);
        EXPECT_EQ(s.CntMoves, 0);
        EXPECT_EQ(s.CntHints, hints);
        // The panel's closing waited, the hint never blinked.
        EXPECT_EQ(shell.waits, std::vector<int>(shell.waits.size(), timing::TopTenStepMs));
        EXPECT_EQ(shell.status, text::StatStopped);
        EXPECT_EQ(shell.cursorShape, Cursor::Default);
        EXPECT_FALSE(game.busy());
    }
}

TEST_F(ReentryTest, HintThatHidesThePanelLeavesAGameOpenedMeanwhile) {
    Strings lines;
    const Position opened = saveThenLayOut(lines);
    s.params.fDeleteH = 1;
    panelShownThen([&] { game.OpenSnapshot(lines); });
    game.MGameHintClick();
    EXPECT_EQ(positionOf(game), opened);
    EXPECT_EQ(s.CntHints, 0);
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_TRUE(invariantsHold(game));
}

// Automatic play meets a command at its first event pass, or while its next hint hides the
// top-ten panel shown at that pass: a game opened is left as the file had it, one stopped stays
// stopped, and automatic play ends without another pass.
TEST_F(ReentryTest, AutoPlayEndsOnAGameOpenedOrStoppedMeanwhile) {
    enum class At { EventPass, PanelHiding };
    enum class Then { Opened, Stopped };
    Strings lines;
    struct Case {
        const char* name;
        At at;
        std::function<void()> command;
        Then then;
        int deleteH;  // the remove-hints setting afterwards
    };
    const auto open = [&] { game.OpenSnapshot(lines); };
    const auto newSettings = [&] {
        GameAccess::stopPlaying(game);
        game.ApplySettings({9, 27, 0, 0, 1, 0});
    };
    const auto closeWindow = [&] {
        shell.answers = {Answer::Yes};
        if (game.FormCloseQuery()) game.FormClose();
    };
    const Case cases[] = {
        {"a game opened", At::EventPass, open, Then::Opened, 0},
        {"a game opened while the hint hides the panel", At::PanelHiding, open, Then::Opened, 0},
        // Settings saved meanwhile win over the one automatic play put back at its end.
        {"settings saved", At::EventPass, newSettings, Then::Stopped, 1},
        {"settings saved while the hint hides the panel", At::PanelHiding, newSettings, Then::Stopped, 1},
        {"the window closed", At::EventPass, closeWindow, Then::Stopped, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Position opened = saveThenLayOut(lines);
        shell.clearRecords();
        shell.onEvents = [&] {
            if (shell.eventPasses != 1) return;
            if (c.at == At::EventPass)
                c.command();
            else
                panelShownThen(c.command);
        };
        game.MGameAutoClick();
        shell.onEvents = nullptr;
        if (c.at == At::PanelHiding) {
            EXPECT_EQ(shell.scoreCloses, 1) << "the first hint hid the panel";
        }
        EXPECT_EQ(shell.eventPasses, 1);
        EXPECT_EQ(s.fAuto, 0);
        EXPECT_EQ(s.params.fDeleteH, c.deleteH);
        EXPECT_EQ(s.CntHints, 0);
        EXPECT_FALSE(shell.commands.machinePlaying);
        EXPECT_TRUE(shell.commands.bigButtons);
        if (c.then == Then::Opened) {
            EXPECT_EQ(positionOf(game), opened);
            EXPECT_EQ(s.fplaying, 1);
            EXPECT_EQ(s.UndoCounter, 0);
            EXPECT_EQ(shell.newCaption, text::NewGiveUp);
        } else {
            EXPECT_EQ(s.fplaying, 0);
            EXPECT_EQ(s.CntMoves, 0);
        }
        EXPECT_TRUE(invariantsHold(game));
        game.ApplySettings(Settings{});
    }
}

// Add, Undo and New hide the panel first; a game stopped or replaced meanwhile is not theirs.
TEST_F(ReentryTest, CommandsThatHideThePanelLeaveAGameReplacedMeanwhile) {
    for (auto command : {&Game::MGameNextClick, &Game::MGameUndoClick, &Game::MGameNewClick}) {
        game.InitGame();
        game.MGameNextClick();  // something to undo
        ASSERT_EQ(s.UndoCounter, 1);
        // Given up meanwhile and a fresh game laid out: one command does not end both.
        panelShownThen([&] {
            giveUp();
            game.MGameNewClick();
            shell.answers = {Answer::Yes};  // would stop the fresh game if New still asked
        });
        (game.*command)();
        EXPECT_EQ(s.fplaying, 1);
        EXPECT_EQ(s.CntAll, 27);
        EXPECT_EQ(s.UndoCounter, 0);
        EXPECT_TRUE(invariantsHold(game));
        shell.answers.clear();
    }
}

}  // namespace
}  // namespace pipkorn::test
