// Laying out a new game: in order and at random, the board's shape, the reset of the state.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "core/texts.h"
#include "support.h"

namespace pipkorn::test {
namespace {

class LayoutTest : public GameTest {
protected:
    void layOut(int cols, int klet, int random = 0) {
        s.numcols = static_cast<std::uint16_t>(cols);
        s.numklet = static_cast<std::uint16_t>(klet);
        s.fRandom = random;
        game.InitGame();
    }
    // The sequence in reading order, one character per cell, up to the tail.
    std::string sequence() const {
        std::string out;
        for (int i = 0; i < s.CntAll; ++i) out += cell(i % game.cols(), i / game.cols());
        return out;
    }
};

// The digits of 1, 2, ... without the multiples of ten, cut to length.
std::string inOrder(int length) {
    std::string digits;
    for (int n = 1; static_cast<int>(digits.size()) < length; ++n)
        if (n % 10 != 0) digits += std::to_string(n);
    return digits.substr(0, length);
}

TEST_F(LayoutTest, DefaultsInOrder) {
    layOut(9, 27);
    EXPECT_EQ(boardRows(game.board()),
              (std::vector<std::string>{"123456789", "111213141", "516171819", "+++++++++"}));
    EXPECT_EQ(s.LastX, 8);
    EXPECT_EQ(s.LastY, 2);
    EXPECT_EQ(s.CntAll, 27);
    EXPECT_EQ(s.CntDig, 27);
    EXPECT_TRUE(invariantsHold(game));
}

struct Shape {
    int cols, klet;
    std::vector<std::string> rows;
};

class LayoutShape : public LayoutTest, public testing::WithParamInterface<Shape> {};

TEST_P(LayoutShape, InOrder) {
    const Shape& shape = GetParam();
    layOut(shape.cols, shape.klet);
    EXPECT_EQ(boardRows(game.board()), shape.rows);
    EXPECT_EQ(s.CntAll, shape.klet);
    EXPECT_EQ(s.CntDig, shape.klet);
    EXPECT_EQ(sequence(), inOrder(shape.klet));
    EXPECT_TRUE(invariantsHold(game));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LayoutShape,
    testing::Values(Shape{9, 1, {"1++++++++", "+++++++++"}}, Shape{5, 3, {"123++", "+++++"}},
                    // the tail in the last column: the "+" row below is still there
                    Shape{3, 6, {"123", "456", "+++"}},
                    // a two-digit number whose first digit fills the last cell loses its second
                    Shape{4, 10, {"1234", "5678", "91++", "++++"}},
                    Shape{1, 4, {"1", "2", "3", "4", "+"}},
                    Shape{20, 100,
                          {"12345678911121314151", "61718192122232425262", "72829313233343536373",
                           "83941424344454647484", "95152535455565758596", "++++++++++++++++++++"}}));

TEST_F(LayoutTest, SmallGameAfterBigOneLeavesNothingBehind) {
    layOut(20, 100);
    layOut(20, 7);
    EXPECT_EQ(boardRows(game.board()), (std::vector<std::string>{"1234567+++++++++++++", "++++++++++++++++++++"}));
    layOut(3, 2);
    EXPECT_EQ(boardRows(game.board()), (std::vector<std::string>{"12+", "+++"}));
    EXPECT_TRUE(invariantsHold(game));
}

TEST_F(LayoutTest, ResetsTheGameAndKeepsTheHintCounter) {
    setPosition(game, 3, {"123", "45"});
    s.CntMoves = s.CntScore = 7;
    s.CntHints = 11;
    s.CntTimeH = 2;
    s.CntTimeM = 3;
    s.CntTimeS = 4;
    s.fSelect = 1;
    s.fAuto = 1;
    s.fplaying = 0;
    s.UndoCounter = 5;
    s.ffirst = "4";
    shell.clearRecords();

    layOut(9, 27);
    EXPECT_EQ(s.fplaying, 1);
    EXPECT_EQ(s.fAuto, 0);
    EXPECT_EQ(s.fSelect, 0);
    EXPECT_EQ(s.UndoCounter, 0);
    EXPECT_EQ(s.CntMoves, 0);
    EXPECT_EQ(s.CntScore, 0);
    EXPECT_EQ(s.CntTimeH + s.CntTimeM + s.CntTimeS, 0);
    EXPECT_EQ(s.CntHints, 11);
    EXPECT_EQ(s.ffirst, "4");

    EXPECT_EQ(shell.statuses, (std::vector<std::string>{text::StatLayingOut, text::StatChooseFirst}));
    EXPECT_EQ(shell.newCaption, text::NewGiveUp);
    EXPECT_TRUE(shell.boardShown);
    EXPECT_TRUE(shell.clockRunning);
    EXPECT_EQ(shell.shownAll, 27);
    EXPECT_EQ(shell.shownDig, 27);
    EXPECT_EQ(shell.shownMoves, 0);
    EXPECT_EQ(shell.shownScore, 0);
    EXPECT_EQ(shell.shownHints, 11);
    EXPECT_FALSE(shell.commands.undo);
    EXPECT_TRUE(shell.commands.play);
    EXPECT_TRUE(shell.commands.replay);
    // The clock starts last, after the board is shown.
    EXPECT_EQ(shell.log.back(), "clock on");
}

TEST(DrawNumber, UniformOverOneToNinetyNineWithoutTens) {
    std::mt19937 rng(12345);
    std::array<int, 100> seen{};
    constexpr int kDraws = 90000;
    for (int i = 0; i < kDraws; ++i) {
        const int n = DrawNumber(rng);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 99);
        ++seen[n];
    }
    // 90 possible numbers, 1000 draws each on average; a chi-square over 89 degrees of freedom
    // stays far below 170 unless some number is favoured (or one of 1 and 99 is never drawn).
    const double expected = kDraws / 90.0;
    double chi = 0;
    for (int n = 1; n <= 99; ++n) {
        if (n % 10 == 0) {
            EXPECT_EQ(seen[n], 0) << n;
            continue;
        }
        chi += (seen[n] - expected) * (seen[n] - expected) / expected;
    }
    EXPECT_LT(chi, 170.0);
    EXPECT_GT(seen[1], 900);
    EXPECT_GT(seen[99], 900);
}

TEST_F(LayoutTest, RandomLayoutsWriteOnlyLiveDigits) {
    std::set<std::string> layouts;
    for (int game_no = 0; game_no < 20; ++game_no) {
        layOut(20, 100, 1);
        const std::string seq = sequence();
        ASSERT_EQ(seq.size(), 100u);
        for (char c : seq) ASSERT_TRUE(isLiveDigit(c)) << seq;
        EXPECT_TRUE(invariantsHold(game));
        layouts.insert(seq);
    }
    // A fresh seed for every game: twenty random games are twenty different boards.
    EXPECT_EQ(layouts.size(), 20u);
}

TEST_F(LayoutTest, RandomLayoutTakesANewSeedForEveryGame) {
    std::uint32_t next = 7;
    int asked = 0;
    game.setSeedSource([&] {
        ++asked;
        return next;
    });
    layOut(9, 60, 1);
    const std::string first = sequence();
    layOut(9, 60, 1);
    EXPECT_EQ(sequence(), first) << "the same seed lays out the same game";
    next = 8;
    layOut(9, 60, 1);
    EXPECT_NE(sequence(), first);
    EXPECT_EQ(asked, 3);
}

TEST_F(LayoutTest, RandomLayoutReadsTheDrawnNumbers) {
    // The game's generator draws exactly as DrawNumber on the same seed.
    game.setSeedSource([] { return 99u; });
    layOut(9, 40, 1);
    std::mt19937 rng(99);
    std::string expected;
    while (static_cast<int>(expected.size()) < 40) expected += std::to_string(DrawNumber(rng));
    EXPECT_EQ(sequence(), expected.substr(0, 40));
}

TEST_F(LayoutTest, LongerInOrderRunThanTheSettingsAllowHasNoZero) {
    // Beyond 99 the in-order numbers 100..110 hold zeros; none may become a live cell.
    layOut(20, 250);
    const std::string seq = sequence();
    EXPECT_EQ(seq.find('0'), std::string::npos);
    EXPECT_EQ(seq.substr(171, 6), "111112");
    EXPECT_TRUE(invariantsHold(game));
}

TEST_F(LayoutTest, OutOfRangeSettingsAreKeptInRange) {
    game.ApplySettings({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.numcols, 1);
    EXPECT_EQ(s.numklet, 1);
    game.ApplySettings({25, 500, 1, 1, 1, 1});
    EXPECT_EQ(s.numcols, 20);
    EXPECT_EQ(s.numklet, 100);
    EXPECT_EQ(s.fRandom + s.fDelete + s.fDeleteH + s.fFlash, 4);
}

}  // namespace
}  // namespace pipkorn::test
