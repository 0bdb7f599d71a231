// The hint: its refusal, the scan order, the marks and the counter, the blink, the removal through CheckCell.
#include <gtest/gtest.h>

#include "core/texts.h"
#include "support.h"
#include "common/game_access.h"

namespace pipkorn::test {
namespace {

using Strings = std::vector<std::string>;

class HintTest : public GameTest {};

// One board to search. Each string in rows is a row of cells, and in marked a digit followed by h
// is a marked cell. The last row must be full, because the test appends a whole row of + to marked
// instead of padding it.
struct ScanCase {
    const char* name;
    int cols;
    Strings rows;
    Strings marked;  // the board after the hint; empty when no pair is found
};

// GoogleTest wants one fixture class per suite, so the parameterised scan gets its own name beside
// HintTest.
class HintScan : public HintTest, public testing::WithParamInterface<ScanCase> {};

TEST_P(HintScan, MarksTheFirstPairOfTheScan) {
    const ScanCase& p = GetParam();
    setPosition(game, p.cols, p.rows);
    const Position before = positionOf(game);
    // Starting from 2 rather than 0 shows that a found pair adds one (3) and that a failed search
    // leaves the count alone.
    s.CntHints = 2;
    game.MGameHintClick();
    if (p.marked.empty()) {
        EXPECT_EQ(positionOf(game), before);
        EXPECT_EQ(s.fHintFound, 0);
        EXPECT_EQ(s.CntHints, 2);
        EXPECT_EQ(shell.status, text::StatNoPair);
    } else {
        Strings rows = p.marked;
        rows.push_back(std::string(p.cols, '+'));
        EXPECT_EQ(boardRows(game.board()), rows);
        EXPECT_EQ(s.fHintFound, 1);
        EXPECT_EQ(s.CntHints, 3);
        EXPECT_EQ(shell.shownHints, 3);
        EXPECT_EQ(shell.status, text::StatHint);
    }
    // The hint alone neither moves nor scores.
    EXPECT_EQ(s.CntMoves, 0);
    EXPECT_EQ(s.UndoCounter, 0);
    EXPECT_TRUE(invariantsHold(game));
}

// Each cell is tried with the next live cell in reading order, then with the next one below. In
// 552/534 the first 5 could pair either way and takes its right neighbour. In 312/034/738 the 3
// fails with 1, then passes over the 0 below and makes ten with 7. In 535/212 the 3 stands between
// the fives, so they are no pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintScan,
    testing::Values(
        ScanCase{"FirstCellsPair", 5, {"19423", "56781"}, {"1h9h423", "56781"}},
        ScanCase{"AcrossTheRowEnd", 3, {"126", "413"}, {"126h", "4h13"}},
        ScanCase{"ReadingPartnerBeforeColumnPartner", 3, {"552", "534"}, {"5h5h2", "534"}},
        ScanCase{"ColumnPartnerOverZeros", 3, {"312", "034", "738"}, {"3h12", "034", "7h38"}},
        ScanCase{"ReadingPartnerOverZeros", 4, {"3007", "1212"}, {"3h007h", "1212"}},
        ScanCase{"OnlyTheNearestLiveCellCounts", 3, {"535", "212"}, {}},
        ScanCase{"NoPairAtAll", 4, {"1213", "2124"}, {}}),
    [](const testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

TEST_F(HintTest, MarksOfAnEarlierHintAreClearedFirst) {
    setPosition(game, 4, {"1239", "46"});
    // The marks are set by hand on 1 and 9, which are not neighbours. The search finds 4 and 6 in
    // the second row, so any h left in the first row would be an old one.
    GameAccess::board(game).setText(0, 0, "1h");
    GameAccess::board(game).setText(3, 0, "9h");
    game.MGameHintClick();
    EXPECT_EQ(boardRows(game.board()), (Strings{"1239", "4h6h++", "++++"}));
}

TEST_F(HintTest, TwoHintsInARowMarkTheSamePairAndCountTwice) {
    setPosition(game, 3, {"194", "12"});
    game.MGameHintClick();
    game.MGameHintClick();
    EXPECT_EQ(boardRows(game.board()), (Strings{"1h9h4", "12+", "+++"}));
    EXPECT_EQ(s.CntHints, 2);
}

// The three boards fall short differently: two cells, six cells with only two live digits, and
// four digits.
TEST_F(HintTest, TooFewCellsOrDigitsGiveTheJokeBoxAndNothingElse) {
    for (const Strings& rows : {Strings{"19"}, Strings{"1900", "00"}, Strings{"1234"}}) {
        setPosition(game, 4, rows);
        const Position before = positionOf(game);
        // A search writes 0 or 1 here, so a 7 that survives shows the refusal came before it.
        s.fHintFound = 7;
        shell.clearRecords();
        game.MGameHintClick();
        ASSERT_EQ(shell.boxes.size(), 1u);
        EXPECT_EQ(shell.boxes[0].caption, ":))");
        EXPECT_EQ(shell.boxes[0].text, "Да ладно тебе прикалываться...!");
        EXPECT_EQ(shell.boxes[0].icon, Icon::None);
        EXPECT_EQ(shell.boxes[0].buttons, Buttons::Ok);
        EXPECT_EQ(positionOf(game), before);
        EXPECT_EQ(s.fHintFound, 7);
        EXPECT_EQ(s.CntHints, 0);
        EXPECT_TRUE(shell.statuses.empty());
        EXPECT_TRUE(shell.cursors.empty());
    }
    // Five digits are enough.
    setPosition(game, 4, {"1912", "3"});
    game.MGameHintClick();
    EXPECT_EQ(s.CntHints, 1);
}

TEST_F(HintTest, NothingWithASelectionOrWithoutAGame) {
    setPosition(game, 3, {"194", "12"});
    click(2, 0);
    game.MGameHintClick();
    EXPECT_EQ(s.CntHints, 0);
    EXPECT_EQ(row(0), "19a");
    rightClick();
    GameAccess::stopPlaying(game);
    shell.clearRecords();
    // The board still has five digits and the pair 1 and 9, so only the stopped game can hold the
    // hint back, and it does so without a box.
    game.MGameHintClick();
    EXPECT_EQ(s.CntHints, 0);
    EXPECT_TRUE(shell.boxes.empty());
}

TEST_F(HintTest, BusyCursorDuringTheSearchOnly) {
    setPosition(game, 3, {"194", "12"});
    // A shape other than the usual one shows that the hint puts back the cursor it found.
    shell.cursorShape = Cursor::AppStarting;
    game.MGameWinnersClick();
    shell.clearRecords();
    game.MGameHintClick();
    EXPECT_EQ(shell.cursors, (std::vector<Cursor>{Cursor::Busy, Cursor::AppStarting}));
    EXPECT_FALSE(s.fScores) << "the hint closes the top ten";
}

// With fDeleteH the hint crosses out its pair as a move: 194 becomes 004 and the five digits
// become three. The status lines run through the same stages as choosing two cells. Undo brings
// back 194 without marks and takes off the move, but not the hint.
TEST_F(HintTest, RemovalGoesThroughCheckCellAndUndoKeepsTheHintCount) {
    setPosition(game, 3, {"194", "12"});
    s.params.fDeleteH = 1;
    shell.clearRecords();
    game.MGameHintClick();
    EXPECT_EQ(boardRows(game.board()), (Strings{"004", "12+", "+++"}));
    EXPECT_EQ(s.CntHints, 1);
    EXPECT_EQ(s.CntMoves, 1);
    EXPECT_EQ(s.CntScore, 1);
    EXPECT_EQ(s.CntDig, 3);
    EXPECT_EQ(s.UndoCounter, 1);
    EXPECT_TRUE(shell.waits.empty()) << "no blink without fFlash";
    EXPECT_EQ(shell.statuses, (Strings{text::StatHint, text::StatChooseSecond, text::StatChecking,
                                       text::StatRemovingRows, text::StatChooseFirst}));
    game.MGameUndoClick();
    EXPECT_EQ(boardRows(game.board()), (Strings{"194", "12+", "+++"}));
    EXPECT_EQ(s.CntHints, 1);
    EXPECT_EQ(s.CntMoves, 0);
}

TEST_F(HintTest, BlinkWaitsFourTimesNinetyMsBetweenPlainAndMarked) {
    setPosition(game, 3, {"194", "12"});
    s.params.fDeleteH = 1;
    s.fFlash = 1;
    Strings seen;
    // The callback reads the row during each wait, which catches the blink's passing states; after
    // the call only 004 is left to see.
    shell.onWait = [&] { seen.push_back(row(0)); };
    game.MGameHintClick();
    EXPECT_EQ(shell.waits, (std::vector<int>{90, 90, 90, 90}));
    // Each wait shows what the one before it left.
    EXPECT_EQ(seen, (Strings{"1h9h4", "194", "1h9h4", "194"}));
    EXPECT_EQ(row(0), "004");
    EXPECT_EQ(s.CntMoves, 1);
}

// fFlash counts only together with fDeleteH; without removal the marks simply stay on the board.
TEST_F(HintTest, BlinkWithoutRemovalDoesNotHappen) {
    setPosition(game, 3, {"194", "12"});
    s.fFlash = 1;
    game.MGameHintClick();
    EXPECT_TRUE(shell.waits.empty());
    EXPECT_EQ(row(0), "1h9h4");
}

}  // namespace
}  // namespace pipkorn::test
