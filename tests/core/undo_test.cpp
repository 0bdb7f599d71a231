// Snapshots and the undo store: the line layout, the stack's counts and sticky texts, undo, saving and opening.
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "core/texts.h"
#include "support.h"
#include "common/game_access.h"

namespace pipkorn::test {
namespace {

using Strings = std::vector<std::string>;

class UndoTest : public GameTest {
protected:
    // The store's column as lines, as far as its row count reaches.
    Strings storeColumn(int col) const {
        Strings lines;
        for (int r = 0; r < game.undoStore().rowCount(); ++r) lines.emplace_back(game.undoStore().text(col, r));
        return lines;
    }
};

TEST_F(UndoTest, SnapshotLinesRunColumnByColumn) {
    setPosition(game, 2, {"73", "0"});
    s.CntScore = s.CntMoves = 4;
    s.CntTimeH = 1;
    s.CntTimeM = 2;
    s.CntTimeS = 3;
    EXPECT_EQ(GameAccess::snapshotForSave(game), (Strings{"0104", "4", "3", "2", "4", "1", "2", "3", "0", "1", "2", "3",
                                               "7", "0", "+", "3", "+", "+"}));
}

TEST_F(UndoTest, CellOfColumnCAndRowRStandsOnLine13PlusCTimesRPlusR) {
    game.InitGame();
    game.MGameHintClick();  // marks stay in a saved snapshot
    const Board& b = game.board();
    const Strings lines = GameAccess::snapshotForSave(game);
    const int cols = b.colCount();
    const int rows = b.rowCount();
    ASSERT_EQ(rows, 4);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(12 + cols * rows));
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) EXPECT_EQ(lines[12 + c * rows + r], b.text(c, r)) << c << "," << r;
    // The hint marked the 1s of (0,0) and (0,1).
    EXPECT_EQ(lines[12], "1h");  // line 13: the top-left cell
    EXPECT_EQ(lines[13], "1h");  // line 14: the cell below it
    EXPECT_EQ(lines[16], "2");   // line 17: the top cell of the second column
}

TEST_F(UndoTest, SavingLeavesGameAndStackAsTheyWere) {
    setPosition(game, 3, {"736", "42"});
    play(0, 0, 1, 0);
    const Position before = positionOf(game);
    const Strings lines = GameAccess::snapshotForSave(game);
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(positionOf(game), before);
    EXPECT_EQ(s.UndoCounter, 1);
    EXPECT_EQ(game.undoStore().colCount(), 1);
    EXPECT_TRUE(shell.commands.undo);

    // Nothing to save with a cell selected or without a game.
    click(2, 0);
    EXPECT_TRUE(GameAccess::snapshotForSave(game).empty());
    rightClick();
    GameAccess::stopPlaying(game);
    EXPECT_TRUE(GameAccess::snapshotForSave(game).empty());
}

TEST_F(UndoTest, OpenedSnapshotBecomesTheRunningGame) {
    setPosition(game, 3, {"736", "42"});
    play(0, 0, 1, 0);
    s.CntTimeM = 7;
    GameAccess::board(game).setText(1, 1, "2h");
    const Position saved = positionOf(game);
    Strings lines = GameAccess::snapshotForSave(game);
    lines.push_back("anything after the last cell is ignored");

    s.CntHints = 5;
    game.InitGame();
    game.MGameNextClick();
    shell.clearRecords();
    game.OpenSnapshot(lines);
    EXPECT_EQ(positionOf(game), saved);
    EXPECT_EQ(s.CntTimeM, 7);
    EXPECT_EQ(s.CntHints, 5);
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_EQ(s.UndoCounter, 0);
    EXPECT_EQ(game.undoStore().colCount(), 1);
    EXPECT_EQ(game.undoStore().rowCount(), static_cast<int>(lines.size()) + 2);
    EXPECT_EQ(shell.shownMoves, 1);
    EXPECT_TRUE(shell.boardShown);
    EXPECT_FALSE(shell.commands.undo);
    // The mark goes at the next ClearHint.
    game.MGameUndoClick();
    EXPECT_EQ(row(1), "42+");
}

