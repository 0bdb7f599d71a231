// "Задача дня" on the game: New's question, the day's lay-out on the puzzle's own columns and rule
// for empty rows (the player's settings untouched), the daily record, and what the status line
// says of the day and of a clear.
#include <gtest/gtest.h>

#include <functional>

#include "core/daily.h"
#include "core/rules.h"
#include "core/texts.h"
#include "memory_files.h"
#include "support.h"

namespace pipkorn::test {
namespace {

const CalendarDate kDay{2026, 12, 17};

const DailyPuzzle& dayPuzzle() {
    static const DailyPuzzle puzzle = MakeDailyPuzzle(kDay);
    return puzzle;
}

class DailyCommandTest : public testing::Test {
protected:
    DailyCommandTest() {
        shell.attach(game);
        GameAccess::setClock(game, [] { return LocalTime{kDay, 9, 30, 0}; });
        // The player's own columns and rule for empty rows, unlike the puzzle's.
        files.settings = {5, 12, 0, 0, 0, 0};
        game.LoadSettingsAndWinners();
    }
    void click(int k) { game.press(MouseButton::Left, k % game.cols(), k / game.cols()); }
    void play(const SolverMove& move) {
        if (move.add) {
            game.MGameNextClick();
        } else {
            click(move.first);
            click(move.second);
        }
    }
    std::vector<int> liveCells() const {
        std::vector<int> live;
        for (int k = 0; k < game.state().CntAll; ++k)
            if (isLiveDigit(firstChar(game.board().text(k % game.cols(), k / game.cols())))) live.push_back(k);
        return live;
    }
    std::vector<std::uint8_t> layOut() const {
        std::vector<std::uint8_t> digits;
        for (int k = 0; k < game.state().CntAll; ++k)
            digits.push_back(static_cast<std::uint8_t>(DigitOf(firstChar(game.board().text(k % game.cols(), k / game.cols())))));
        return digits;
    }
    // The player's 5 x 12 lay-out, 1 2 3 4 5 / 6 7 8 9 1 / 1 1, with the 9 and the 1 crossed out.
    void playersGameWithAPair() {
        game.MGameNewClick();
        ASSERT_EQ(game.cols(), 5);
        click(8);
        click(9);
        ASSERT_EQ(s.CntMoves, 1);
    }
    void giveUp() {
        shell.answers = {Answer::Yes};
        game.MGameNewClick();
    }
    std::string dayAsks() const {
        const DailyPuzzle& p = dayPuzzle();
        return "Задача дня 17.12.2026: лучшее решение — " + text::LineLength(p.bestPairs, p.bestAdds);
    }

