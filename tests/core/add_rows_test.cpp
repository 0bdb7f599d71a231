// Add (copying the live digits to the tail, with the 1000-cell limit) and empty-row removal.
#include <gtest/gtest.h>

#include <optional>

#include "core/texts.h"
#include "support.h"
#include "common/game_access.h"

namespace pipkorn::test {
namespace {

using Strings = std::vector<std::string>;

class AddTest : public GameTest {};

TEST_F(AddTest, DefaultLayoutDoublesItsDigits) {
    game.InitGame();
    const Strings first = boardRows(game.board());
    game.MGameNextClick();
    EXPECT_EQ(s.CntAll, 54);
    EXPECT_EQ(s.CntDig, 54);
    EXPECT_EQ(boardRows(game.board()),
              (Strings{first[0], first[1], first[2], first[0], first[1], first[2], "+++++++++"}));
    EXPECT_EQ(s.UndoCounter, 1);
    EXPECT_EQ(s.CntMoves, 0);
    EXPECT_EQ(shell.shownAll, 54);
    EXPECT_TRUE(invariantsHold(game));
}

TEST_F(AddTest, CopiesOnlyLiveDigitsInReadingOrder) {
    setPosition(game, 4, {"1002", "0030", "4"});
    game.MGameNextClick();
    EXPECT_EQ(boardRows(game.board()), (Strings{"1002", "0030", "4123", "4+++", "++++"}));
    EXPECT_EQ(s.CntAll, 13);
    EXPECT_EQ(s.CntDig, 8);
    EXPECT_EQ(s.LastX, 0);
    EXPECT_EQ(s.LastY, 3);
    EXPECT_TRUE(invariantsHold(game));
}

TEST_F(AddTest, TailInTheLastColumnContinuesOnTheNextRow) {
    setPosition(game, 3, {"120", "034"});
    game.MGameNextClick();
    EXPECT_EQ(boardRows(game.board()), (Strings{"120", "034", "123", "4++", "+++"}));
    EXPECT_TRUE(invariantsHold(game));
}

TEST_F(AddTest, HintMarksAreClearedFirst) {
    setPosition(game, 3, {"193"});
    GameAccess::board(game).setText(0, 0, "1h");
    GameAccess::board(game).setText(1, 0, "9h");
    game.MGameNextClick();
    EXPECT_EQ(boardRows(game.board()), (Strings{"193", "193", "+++"}));
}

TEST_F(AddTest, LimitAllowsExactlyOneThousandCells) {
    setPosition(game, 20, noPairRows(500));
    game.MGameNextClick();
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_EQ(s.CntAll, maxklet);
    EXPECT_EQ(s.CntDig, 1000);
    EXPECT_TRUE(invariantsHold(game));
}

TEST_F(AddTest, PastTheLimitShowsTheBoxAndChangesNothing) {
    setPosition(game, 20, noPairRows(501));
    GameAccess::board(game).setText(0, 0, "1h");
    s.UndoCounter = 0;
    const Position before = positionOf(game);
    game.MGameNextClick();
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].caption, "Извините!");
    EXPECT_EQ(shell.boxes[0].text, "Общее число клеток не может превышать 1000");
    EXPECT_EQ(shell.boxes[0].icon, Icon::Error);
    EXPECT_EQ(shell.boxes[0].buttons, Buttons::Ok);
    EXPECT_EQ(s.UndoCounter, 0);
    // Only the hint mark went.
    Position expected = before;
    expected.rows[0][1] = '2';
    expected.rows[0].erase(1, 1);
    EXPECT_EQ(positionOf(game), expected);
}

TEST_F(AddTest, NothingWhileACellIsSelectedOrNoGameRuns) {
    setPosition(game, 3, {"123"});
    click(0, 0);
    game.MGameNextClick();
    EXPECT_EQ(s.CntAll, 3);
    EXPECT_EQ(s.UndoCounter, 0);
    rightClick();
    GameAccess::stopPlaying(game);
    game.MGameNextClick();
    EXPECT_EQ(s.CntAll, 3);
    EXPECT_TRUE(shell.boxes.empty());

    // No live digit left (no reader lets such a board in): an Add would add nothing, so it is no
    // move at all, neither on the undo stack nor in the course.
    setPosition(game, 3, {"000"});
    ASSERT_TRUE(s.fplaying);
    ASSERT_EQ(s.CntDig, 0);
    game.MGameNextClick();
    EXPECT_EQ(s.CntAll, 3);
    EXPECT_EQ(s.UndoCounter, 0);
    EXPECT_TRUE(game.course()->moves.empty());
}

TEST_F(AddTest, UndoTakesBackTheAdditionAndItsRows) {
    setPosition(game, 3, {"120", "034"});
    const Position before = positionOf(game);
    game.MGameNextClick();
    ASSERT_EQ(game.board().rowCount(), 5);
    game.MGameUndoClick();
    EXPECT_EQ(positionOf(game), before);
    EXPECT_EQ(s.UndoCounter, 0);
}

