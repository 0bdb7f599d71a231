// The course of a game: New and its question, giving up, winning, the clock and its 100-hour question, closing.
#include <gtest/gtest.h>

#include "core/texts.h"
#include "support.h"
#include "common/game_access.h"

namespace pipkorn::test {
namespace {

using Strings = std::vector<std::string>;

// The derived name groups these tests and serves as the base for the win and clock fixtures below.
class FlowTest : public GameTest {};

TEST_F(FlowTest, NewWithoutAGameLaysOutAtOnce) {
    // The flag is turned off by hand and the top ten is opened, so that both changes checked below
    // must come from New.
    shell.commands.bigButtons = false;
    game.MGameWinnersClick();
    game.MGameNewClick();
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_EQ(s.fplaying, 1);
    // 27 is the built-in number of cells, which applies because no settings were loaded here.
    EXPECT_EQ(s.CntAll, 27);
    EXPECT_TRUE(shell.commands.bigButtons);
    EXPECT_FALSE(s.fScores) << "New closes the top ten";
    EXPECT_EQ(shell.status, text::StatChooseFirst);
    EXPECT_EQ(shell.newCaption, text::NewGiveUp);
}

TEST_F(FlowTest, NewDuringAGameAnsweredNoChangesNothing) {
    setPosition(game, 3, {"736", "42"});
    // Taking 7 and 3 puts one step on the undo stack. The next click selects the 6, so the
    // question finds a game with history, a selection and a hint mark.
    play(0, 0, 1, 0);
    click(2, 0);
    // The mark is written straight into the cell, which avoids asking for a hint and changing its
    // counter.
    GameAccess::board(game).setText(1, 1, "2h");
    s.CntTimeS = 17;
    const Position before = positionOf(game);
    shell.clearRecords();
    shell.answers = {Answer::No};

    game.MGameNewClick();
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].caption, "Внимание!");
    EXPECT_EQ(shell.boxes[0].text, "Идёт игра!\r\nВы уверены, что хотите прекратить игру?");
    EXPECT_EQ(shell.boxes[0].icon, Icon::Question);
    EXPECT_EQ(shell.boxes[0].buttons, Buttons::YesNo);
    // Only the hint mark goes; the selection, the clock and the stack stay.
    Position expected = before;
    // The snapshot was taken with the mark in place, so its row is put back to plain digits. The
    // plus is the unused third cell of a row that holds two digits.
    expected.rows[1] = "42+";
    EXPECT_EQ(positionOf(game), expected);
    EXPECT_EQ(s.fSelect, 1);
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_EQ(s.UndoCounter, 1);
    EXPECT_EQ(s.CntTimeS, 17);
    EXPECT_FALSE(shell.log.empty());
    // The question is the last thing the shell heard, so nothing was redrawn or restarted after
    // the No.
    EXPECT_EQ(shell.log.back(), "ask Внимание!");
}

TEST_F(FlowTest, GivingUpKeepsTheLastCountersOnThePanel) {
    setPosition(game, 3, {"736", "42"});
    play(0, 0, 1, 0);
    // The minutes are set by hand to show that giving up stops the clock without resetting it.
    s.CntTimeM = 4;
    shell.clearRecords();
    shell.answers = {Answer::Yes};

    game.MGameNewClick();
    EXPECT_EQ(s.fplaying, 0);
    EXPECT_EQ(s.fAuto, 0);
    EXPECT_EQ(s.UndoCounter, 0);
    EXPECT_FALSE(shell.boardShown);
    EXPECT_FALSE(shell.clockRunning);
    EXPECT_EQ(shell.status, text::StatStopped);
    EXPECT_EQ(shell.newCaption, text::NewStopped);
    EXPECT_EQ(shell.shownMoves, 1);
    // Five digits less the pair leave 6, 4 and 2. The undo stack is emptied, but the counters on
    // the panel stay for the player to read.
    EXPECT_EQ(shell.shownDig, 3);
    EXPECT_EQ(s.CntTimeM, 4);
    EXPECT_FALSE(shell.commands.undo);
    EXPECT_FALSE(shell.commands.play);
    EXPECT_FALSE(shell.commands.replay);
    // The board keeps its texts while hidden.
    EXPECT_EQ(row(0), "006");

    // The next New starts a game without asking.
    game.MGameNewClick();
    // The count is still one, from the question before giving up.
    EXPECT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(s.fplaying, 1);
}