    FakeShell shell;
    MemoryFiles files;
    Game game{shell, files};
    GameState& s = GameAccess::state(game);
};

TEST_F(DailyCommandTest, LaysOutTheDaysPuzzleOnItsOwnColumnsAndRuleForThatGameAlone) {
    const DailyPuzzle& p = dayPuzzle();
    ASSERT_TRUE(p.fDelete);
    ASSERT_NE(p.cols, 5);
    game.MGameDailyClick();
    EXPECT_TRUE(shell.boxes.empty());  // no game ran: no question
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_EQ(game.cols(), p.cols);
    EXPECT_EQ(layOut(), p.digits);
    EXPECT_EQ(shell.status, dayAsks());
    // The puzzle's rule is in force; the player's settings are where they were.
    EXPECT_EQ(s.params.fDelete, 1);
    ASSERT_TRUE(game.course());
    EXPECT_TRUE(game.course()->fDelete);
    EXPECT_EQ(game.playerSettings().fDelete, 0);
    EXPECT_EQ(game.playerSettings().numcols, 5);
    EXPECT_EQ(s.numcols, 5);
    EXPECT_EQ(files.settingsWrites, 0);
    // The panel shows what the game is played with.
    const Settings played{static_cast<std::uint16_t>(p.cols), static_cast<std::uint16_t>(p.digits.size()), 1, 1, 0, 0};
    EXPECT_EQ(shell.shownSettings, played);

    // The command again, for the same day: the same lay-out after New's question.
    game.MGameNextClick();
    shell.answers = {Answer::Yes};
    game.MGameDailyClick();
    EXPECT_EQ(layOut(), p.digits);

    // Once it ends, the next game is the player's own, and so is the panel.
    giveUp();
    EXPECT_EQ(s.fDelete, 0);
    EXPECT_EQ(shell.shownSettings, files.settings);
    game.MGameNewClick();
    EXPECT_EQ(game.cols(), 5);
    EXPECT_EQ(s.CntAll, 12);
    EXPECT_FALSE(game.course()->fDelete);
}

// The day's rule and automatic play's are the game's own: at every step of a daily game, of
// automatic play inside it and after it, and of automatic play in a game of the player's, the
// settings the player chose are what the state holds and what the settings dialog is given.
TEST_F(DailyCommandTest, ThePlayersSettingsStayTheirsThroughDailyAndAutomaticPlay) {
    const DailyPuzzle& p = dayPuzzle();
    const Settings player = files.settings;
    int checks = 0;
    bool daysRule = false, machinesRule = false;
    const auto check = [&] {
        ++checks;
        EXPECT_EQ(static_cast<const Settings&>(s), player);
        EXPECT_EQ(game.playerSettings(), player);
        // The moments the game's own rules are in force were reached.
        daysRule |= s.fplaying && s.params.fDelete == 1;
        machinesRule |= s.fAuto && s.params.fDeleteH == 1;
    };
    shell.onEvents = check;
    shell.onWait = check;
    shell.onWinnerForm = check;
    shell.onAsk = check;

    // The day's game: a move, a hint, automatic play from there to its end.
    game.MGameDailyClick();
    check();
    play(p.best[0]);
    game.MGameHintClick();
    check();
    const int before = checks;
    game.MGameAutoClick();
    EXPECT_GT(checks, before) << "automatic play ran in steps";
    check();
    // The day's game again, cleared by its best line: the winner's form comes while it ends.
    shell.answers = {Answer::Yes};
    game.MGameDailyClick();
    for (const SolverMove& m : p.best) play(m);
    EXPECT_EQ(shell.winnerForms, 1);
    game.ButtonCloseWinClick();
    check();
    // A game of the player's under automatic play.
    game.MGameNewClick();
    game.MGameAutoClick();
    check();
    EXPECT_TRUE(daysRule);
    EXPECT_TRUE(machinesRule);
    EXPECT_EQ(s.params.fDeleteH, 0);
    EXPECT_EQ(files.settingsWrites, 0);
}

TEST_F(DailyCommandTest, AsksNewsQuestionWhenAGameRuns) {
    playersGameWithAPair();
    shell.answers = {Answer::No};
    game.MGameDailyClick();
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].text, text::AskStopGame);
    EXPECT_EQ(shell.boxes[0].buttons, Buttons::YesNo);
    EXPECT_EQ(game.cols(), 5);
    EXPECT_EQ(s.CntMoves, 1);
    EXPECT_TRUE(files.records.empty());

    // The game stopped while the question was open: the answer is about a game that has gone.
    shell.answers = {Answer::Yes};
    shell.onAsk = [&] { GameAccess::stopPlaying(game); };
    game.MGameDailyClick();
    shell.onAsk = nullptr;
    EXPECT_EQ(s.fplaying, 0);
    ASSERT_EQ(files.records.size(), 1u);

    playersGameWithAPair();
    shell.answers = {Answer::Yes};
    game.MGameDailyClick();
    ASSERT_EQ(files.records.size(), 2u);
    EXPECT_EQ(files.records[1].outcome, GameOutcome::GivenUp);
    EXPECT_EQ(files.records[1].daily, "");
    EXPECT_EQ(game.cols(), dayPuzzle().cols);
    EXPECT_EQ(layOut(), dayPuzzle().digits);
    EXPECT_EQ(shell.status, dayAsks());
}

