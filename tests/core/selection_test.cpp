// The player's move: selecting cells, the pair rules, cancelling, counters, captions and beeps.
#include <gtest/gtest.h>

#include "core/texts.h"
#include "support.h"
#include "common/game_access.h"

namespace pipkorn::test {
namespace {

using Strings = std::vector<std::string>;

// Adds nothing to GameTest; it gives the plain tests and the parameterized PairRule one shared
// fixture.
class SelectionTest : public GameTest {};

// While a cell is selected its text is the CELL1st mark, not the digit, so ffirst has to hold the
// "3" until the selection ends. Coordinates go column first, then row.
TEST_F(SelectionTest, FirstClickOnADigitSelectsIt) {
    setPosition(game, 3, {"736", "42"});
    shell.clearRecords();
    click(1, 0);
    EXPECT_EQ(s.fSelect, 1);
    EXPECT_EQ(s.ffirst, "3");
    EXPECT_EQ(cell(1, 0), CELL1st);
    EXPECT_EQ(s.firstcol, 1);
    EXPECT_EQ(s.firstrow, 0);
    EXPECT_EQ(shell.status, text::StatChooseSecond);
    EXPECT_EQ(shell.beeps, 0);
    // Add, Hint and Auto wait until the selection is over; Undo follows the stack alone.
    EXPECT_FALSE(shell.commands.play);
    EXPECT_TRUE(shell.commands.replay);
    EXPECT_TRUE(invariantsHold(game));
}

TEST_F(SelectionTest, FirstClickOnCrossedOutOrEmptyCellDoesNothing) {
    setPosition(game, 3, {"706", "42"});
    shell.clearRecords();
    // One cell of each kind that can't be selected: the crossed-out 0 in row 0, the place after
    // the tail in row 1, and a cell of the spare row below. The last two read "+" in boardRows.
    for (auto [c, r] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{1, 2}}) {
        click(c, r);
        EXPECT_EQ(s.fSelect, 0);
    }
    EXPECT_EQ(shell.beeps, 0);
    EXPECT_EQ(boardRows(game.board()), (Strings{"706", "42+", "+++"}));
    EXPECT_TRUE(shell.statuses.empty());
}

TEST_F(SelectionTest, AcceptedPairIsCrossedOutAndCounted) {
    setPosition(game, 3, {"736", "42"});
    // Starting both counters at 4 shows that the pair adds one to each, not that it sets them to
    // 1.
    s.CntMoves = s.CntScore = 4;
    shell.clearRecords();
    play(0, 0, 1, 0);
    EXPECT_EQ(row(0), "006");
    EXPECT_EQ(s.fSelect, 0);
    EXPECT_EQ(s.CntMoves, 5);
    EXPECT_EQ(s.CntScore, 5);
    // 7 and 3 leave three digits of five, but CntAll stays 5: crossed-out cells still hold their
    // places in the sequence.
    EXPECT_EQ(s.CntDig, 3);
    EXPECT_EQ(s.CntAll, 5);
    EXPECT_EQ(s.UndoCounter, 1);
    EXPECT_EQ(shell.beeps, 0);
    // The first click gives the first caption, the accepted second click the other three. The
    // row-removal caption comes even though the 6 keeps its row.
    EXPECT_EQ(shell.statuses, (Strings{text::StatChooseSecond, text::StatChecking, text::StatRemovingRows,
                                       text::StatChooseFirst}));
    EXPECT_EQ(shell.shownDig, 3);
    EXPECT_EQ(shell.shownScore, 5);
    EXPECT_TRUE(shell.commands.undo);
    EXPECT_TRUE(shell.commands.play);
    EXPECT_TRUE(invariantsHold(game));
}

// One pair to try: c1, r1 is clicked first, then c2, r2, each as column and row from 0. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct PairCase {
    const char* name;
    int cols;
    Strings rows;
    int c1, r1, c2, r2;
    bool accepted;
};

class PairRule : public SelectionTest, public testing::WithParamInterface<PairCase> {};