// The name becomes part of the generated test name, so it may hold only letters, digits and
// underscores.
struct WinCase {
    const char* name;
    bool placed;
};

class WinTest : public FlowTest, public testing::WithParamInterface<WinCase> {};

TEST_P(WinTest, WinnerEntersTheTopTenAndShowsAFreshPanel) {
    // The fresh lay-out after the win takes its size from here, which is why the panel is later
    // expected to show 12.
    s.numklet = 12;
    // One pair of fives is left, so the two clicks below end the game.
    setPosition(game, 3, {"000", "550"});
    // Both counters start at 6 and the last pair adds one, which gives the score of 7 expected in
    // the table.
    s.CntMoves = s.CntScore = 6;
    s.CntTimeM = 5;
    s.CntTimeS = 9;
    // A full table of better scores leaves no place for 7.
    if (!GetParam().placed)
        for (auto& w : s.Winners) w = {"Мастер", "100", "01.01.2026"};
    // The copy is taken after the table may have been filled, so it holds what the win found in
    // both cases.
    const WinnerTable before = s.Winners;
    click(0, 1);
    // The log is cleared between the two clicks, so it begins with the one that wins.
    shell.clearRecords();
    click(1, 1);

    // The order is part of the check: the pair is tested, empty rows go, the prompt returns, and
    // only then is the win announced. The form for the name appears just when the score earns a
    // place.
    Strings expectedLog = {"status Проверяю...", "status Убираем пустые строки...", "status Выбирайте 1-ю клетку",
                           "status НЕВЕРОЯТНО !!!"};
    if (GetParam().placed) expectedLog.push_back("winner form");
    // Stop, a fresh lay-out for the panel, stop again; then the table with the won score.
    for (const char* line : {"board hidden", "clock off", "status Начнем?", "caption Начнем!", "status момент...",
                             "board shown", "caption Сдаюсь!", "status Выбирайте 1-ю клетку", "clock on",
                             "board hidden", "clock off", "status Начнем?", "caption Начнем!", "top ten open",
                             "top ten opened"})
        expectedLog.push_back(line);
    Strings log;
    for (const auto& line : shell.log)
        if (line != "beep") log.push_back(line);
    EXPECT_EQ(log, expectedLog);
    EXPECT_EQ(shell.scoreShows, 1);
    if (GetParam().placed) {
        EXPECT_EQ(s.NewPlace, 1);
        EXPECT_EQ(s.Winners[0].Name, "Тестер");
        EXPECT_EQ(s.Winners[0].Score, "7");
        EXPECT_EQ(s.Winners[0].Date, "17.12.2026");
        // The new entry pushes the table down, so the former first place is now second.
        EXPECT_EQ(s.Winners[1].Score, before[0].Score);
    } else {
        for (std::size_t n = 0; n < before.size(); ++n) EXPECT_EQ(s.Winners[n].Score, before[n].Score);
    }
    EXPECT_EQ(shell.winnerForms, GetParam().placed ? 1 : 0);
    EXPECT_EQ(s.fplaying, 0);
    // The panel shows the fresh lay-out; the clock stays at the won game's time.
    EXPECT_EQ(shell.shownAll, 12);
    // These are the numbers of the new lay-out. The won game would have shown no digits left and 7
    // moves.
    EXPECT_EQ(shell.shownDig, 12);
    EXPECT_EQ(shell.shownMoves, 0);
    EXPECT_EQ(shell.shownScore, 0);
    EXPECT_EQ(shell.beeps, 0);
    EXPECT_TRUE(s.fScores);
    EXPECT_EQ(shell.topTen.size(), 10u);
    EXPECT_EQ(shell.status, text::StatTopTen);
    // The panel covers the status line, so the caption of the stopped game is kept aside until the
    // top ten closes.
    EXPECT_EQ(s.SavedStat(), text::StatStopped);
    EXPECT_FALSE(shell.commands.play);
}

