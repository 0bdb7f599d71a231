// The top-ten panel: when it opens and closes, what it puts back on the status line, and the
// commands that reach the game while its animation waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/texts.h"
#include "core/timings.h"
#include "support.h"

namespace pipkorn::test {
namespace {

using Strings = std::vector<std::string>;

class TopTenTest : public GameTest {
protected:
    // Runs `command` once, in the n-th wait from now.
    void atWait(int n, std::function<void()> command) {
        shell.onWait = [this, n, command = std::move(command), seen = 0]() mutable {
            if (++seen != n) return;
            // The hook lets go of itself before the command runs.
            const std::function<void()> run = std::move(command);
            FakeShell& fake = shell;
            fake.onWait = nullptr;
            run();
        };
    }
    std::vector<int> steps(int n) const { return std::vector<int>(static_cast<std::size_t>(n), timing::TopTenStepMs); }
};

TEST_F(TopTenTest, OpensOnePlaceAStepAndPutsTheHiddenCaptionBack) {
    // Before any game the status line shows the window's first caption.
    game.MGameWinnersClick();
    EXPECT_EQ(s.SavedStat(), text::StatStart);
    game.ToolButtonScoreClick();
    EXPECT_EQ(shell.status, text::StatStart);

    game.InitGame();
    s.Winners[0].Name = "Аня";
    s.Winners[1].Name = "Боря";
    shell.clearRecords();
    game.ToolButtonScoreClick();
    EXPECT_TRUE(s.fScores);
    EXPECT_FALSE(game.scoresMoving());
    EXPECT_EQ(s.SavedStat(), text::StatChooseFirst);
    EXPECT_EQ(shell.status, text::StatTopTen);
    EXPECT_EQ(shell.topTen, (Strings{"1. Аня", "2. Боря", "3. ", "4. ", "5. ", "6. ", "7. ", "8. ", "9. ", "10. "}));
    EXPECT_EQ(shell.waits, steps(10));
    EXPECT_EQ(shell.log, (Strings{"top ten open", "top ten opened"}));

    // F3 only opens.
    game.MGameWinnersClick();
    EXPECT_EQ(shell.scoreShows, 1);
    EXPECT_EQ(shell.waits, steps(10));

    // The tool button closes what it opened, a place a step, and the game's caption comes back.
    game.ToolButtonScoreClick();
    EXPECT_FALSE(s.fScores);
    EXPECT_TRUE(shell.topTen.empty());
    EXPECT_EQ(shell.waits, steps(20));
    EXPECT_EQ(shell.status, text::StatChooseFirst);
    EXPECT_EQ(s.SavedStat(), text::StatChooseFirst);
    EXPECT_EQ(shell.scoreCloses, 1);
    EXPECT_EQ(s.fplaying, 1) << "the game under the panel is left as it was";

    // "Продолжим !" closes only an open panel.
    game.ButtonCloseWinClick();
    EXPECT_EQ(shell.scoreCloses, 1);
    EXPECT_EQ(shell.waits, steps(20));
}

// The panel's own controls, pressed while it moves, are not taken: the animation ends as begun.
TEST_F(TopTenTest, ItsOwnControlsWaitForAMovingPanel) {
    struct Case {
        const char* name;
        void (Game::*command)();
    };
    const Case cases[] = {
        {"F3", &Game::MGameWinnersClick},
        {"Продолжим !", &Game::ButtonCloseWinClick},
        {"the tool button", &Game::ToolButtonScoreClick},
    };
    game.InitGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.clearRecords();
        bool moving = false;
        atWait(3, [&] {
            moving = game.scoresMoving();
            (game.*c.command)();
        });
        game.MGameWinnersClick();
        EXPECT_TRUE(moving);
        EXPECT_TRUE(s.fScores);
        EXPECT_EQ(shell.topTen.size(), 10u);
        EXPECT_EQ(shell.waits, steps(10));

        moving = false;
        atWait(3, [&] {
            moving = game.scoresMoving();
            (game.*c.command)();
        });
        game.ButtonCloseWinClick();
        EXPECT_TRUE(moving);
        EXPECT_FALSE(s.fScores);
        EXPECT_TRUE(shell.topTen.empty());
        EXPECT_EQ(shell.waits, steps(20));
        EXPECT_EQ(shell.scoreShows, 1);
        EXPECT_EQ(shell.scoreCloses, 1);
        EXPECT_EQ(shell.status, text::StatChooseFirst);
    }
}

// A game command while the panel opens or closes finds the board back at once; the animation
// that waited draws nothing more.
TEST_F(TopTenTest, AGameCommandClosesAMovingPanelAtOnce) {
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "opening" : "closing");
        game.InitGame();
        const int all = s.CntAll;
        if (!opening) game.MGameWinnersClick();
        shell.clearRecords();
        atWait(3, [&] { game.MGameNextClick(); });
        if (opening)
            game.MGameWinnersClick();
        else
            game.ButtonCloseWinClick();
        EXPECT_FALSE(s.fScores);
        EXPECT_FALSE(game.scoresMoving());
        EXPECT_TRUE(shell.topTen.empty());
        EXPECT_EQ(shell.waits, steps(3));
        EXPECT_EQ(s.CntAll, 2 * all) << "Add did its work";
        // The caption the panel hid is back.
        EXPECT_EQ(shell.status, text::StatChooseFirst);
        EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "top ten closed"), 1);
        EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "top ten opened"), 0);
        EXPECT_EQ(s.SavedStat(), text::StatChooseFirst);
        EXPECT_TRUE(invariantsHold(game));
    }
}

// A win while the panel closes (the panel then shows the new table) ends the closing at once; the
// caption kept is still the game's, never the panel's own.
TEST_F(TopTenTest, OpeningWhileItClosesKeepsTheGamesCaption) {
    game.InitGame();
    game.MGameWinnersClick();
    shell.clearRecords();
    atWait(2, [&] { GameAccess::showScores(game); });
    game.ButtonCloseWinClick();
    EXPECT_TRUE(s.fScores);
    EXPECT_FALSE(game.scoresMoving());
    EXPECT_EQ(shell.topTen.size(), 10u);
    EXPECT_EQ(s.SavedStat(), text::StatChooseFirst);
    EXPECT_EQ(shell.status, text::StatTopTen);
    EXPECT_EQ(shell.log, (Strings{"top ten closed", "top ten open", "top ten opened"}));

    game.ButtonCloseWinClick();
    EXPECT_EQ(shell.status, text::StatChooseFirst);
}

}  // namespace
}  // namespace pipkorn::test