TEST_F(UndoTest, OpenRefusesAHeadLineThatIsNoNumberBeforeTouchingTheGame) {
    setPosition(game, 3, {"736", "42"});
    play(0, 0, 1, 0);
    const Position before = positionOf(game);
    Strings lines = GameAccess::snapshotForSave(game);
    lines[4] = "x";
    try {
        game.OpenSnapshot(lines);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
    EXPECT_EQ(positionOf(game), before);
    EXPECT_EQ(s.UndoCounter, 1);
    EXPECT_EQ(s.fplaying, 1);
    // A file cut off inside its head lines fails the same way.
    lines.resize(8);
    EXPECT_THROW(game.OpenSnapshot(lines), ConvertError);
    EXPECT_EQ(positionOf(game), before);
}

TEST_F(UndoTest, UndoStepsBackThroughMovesAndAddsButNotTheClockOrHints) {
    setPosition(game, 3, {"736", "42"});
    const Position start = positionOf(game);
    play(0, 0, 1, 0);
    const Position afterMove = positionOf(game);
    game.MGameNextClick();
    s.CntHints = 9;
    s.CntTimeH = 2;
    s.CntTimeM = 3;
    s.CntTimeS = 4;
    s.fDeleteH = 1;
    s.fFlash = 1;

    game.MGameUndoClick();
    EXPECT_EQ(positionOf(game), afterMove);
    EXPECT_EQ(s.UndoCounter, 1);
    game.MGameUndoClick();
    EXPECT_EQ(positionOf(game), start);
    EXPECT_EQ(s.UndoCounter, 0);
    EXPECT_EQ(std::vector<int>({s.CntTimeH, s.CntTimeM, s.CntTimeS, s.CntHints, s.fDeleteH, s.fFlash}),
              std::vector<int>({2, 3, 4, 9, 1, 1}));
    EXPECT_FALSE(shell.commands.undo);
    EXPECT_EQ(shell.shownMoves, 0);
    // With nothing on the stack Undo does nothing.
    game.MGameUndoClick();
    EXPECT_EQ(positionOf(game), start);
}

TEST_F(UndoTest, UndoWithACellSelectedOnlyClearsMarks) {
    setPosition(game, 3, {"736", "42"});
    play(0, 0, 1, 0);
    click(2, 0);
    GameAccess::board(game).setText(0, 1, "4h");
    game.MGameWinnersClick();
    game.MGameUndoClick();
    EXPECT_EQ(s.fSelect, 1);
    EXPECT_EQ(s.UndoCounter, 1);
    EXPECT_EQ(boardRows(game.board()), (Strings{"00a", "42+", "+++"}));
    EXPECT_FALSE(s.fScores) << "Undo closes the top ten all the same";
}

TEST_F(UndoTest, StoreKeepsOldTextsAndFollowsTheStackDepth) {
    setPosition(game, 3, {"113", "322", "445", "56"});
    for (auto [c1, r1, c2, r2] : {std::array{0, 0, 1, 0}, std::array{2, 0, 0, 1}, std::array{1, 1, 2, 1},
                                  std::array{0, 2, 1, 2}, std::array{2, 2, 0, 3}})
        play(c1, r1, c2, r2);
    ASSERT_EQ(s.UndoCounter, 5);
    EXPECT_EQ(game.undoStore().colCount(), 5);
    const std::string oldTopLeft(game.undoStore().text(3, 12));
    ASSERT_EQ(oldTopLeft, "0");

    shell.answers = {Answer::Yes};
    game.MGameNewClick();  // give up: the stack is empty, its texts stay
    EXPECT_EQ(s.UndoCounter, 0);
    EXPECT_EQ(game.undoStore().colCount(), 5);
    EXPECT_EQ(game.undoStore().text(4, 0), "0104");

    // A new game of fewer rows: its first push overwrites column 0's head but not the old tail lines.
    s.numklet = 3;
    game.MGameNewClick();
    const Strings oldColumn0 = storeColumn(0);
    play(0, 0, 1, 0);  // 1 and 2 do not pair: nothing pushed
    EXPECT_EQ(s.UndoCounter, 0);
    game.MGameNextClick();
    EXPECT_EQ(s.UndoCounter, 1);
    const Strings column0 = storeColumn(0);
    const std::size_t newLines = 12 + 3 * 2;
    ASSERT_LT(newLines, oldColumn0.size());
    EXPECT_EQ(column0[2], "3");
    EXPECT_EQ(Strings(column0.begin() + newLines, column0.end()),
              Strings(oldColumn0.begin() + newLines, oldColumn0.end()));
    EXPECT_EQ(game.undoStore().colCount(), 5);
    game.MGameUndoClick();
    EXPECT_EQ(game.undoStore().colCount(), 1);
    EXPECT_EQ(game.undoStore().text(3, 12), oldTopLeft) << "texts outside the counts stay";
}

TEST_F(UndoTest, PushPastTheSixteenBitDepthIsRefusedWithoutHarm) {
    setPosition(game, 1, {"5", "5", "1"});
    for (int k = 0; k < 65535; ++k) ASSERT_TRUE(GameAccess::updateUndo(game));
    EXPECT_FALSE(GameAccess::updateUndo(game));
    EXPECT_EQ(s.UndoCounter, 65535);
    EXPECT_EQ(game.undoStore().colCount(), 65535);

    // Saving still writes the position; a move still goes ahead.
    const Strings lines = GameAccess::snapshotForSave(game);
    EXPECT_EQ(lines.size(), 12u + 4u);
    EXPECT_EQ(lines[12], "5");
    EXPECT_EQ(s.UndoCounter, 65535);
    play(0, 0, 0, 1);
    EXPECT_EQ(s.CntMoves, 1);
    EXPECT_EQ(s.UndoCounter, 65535);
    EXPECT_EQ(s.CntDig, 1);
    EXPECT_TRUE(invariantsHold(game));
}

TEST(StrToInt, ReadsWholeDecimalNumbersOnly) {
    struct Good {
        const char* text;
        int value;
    };
    for (const Good& g : {Good{"0", 0}, Good{"12", 12}, Good{"-3", -3}, Good{" 7", 7}, Good{"+4", 4},
                          Good{"2147483647", INT_MAX}, Good{"-2147483648", INT_MIN}, Good{"007", 7}})
        EXPECT_EQ(StrToInt(g.text), g.value) << g.text;
    for (const char* bad : {"", " ", "-", "1a", "7 ", "1.5", "2147483648", "-2147483649", "99999999999999999999"})
        EXPECT_THROW(StrToInt(bad), ConvertError) << bad;
}

TEST(LeaveDigits, KeepsOnlyTheDigits) {
    for (auto [in, out] : {std::pair{"7h", "7"}, std::pair{"+", "0"}, std::pair{"", "0"}, std::pair{"0", "0"},
                           std::pair{"a", "0"}, std::pair{"12", "12"}})
        EXPECT_EQ(LeaveDigits(in), out) << in;
}

}  // namespace
}  // namespace pipkorn::test