INSTANTIATE_TEST_SUITE_P(Places, WinTest, testing::Values(WinCase{"NoPlace", false}, WinCase{"Placed", true}),
                         [](const testing::TestParamInfo<WinCase>& info) { return info.param.name; });

// ---- the clock ----

class ClockTest : public FlowTest {
protected:
    // A tick does nothing without a game, so one is laid out before every clock test.
    void SetUp() override { game.InitGame(); }
    // Setting the counters directly brings a boundary within one tick.
    void at(int h, int m, int sec) {
        s.CntTimeH = h;
        s.CntTimeM = m;
        s.CntTimeS = sec;
    }
};

TEST_F(ClockTest, TicksCarryIntoMinutesAndHours) {
    struct Case {
        int h, m, s;
        const char* shown;
    };
    // 0:59:59 carries twice in one tick, from seconds to minutes and from minutes to hours.
    // 9:09:09 checks that single digits are padded to two.
    for (const Case& c : {Case{0, 0, 0, "00:00:01"}, Case{0, 0, 59, "00:01:00"}, Case{0, 59, 59, "01:00:00"},
                          Case{9, 9, 8, "09:09:09"}, Case{12, 34, 55, "12:34:56"}}) {
        at(c.h, c.m, c.s);
        game.tick();
        EXPECT_EQ(shell.time, c.shown);
    }
    EXPECT_TRUE(shell.boxes.empty());
}

TEST_F(ClockTest, HundredHoursAsksAtEveryTickUntilYes) {
    at(99, 59, 59);
    // The answers are used in order, No for the tick to 100:00:00 and Yes for the one to
    // 100:00:01.
    shell.answers = {Answer::No, Answer::Yes};
    game.tick();
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].caption, "Нифига себе!");
    EXPECT_EQ(shell.boxes[0].text, "Вы чего, упупели???\rМожет хватит контупер мучать? ;))");
    EXPECT_EQ(shell.boxes[0].icon, Icon::Error);
    EXPECT_EQ(shell.boxes[0].buttons, Buttons::YesNo);
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_EQ(shell.time, "100:00:00");

    game.tick();
    EXPECT_EQ(shell.boxes.size(), 2u);
    EXPECT_EQ(s.fplaying, 0);
    EXPECT_FALSE(shell.clockRunning);
    // The tick that stopped the game still shows its time.
    EXPECT_EQ(shell.time, "100:00:01");
    EXPECT_EQ(shell.status, text::StatStopped);
}

// An open box does not stop the clock, so ticks can arrive inside the question. The first tick
// makes it 100:00:00 and asks, and the three inner ones bring it to 100:00:03 without a box of
// their own.
TEST_F(ClockTest, NoSecondQuestionWhileOneIsOpen) {
    at(99, 59, 59);
    // Three ticks arrive while the box waits for its answer: they only count and show the time.
    shell.onAsk = [&] {
        shell.onAsk = nullptr;
        for (int k = 0; k < 3; ++k) game.tick();
        EXPECT_EQ(shell.time, "100:00:03");
    };
    shell.answers = {Answer::No};
    game.tick();
    EXPECT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(s.fplaying, 1);
    // With the box answered, the tick to 100:00:04 asks again, since the hour is still 100.
    game.tick();
    EXPECT_EQ(shell.boxes.size(), 2u);
}

// The Yes belongs to the game that was running when the box opened. By the time it arrives another
// game has been laid out, and fplaying is 1 again, so that flag alone cannot tell the two apart.
TEST_F(ClockTest, YesAfterTheGameWasReplacedLeavesTheNewGame) {
    at(99, 59, 59);
    shell.onAsk = [&] {
        shell.onAsk = nullptr;
        GameAccess::stopPlaying(game);
        game.InitGame();
    };
    shell.answers = {Answer::Yes};
    game.tick();
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_TRUE(shell.clockRunning);
}