// ---- empty rows ----

class EmptyRowTest : public GameTest {
protected:
    void SetUp() override { s.fDelete = 1; }
};

// A pair that leaves rows of crossed-out cells: those rows go, the rows below move up and the
// tail follows; the position then plays on at the new row numbers.
TEST_F(EmptyRowTest, RowsLeftWithOnlyZerosGo) {
    struct Move {
        int c1, r1, c2, r2;
    };
    struct Case {
        const char* name;
        Strings rows;
        Move pair;
        Strings after;
        int all, lastX, lastY;
        std::optional<Move> next;  // a pair at the rows' new numbers
        Strings afterNext;
    };
    const Case cases[] = {
        {"a row in the middle; the rows below move up", {"550", "123", "7"}, {0, 0, 1, 0},
         {"123", "7++", "+++"}, 4, 0, 1, Move{2, 0, 0, 1}, {"120", "+++"}},
        {"the tail's row; the tail moves to the row above", {"123", "46"}, {0, 1, 1, 1},
         {"123", "+++"}, 3, 2, 0, std::nullopt, {}},
        // Were the upper row taken out first, the lower would move up under it and the check
        // of the second row would look at "123".
        {"a pair over two rows empties both", {"006", "400", "123"}, {2, 0, 0, 1},
         {"123", "+++"}, 3, 2, 0, std::nullopt, {}},
        {"a pair over two rows empties the upper only", {"006", "412", "3"}, {2, 0, 0, 1},
         {"012", "3++", "+++"}, 4, 0, 1, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPosition(game, 3, c.rows);
        play(c.pair.c1, c.pair.r1, c.pair.c2, c.pair.r2);
        EXPECT_EQ(boardRows(game.board()), c.after);
        EXPECT_EQ(s.CntAll, c.all);
        EXPECT_EQ(s.LastX, c.lastX);
        EXPECT_EQ(s.LastY, c.lastY);
        EXPECT_EQ(s.CntMoves, 1);
        EXPECT_TRUE(invariantsHold(game));
        if (!c.next) continue;
        play(c.next->c1, c.next->r1, c.next->c2, c.next->r2);
        EXPECT_EQ(boardRows(game.board()), c.afterNext);
    }
}

TEST_F(EmptyRowTest, RowWithADigitOrAHintedDigitStays) {
    setPosition(game, 3, {"507", "123"});
    GameAccess::board(game).setText(2, 0, "7h");
    GameAccess::board(game).setText(0, 0, "0");
    GameAccess::deleteEmpty(game, 0);
    EXPECT_EQ(row(0), "007h");
    GameAccess::board(game).setText(2, 0, "0");
    GameAccess::board(game).setText(1, 0, "+");  // "+" and empty texts count as no digit
    GameAccess::board(game).setText(0, 0, "");
    GameAccess::deleteEmpty(game, 0);
    EXPECT_EQ(row(0), "123");
    EXPECT_EQ(s.CntAll, 3);
}

TEST_F(EmptyRowTest, LastRowOfTheGameLeavesAnEmptySequence) {
    setPosition(game, 4, {"0055"});
    // The winner's call looks at the state before the fresh lay-out.
    Position atWin;
    shell.onWinnerForm = [&] { atWin = positionOf(game); };
    play(2, 0, 3, 0);
    EXPECT_EQ(atWin.LastY, -1);
    EXPECT_EQ(atWin.LastX, 3);
    EXPECT_EQ(atWin.CntAll, 0);
    EXPECT_EQ(atWin.rows, (Strings{"++++"}));

    // Called directly, the same removal.
    setPosition(game, 4, {"00", "0"});
    GameAccess::deleteEmpty(game, 1);
    GameAccess::deleteEmpty(game, 0);
    EXPECT_EQ(s.LastY, -1);
    EXPECT_EQ(s.LastX, 3);
    EXPECT_EQ(s.CntAll, 0);
    EXPECT_TRUE(invariantsHold(game));
}

TEST_F(EmptyRowTest, OffKeepsRowsOfZerosThatAColumnPairCanCross) {
    s.fDelete = 0;
    setPosition(game, 3, {"512", "550", "5"});
    play(0, 1, 1, 1);
    EXPECT_EQ(boardRows(game.board()), (Strings{"512", "000", "5++", "+++"}));
    play(0, 0, 0, 2);
    EXPECT_EQ(boardRows(game.board()), (Strings{"012", "000", "0++", "+++"}));
    EXPECT_EQ(s.CntAll, 7);
    EXPECT_TRUE(invariantsHold(game));
}

TEST_F(EmptyRowTest, UndoBringsBackARemovedRow) {
    setPosition(game, 3, {"550", "123"});
    const Position before = positionOf(game);
    play(0, 0, 1, 0);
    ASSERT_EQ(game.board().rowCount(), 2);
    game.MGameUndoClick();
    EXPECT_EQ(positionOf(game), before);
}

}  // namespace
}  // namespace pipkorn::test