// A clock past the years the files can write: no puzzle of the day, and games are still
// recorded, at the last moment the file can hold (or the first, for a clock before year 1).
TEST_F(DailyCommandTest, ClockOutsideTheWrittenYearsRefusesTheDayButRecordsGames) {
    struct Case {
        LocalTime clock;
        const char* shown;
        const char* recorded;
    };
    const Case cases[] = {
        {{{10000, 1, 3}, 12, 0, 5}, "03.01.10000", "9999-12-31 23:59:59"},
        {{{0, 12, 31}, 23, 59, 0}, "31.12.0000", "0001-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        GameAccess::setClock(game, [&] { return c.clock; });
        shell.boxes.clear();
        files.records.clear();
        game.MGameDailyClick();
        ASSERT_EQ(shell.boxes.size(), 1u);
        EXPECT_EQ(shell.boxes[0].caption, text::CapSorry);
        EXPECT_EQ(shell.boxes[0].text, "Задача дня есть для дней с 01.01.0001 по 31.12.9999, а часы компьютера "
                                       "показывают " + std::string(c.shown) + ".");
        EXPECT_EQ(s.fplaying, 0);

        playersGameWithAPair();
        giveUp();
        ASSERT_EQ(files.records.size(), 1u);
        EXPECT_EQ(files.records[0].when, c.recorded);
    }
    EXPECT_EQ(RecordTimeText({{9999, 12, 31}, 23, 59, 58}), "9999-12-31 23:59:58");
    EXPECT_EQ(RecordTimeText({{1, 1, 1}, 0, 0, 1}), "0001-01-01 00:00:01");
}

TEST_F(DailyCommandTest, DailyRecordCarriesTheDayAndTheBestButNotThroughASavedFile) {
    const DailyPuzzle& p = dayPuzzle();
    game.MGameDailyClick();
    game.MGameNextClick();
    shell.chosenFile = "/day.pkn";
    game.MFileSaveClick();
    giveUp();
    ASSERT_EQ(files.records.size(), 1u);
    const GameRecord& r = files.records[0];
    EXPECT_EQ(r.daily, "2026-12-17");
    EXPECT_EQ(r.when, "2026-12-17 09:30:00");
    EXPECT_EQ(r.bestPairs, p.bestPairs);
    EXPECT_EQ(r.bestAdds, p.bestAdds);
    EXPECT_EQ(r.settings.numcols, p.cols);
    EXPECT_EQ(r.settings.numklet, static_cast<int>(p.digits.size()));
    EXPECT_EQ(r.settings.fDelete, 1);
    EXPECT_EQ(r.settings.fRandom, 1);
    EXPECT_EQ(r.adds, 1);

    // Opened again, it is a game like any other: the file does not say it was the day's.
    shell.answers = {Answer::Yes};
    game.MFileOpenClick();
    ASSERT_EQ(s.fplaying, 1);
    EXPECT_EQ(s.params.fDelete, 0);
    game.MGameNextClick();
    giveUp();
    ASSERT_EQ(files.records.size(), 2u);
    EXPECT_EQ(files.records[1].daily, "");
    EXPECT_EQ(files.records[1].bestPairs, -1);
    EXPECT_EQ(files.records[1].adds, 2);
}

TEST_F(DailyCommandTest, AClearIsToldAgainstTheBest) {
    const DailyPuzzle& p = dayPuzzle();
    ASSERT_FALSE(p.best.empty());
    struct Case {
        const char* name;
        std::function<void()> play;
        GameOutcome outcome;
        bool helped;
        int morePairs;  // than the best
        int moreAdds;
    };
    const Case cases[] = {
        {"the best line",
         [&] {
             for (const SolverMove& m : p.best) play(m);
         },
         GameOutcome::Cleared, false, 0, 0},
        {"a longer line: an Add before the last pair",
         [&] {
             for (std::size_t k = 0; k + 1 < p.best.size(); ++k) play(p.best[k]);
             game.MGameNextClick();
             play(p.best.back());
             const std::vector<int> copies = liveCells();
             ASSERT_EQ(copies.size(), 2u);
             click(copies[0]);
             click(copies[1]);
         },
         GameOutcome::Cleared, false, 1, 1},
        {"the best line after a hint",
         [&] {
             game.MGameHintClick();
             for (const SolverMove& m : p.best) play(m);
         },
         GameOutcome::Cleared, true, 0, 0},
        {"the best line shown by the machine",
         [&] {
             game.MGameSolveShowClick();
             ASSERT_TRUE(shell.searchRunning);
             shell.searchRunning = false;
             SolverResult line{SolverAnswer::Cleared, true, p.best, p.bestPairs, p.bestAdds};
             game.SearchAnswered(shell.searches.back().ticket, line);
         },
         GameOutcome::MachineCleared, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.records.clear();
        s.Winners = {};
        game.MGameDailyClick();
        c.play();
        ASSERT_EQ(s.fplaying, 0);
        ASSERT_EQ(files.records.size(), 1u);
        const GameRecord& r = files.records[0];
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.helped, c.helped);
        EXPECT_EQ(r.pairs, p.bestPairs + c.morePairs);
        EXPECT_EQ(r.adds, p.bestAdds + c.moreAdds);
        const std::string told = text::DailyCleared(r.pairs, r.adds, p.bestPairs, p.bestAdds, c.helped);
        if (c.outcome == GameOutcome::Cleared) {
            // The usual win: the top ten, whose panel puts the line back as it closes.
            EXPECT_EQ(s.Winners[0].Score, std::to_string(r.score));
            EXPECT_EQ(s.SavedStat(), told);
            game.ButtonCloseWinClick();
        }
        EXPECT_EQ(shell.status, told);
        const bool atBest = c.morePairs == 0 && c.moreAdds == 0 && !c.helped;
        EXPECT_EQ(told.find("лучше не бывает") != std::string::npos, atBest);
        EXPECT_EQ(told.find("не без помощи") != std::string::npos, c.helped);
        // The player's rule is back for the next game.
        EXPECT_EQ(s.fDelete, 0);
    }
}

TEST(DailyTexts, WhatTheDayAsksAgreesWithItsNumbers) {
    struct Case {
        int pairs;
        int adds;
        const char* told;
    };
    const Case cases[] = {
        {25, 1, "Задача дня 17.12.2026: лучшее решение — 25 пар и 1 добавление"},
        {21, 0, "Задача дня 17.12.2026: лучшее решение — 21 пара"},
        {22, 2, "Задача дня 17.12.2026: лучшее решение — 22 пары и 2 добавления"},
        {11, 5, "Задача дня 17.12.2026: лучшее решение — 11 пар и 5 добавлений"},
        {14, 12, "Задача дня 17.12.2026: лучшее решение — 14 пар и 12 добавлений"},
        {104, 21, "Задача дня 17.12.2026: лучшее решение — 104 пары и 21 добавление"},
        {111, 3, "Задача дня 17.12.2026: лучшее решение — 111 пар и 3 добавления"},
        {1, 0, "Задача дня 17.12.2026: лучшее решение — 1 пара"},
    };
    for (const Case& c : cases) EXPECT_EQ(text::DailyAsks("17.12.2026", c.pairs, c.adds), c.told);
}

TEST(DailyTexts, AClearAgainstTheBest) {
    struct Case {
        int pairs, adds, bestPairs, bestAdds;
        bool helped;
        const char* told;
    };
    const Case cases[] = {
        {27, 2, 25, 1, false, "Решено за 27 пар и 2 добавления; лучшее — 25 и 1"},
        {25, 1, 25, 1, false, "Решено за 25 пар и 1 добавление — лучше не бывает!"},
        {21, 0, 21, 0, false, "Решено за 21 пару — лучше не бывает!"},
        {23, 0, 21, 0, false, "Решено за 23 пары; лучшее — 21"},
        {24, 1, 21, 0, false, "Решено за 24 пары и 1 добавление; лучшее — 21 без добавлений"},
        {31, 5, 22, 3, false, "Решено за 31 пару и 5 добавлений; лучшее — 22 и 3"},
        {25, 1, 25, 1, true, "Решено не без помощи: 25 пар и 1 добавление; лучшее — 25 и 1"},
        {31, 3, 25, 1, true, "Решено не без помощи: 31 пара и 3 добавления; лучшее — 25 и 1"},
        {12, 0, 11, 0, true, "Решено не без помощи: 12 пар; лучшее — 11"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::DailyCleared(c.pairs, c.adds, c.bestPairs, c.bestAdds, c.helped), c.told);
}

}  // namespace
}  // namespace pipkorn::test
