// Which sound the game asks for, and when: the player's moves, the hint, the wins, the cell
// limit, automatic play; nothing at all, and the old beep, while "Звук" is off.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/solver.h"
#include "core/texts.h"
#include "support.h"

namespace pipkorn::test {
namespace {

using Sounds = std::vector<Sound>;

class SoundTest : public GameTest {
protected:
    void SetUp() override { game.MGameSoundClick(true); }
    // Three pairs clear it: 1-9, 5-5, then 3-7 over the crossed-out row.
    void clearableBoard() { setPosition(game, 4, {"1955", "37"}); }
    // The log's lines from the first sound on, for the order of sounds and boxes.
    std::size_t logIndex(const std::string& line) const {
        return static_cast<std::size_t>(std::find(shell.log.begin(), shell.log.end(), line) - shell.log.begin());
    }
    static std::string soundLine(Sound sound) { return "sound " + std::to_string(static_cast<int>(sound)); }
};

TEST_F(SoundTest, ThePlayersCommandsEachSoundOnceAndTheRefusedPairNoLongerBeeps) {
    clearableBoard();
    shell.clearRecords();

    play(0, 0, 2, 0);  // 1 and 5: refused
    EXPECT_EQ(shell.sounds, (Sounds{Sound::Refused}));
    click(1, 0);
    rightClick();  // a selection cancelled sounds as a refusal
    click(1, 0);
    click(1, 0);   // and so does a second click on the same cell
    EXPECT_EQ(shell.sounds, (Sounds{Sound::Refused, Sound::Refused, Sound::Refused}));
    EXPECT_EQ(shell.beeps, 0);

    shell.clearRecords();
    game.MGameHintClick();  // marks 1-9
    play(0, 0, 1, 0);
    game.MGameNextClick();
    game.MGameUndoClick();
    EXPECT_EQ(shell.sounds, (Sounds{Sound::Hint, Sound::Pair, Sound::Add, Sound::Undo}));
    EXPECT_EQ(s.CntHints, 1);
    EXPECT_EQ(s.CntMoves, 1);

    // A command refused asks for nothing: Undo, Add and the hint with a cell selected.
    shell.clearRecords();
    click(2, 0);
    game.MGameUndoClick();
    game.MGameNextClick();
    game.MGameHintClick();
    EXPECT_TRUE(shell.sounds.empty());
    EXPECT_EQ(s.CntMoves, 1);
}

TEST_F(SoundTest, TheWinningPairSoundsTheFanfareAloneBeforeTheWinnersForm) {
    clearableBoard();
    play(0, 0, 1, 0);
    play(2, 0, 3, 0);
    shell.clearRecords();
    play(0, 1, 1, 1);
    EXPECT_EQ(shell.sounds, (Sounds{Sound::PlayerWin}));
    ASSERT_EQ(shell.winnerForms, 1);
    EXPECT_LT(logIndex(soundLine(Sound::PlayerWin)), logIndex("winner form"));
}

TEST_F(SoundTest, AHintThatTakesItsPairAwaySoundsTheHintThenThePair) {
    clearableBoard();
    s.params.fDeleteH = 1;
    shell.clearRecords();
    game.MGameHintClick();
    EXPECT_EQ(s.CntMoves, 1);
    EXPECT_EQ(shell.sounds, (Sounds{Sound::Hint, Sound::Pair}));
}

TEST_F(SoundTest, AddAtTheCellLimitSoundsTheLimitBeforeItsBox) {
    setPosition(game, 20, noPairRows(600));
    shell.clearRecords();
    game.MGameNextClick();
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].caption, text::CapSorry);
    EXPECT_EQ(shell.sounds, (Sounds{Sound::Limit}));
    EXPECT_LT(logIndex(soundLine(Sound::Limit)), logIndex("ask " + std::string(text::CapSorry)));
}

TEST_F(SoundTest, AutomaticPlayWithoutFlashingIsQuietUntilItsWinWithFlashingOneSoundAMove) {
    struct Case {
        int fFlash;
        Sounds expected;
    };
    // The board takes three pairs; the last one is the machine's win.
    const Case cases[] = {
        {0, {Sound::MachineWin}},
        {1, {Sound::Pair, Sound::Pair, Sound::MachineWin}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fFlash);
        clearableBoard();
        s.fFlash = c.fFlash;
        shell.clearRecords();
        game.MGameAutoClick();
        EXPECT_EQ(s.fplaying, 0);
        EXPECT_EQ(shell.sounds, c.expected);
        EXPECT_EQ(shell.beeps, 0);
    }

    // Play that gives up ends with the old beep; the Add on the way sounds only with flashing.
    for (const int flash : {0, 1}) {
        SCOPED_TRACE(flash);
        setPosition(game, 20, noPairRows(300));
        s.fFlash = flash;
        shell.clearRecords();
        game.MGameAutoClick();
        EXPECT_EQ(s.fplaying, 1);
        EXPECT_EQ(shell.sounds, flash ? Sounds{Sound::Add} : Sounds{});
        EXPECT_EQ(shell.beeps, 1);
    }
}

TEST_F(SoundTest, TheSolutionsMarkSoundsAsAHintEachTimeItCountsAsOne) {
    game.ApplySettings({9, 27, 0, 0, 0, 0});
    game.InitGame();
    shell.clearRecords();
    game.MGameSolveClick();
    ASSERT_EQ(shell.searches.size(), 1u);
    const FakeShell::Search asked = shell.searches.back();
    shell.searchRunning = false;
    game.SearchAnswered(asked.ticket, Solver(18).solve(asked.from, {}));
    ASSERT_EQ(s.CntHints, 1);
    EXPECT_EQ(shell.sounds, (Sounds{Sound::Hint}));
    game.MGameSolveClick();  // the same move again, one more hint
    EXPECT_EQ(s.CntHints, 2);
    EXPECT_EQ(shell.sounds, (Sounds{Sound::Hint, Sound::Hint}));
}

TEST_F(SoundTest, SoundOffAsksForNothingAndBeepsAsBefore) {
    game.MGameSoundClick(false);
    EXPECT_FALSE(game.preferences().sound);
    clearableBoard();
    shell.clearRecords();
    play(0, 0, 2, 0);
    EXPECT_EQ(shell.beeps, 1);
    game.MGameHintClick();
    play(0, 0, 1, 0);
    game.MGameNextClick();
    game.MGameUndoClick();
    EXPECT_EQ(s.CntHints, 1);
    EXPECT_EQ(s.CntMoves, 1);
    play(2, 0, 3, 0);
    play(0, 1, 1, 1);
    EXPECT_EQ(shell.winnerForms, 1);
    clearableBoard();
    game.MGameAutoClick();
    setPosition(game, 20, noPairRows(600));
    game.MGameNextClick();
    EXPECT_EQ(shell.boxes.size(), 1u);
    EXPECT_TRUE(shell.sounds.empty());
    EXPECT_EQ(shell.beeps, 2);  // the refused pair and the end of automatic play
}

}  // namespace
}  // namespace pipkorn::test