TEST_F(ClockTest, NoQuestionPastTheHundredthHourAndNoTickWithoutAGame) {
    // The tick gives 102:00:00. The question goes with the hundredth hour and not with every time
    // beyond it.
    at(101, 59, 59);
    game.tick();
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_EQ(shell.time, "102:00:00");
    GameAccess::stopPlaying(game);
    // The seconds stay at 0, so a tick without a game neither counts nor changes the time on show.
    game.tick();
    EXPECT_EQ(s.CntTimeS, 0);
    EXPECT_EQ(shell.time, "102:00:00");
}

// ---- closing ----

TEST_F(FlowTest, CloseAsksOnlyWhileAGameRuns) {
    EXPECT_TRUE(game.FormCloseQuery());
    EXPECT_TRUE(shell.boxes.empty());
    // Closing must also work with no game to stop.
    game.FormClose();
    EXPECT_EQ(s.fplaying, 0);

    game.InitGame();
    // No refuses the close and leaves the game running, while Yes lets it go on. The two boxes
    // counted below come from these two calls, as the query without a game asked nothing.
    shell.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(game.FormCloseQuery());
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_TRUE(game.FormCloseQuery());
    ASSERT_EQ(shell.boxes.size(), 2u);
    EXPECT_EQ(shell.boxes[0].caption, "Внимание!");
    EXPECT_EQ(shell.boxes[0].text, "Идёт игра!\r\rВы действительно надумали свалить?");
    EXPECT_EQ(shell.boxes[0].icon, Icon::Question);
    game.FormClose();
    EXPECT_EQ(s.fplaying, 0);
    EXPECT_FALSE(shell.clockRunning);
}

// ---- command states and the panel ----

TEST_F(FlowTest, CommandStatesFollowStackSelectionAndGame) {
    struct Step {
        const char* what;
        std::function<void()> act;
        bool undo, play;
    };
    setPosition(game, 3, {"736", "42"});
    // The steps form one chain and must run in this order, as each builds on what the last one
    // left. Undo goes on with the removed pair, off when that step is undone, and on again when
    // digits are added. Play goes off while a cell is selected.
    const std::vector<Step> steps = {
        {"laid out", [] {}, false, true},
        {"first cell", [&] { click(0, 0); }, false, false},
        {"pair removed", [&] { click(1, 0); }, true, true},
        // Undo follows the stack alone, also with a cell selected.
        {"selected with a stack", [&] { click(2, 0); }, true, false},
        {"cancelled", [&] { rightClick(); }, true, true},
        {"undone", [&] { game.MGameUndoClick(); }, false, true},
        {"added", [&] { game.MGameNextClick(); }, true, true},
        {"stopped", [&] { GameAccess::stopPlaying(game); }, false, false},
    };
    // The label is printed with a failure, because the line number is the same for all steps.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(shell.commands.undo, step.undo) << step.what;
        EXPECT_EQ(shell.commands.play, step.play) << step.what;
    }
}

TEST_F(FlowTest, PanelShowsTheFiveCountersAfterEachCommand) {
    setPosition(game, 3, {"736", "42"});
    // A start other than zero shows that the hint counter is carried along and raised, not counted
    // afresh.
    s.CntHints = 3;
    auto panel = [&] {
        return std::vector<int>{shell.shownAll, shell.shownDig, shell.shownMoves, shell.shownScore, shell.shownHints};
    };
    // The five cells stay on the board while the digits drop from 5 to 3, with one move and one
    // point.
    play(0, 0, 1, 0);
    EXPECT_EQ(panel(), (std::vector<int>{5, 3, 1, 1, 3}));
    // The three remaining digits are appended, so cells go from 5 to 8 and digits from 3 to 6.
    // Moves and score stay, as no pair was taken.
    game.MGameNextClick();
    EXPECT_EQ(panel(), (std::vector<int>{8, 6, 1, 1, 3}));
    game.MGameHintClick();  // 6 and 4 at the end of row 0 and the start of row 1
    EXPECT_EQ(panel(), (std::vector<int>{8, 6, 1, 1, 4}));
    // Undo takes back the added digits, since the hint put no step on the stack. The hint counter
    // stays at 4: undoing does not give a used hint back.
    game.MGameUndoClick();
    EXPECT_EQ(panel(), (std::vector<int>{5, 3, 1, 1, 4}));
}

}  // namespace
}  // namespace pipkorn::test