TEST_P(PairRule, AcceptsNeighboursThatMatch) {
    const PairCase& p = GetParam();
    setPosition(game, p.cols, p.rows);
    const Position before = positionOf(game);
    shell.clearRecords();
    play(p.c1, p.r1, p.c2, p.r2);
    EXPECT_EQ(s.fSelect, 0);
    if (p.accepted) {
        // Looking for "0" at the old places needs emptied rows to stay on the board: in
        // OneColumnBoard each crossed-out cell is a whole row.
        EXPECT_EQ(cell(p.c1, p.r1), "0");
        EXPECT_EQ(cell(p.c2, p.r2), "0");
        EXPECT_EQ(s.CntDig, before.CntDig - 2);
        EXPECT_EQ(s.CntMoves, 1);
        EXPECT_EQ(shell.beeps, 0);
    } else {
        // Refused: a beep, both digits back, no counter moved, nothing pushed.
        EXPECT_EQ(positionOf(game), before);
        EXPECT_EQ(s.UndoCounter, 0);
        EXPECT_EQ(shell.beeps, 1);
        EXPECT_EQ(shell.status, text::StatChooseFirst);
    }
    EXPECT_TRUE(invariantsHold(game));
}

// Two digits match when equal or when they sum to ten, and the way between them must be clear in
// reading order or down one column. AcrossRowEndOverZeros reads 1 6 0 0 0 4, so 6 and 4 meet.
// ColumnOverZeros joins two 5s over a 0 although 1, 2, 3 and 4 lie between them in reading order.
// DiagonalNeighbours has equal 5s but neither way is open.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairRule,
    testing::Values(
        PairCase{"EqualSideBySide", 4, {"2299"}, 0, 0, 1, 0, true},
        PairCase{"ThreeSeven", 4, {"1374"}, 1, 0, 2, 0, true},
        PairCase{"FourSix", 4, {"1463"}, 1, 0, 2, 0, true},
        PairCase{"FiveFive", 4, {"1553"}, 1, 0, 2, 0, true},
        PairCase{"OneNine", 4, {"1923"}, 0, 0, 1, 0, true},
        PairCase{"TwoEight", 4, {"2813"}, 0, 0, 1, 0, true},
        PairCase{"LaterCellFirst", 4, {"2813"}, 1, 0, 0, 0, true},
        PairCase{"NoMatch", 4, {"2713"}, 0, 0, 1, 0, false},
        PairCase{"SumNotTen", 4, {"4513"}, 0, 0, 1, 0, false},
        // reading order runs on from the end of one row to the start of the next
        PairCase{"AcrossRowEnd", 3, {"126", "413"}, 2, 0, 0, 1, true},
        PairCase{"AcrossRowEndOverZeros", 3, {"160", "004"}, 1, 0, 2, 1, true},
        PairCase{"ReadingOverZeros", 5, {"30007", "12"}, 0, 0, 4, 0, true},
        PairCase{"ReadingBlockedByDigit", 5, {"30207", "12"}, 0, 0, 4, 0, false},
        // in one column zeros between do not count, whatever lies between in reading order
        PairCase{"ColumnNeighbours", 3, {"812", "234"}, 0, 0, 0, 1, true},
        PairCase{"ColumnOverZeros", 3, {"512", "034", "546"}, 0, 0, 0, 2, true},
        PairCase{"ColumnOverZerosFromBelow", 3, {"512", "034", "546"}, 0, 2, 0, 0, true},
        PairCase{"ColumnBlocked", 3, {"512", "334", "546"}, 0, 0, 0, 2, false},
        PairCase{"DifferentColumnsDigitBetween", 3, {"512", "345"}, 0, 0, 2, 1, false},
        PairCase{"DiagonalNeighbours", 3, {"512", "356"}, 0, 0, 1, 1, false},
        PairCase{"OneColumnBoard", 1, {"3", "0", "0", "7", "2", "4"}, 0, 0, 0, 3, true},
        PairCase{"OneColumnBlocked", 1, {"3", "2", "7"}, 0, 0, 0, 2, false}),
    [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

// By value alone a 7 would match itself, so the same cell has to be ruled out as its own partner.
TEST_F(SelectionTest, SecondClickOnTheSameCellCancelsWithABeep) {
    setPosition(game, 3, {"736"});
    click(0, 0);
    click(0, 0);
    EXPECT_EQ(s.fSelect, 0);
    EXPECT_EQ(row(0), "736");
    EXPECT_EQ(shell.beeps, 1);
    EXPECT_EQ(shell.status, text::StatChooseFirst);
}

TEST_F(SelectionTest, SecondClickOnCrossedOutOrPastTheTailCancels) {
    setPosition(game, 3, {"703"});
    click(0, 0);
    click(1, 0);
    EXPECT_EQ(s.fSelect, 0);
    EXPECT_EQ(shell.beeps, 1);
    click(0, 0);
    // Row 1 lies past the three cells of the sequence but still on the board, so this click
    // cancels, unlike one off the board.
    click(2, 1);
    EXPECT_EQ(s.fSelect, 0);
    EXPECT_EQ(shell.beeps, 2);
    EXPECT_EQ(row(0), "703");
    EXPECT_EQ(s.CntMoves, 0);
}

TEST_F(SelectionTest, RightClickCancelsOnlyASelection) {
    setPosition(game, 3, {"736"});
    rightClick();
    EXPECT_EQ(shell.beeps, 0);
    click(2, 0);
    rightClick();
    EXPECT_EQ(s.fSelect, 0);
    EXPECT_EQ(cell(2, 0), "6");
    EXPECT_EQ(shell.beeps, 1);
    EXPECT_EQ(shell.status, text::StatChooseFirst);
    EXPECT_TRUE(shell.commands.play);
}

// Off the board means a negative place, column 3 of a three-column board, or row 7. None of these
// clicks, nor the middle button, ends a selection already made.
TEST_F(SelectionTest, OtherButtonsAndClicksOffTheBoardDoNothing) {
    setPosition(game, 3, {"736"});
    game.press(MouseButton::Middle, 0, 0);
    click(-1, -1);
    click(3, 0);
    click(0, 7);
    EXPECT_EQ(s.fSelect, 0);
    click(0, 0);
    game.press(MouseButton::Middle, 1, 0);
    click(-1, -1);
    EXPECT_EQ(s.fSelect, 1);
    EXPECT_EQ(shell.beeps, 0);
}

TEST_F(SelectionTest, HintedCellGetsItsDigitBackWithoutTheMark) {
    setPosition(game, 3, {"736"});
    // A hint mark is an "h" after the digit in the cell's own text, so the game must strip it
    // before keeping or comparing the digit.
    GameAccess::board(game).setText(0, 0, "7h");
    GameAccess::board(game).setText(1, 0, "3h");
    click(0, 0);
    EXPECT_EQ(s.ffirst, "7");
    // The first click leaves the other mark; the second click clears every mark.
    EXPECT_EQ(cell(1, 0), "3h");
    // 7 and 6 neither match nor touch, so the pair is refused; the row must still come back as
    // bare digits.
    click(2, 0);
    EXPECT_EQ(row(0), "736");
    EXPECT_EQ(shell.beeps, 1);
}

TEST_F(SelectionTest, LastPairWinsAfterTheStatisticsAreShown) {
    setPosition(game, 3, {"055"});
    // The check runs at the moment the winner form is asked for. It would pass unseen if the form
    // never came, so the count of forms is asserted after the play.
    shell.onWinnerForm = [&] { EXPECT_EQ(shell.shownDig, 0) << "statistics refreshed before Winner"; };
    play(1, 0, 2, 0);
    ASSERT_EQ(shell.winnerForms, 1);
    EXPECT_EQ(s.fplaying, 0);
}

TEST_F(SelectionTest, AutomaticPlayKeepsTheMoveCaptionsQuiet) {
    setPosition(game, 4, {"7324"});
    s.fAuto = 1;
    shell.clearRecords();
    play(0, 0, 1, 0);
    EXPECT_TRUE(shell.statuses.empty());
    EXPECT_EQ(s.CntMoves, 1);
    // Only the cancel caption still shows: 2 and 4 do not match.
    play(2, 0, 3, 0);
    EXPECT_EQ(shell.statuses, (Strings{text::StatChooseFirst}));
}

TEST_F(SelectionTest, ClicksWithoutAGameAreIgnored) {
    setPosition(game, 3, {"736"});
    GameAccess::stopPlaying(game);
    // The digits stay on the board after the stop, so only the ended game can make this click do
    // nothing.
    click(0, 0);
    EXPECT_EQ(s.fSelect, 0);
    EXPECT_EQ(cell(0, 0), "7");
}

TEST_F(SelectionTest, StopKeepsTheSelectionUntilTheNextLayout) {
    setPosition(game, 3, {"736"});
    click(0, 0);
    GameAccess::stopPlaying(game);
    // A stopped game can still carry fSelect 1. InitGame has to clear it, or the first click of
    // the new game would be taken as the second of a pair.
    EXPECT_EQ(s.fSelect, 1);
    game.InitGame();
    EXPECT_EQ(s.fSelect, 0);
    EXPECT_TRUE(invariantsHold(game));
}

}  // namespace
}  // namespace pipkorn::test
