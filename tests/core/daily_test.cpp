// The puzzle of the day: its generator pinned to known values, its lay-out and best for a table of
// dates, the best confirmed by the general solver's proof, and its own search against that proof.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/daily.h"
#include "core/rules.h"
#include "core/solver.h"

namespace pipkorn::test {
namespace {

std::string digitText(const std::vector<std::uint8_t>& digits) {
    std::string text;
    for (std::uint8_t d : digits) text += static_cast<char>('0' + d);
    return text;
}

std::vector<std::uint8_t> digitsOf(const std::string& text) {
    std::vector<std::uint8_t> digits;
    for (char c : text) digits.push_back(static_cast<std::uint8_t>(c - '0'));
    return digits;
}

TEST(Daily, GeneratorIsSplitMix64AndNumbersAreTheGamesNinety) {
    // The reference outputs of SplitMix64 from the seed 1234567.
    std::uint64_t state = 1234567;
    EXPECT_EQ(SplitMix64(state), 6457827717110365317ull);
    EXPECT_EQ(SplitMix64(state), 3203168211198807973ull);
    EXPECT_EQ(SplitMix64(state), 9817491932198370423ull);

    // The high 32 bits split into 90 equal runs, one number each, in order 1..9, 11..19, ..., 91..99.
    std::vector<int> seen;
    for (std::uint64_t i = 0; i < 90; ++i) {
        const std::uint64_t low = ((i << 32) + 89) / 90;  // the first 32-bit value of run i
        const std::uint64_t high = (((i + 1) << 32) + 89) / 90 - 1;
        const int number = DailyNumber(low << 32);
        EXPECT_EQ(DailyNumber((high << 32) | 0xFFFFFFFFu), number) << "run " << i;
        EXPECT_NE(number % 10, 0);
        if (!seen.empty()) {
            EXPECT_GT(number, seen.back());
        }
        seen.push_back(number);
    }
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), 99);
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), 90u);
}

TEST(Daily, SeedAndBoardSizeFollowTheDate) {
    EXPECT_EQ(DailySeed({2026, 12, 17}), 20261217u);
    EXPECT_EQ(DailySeed({1, 1, 1}), 10101u);
    // The board grows over the week and never shrinks from Monday to Sunday.
    for (int weekday = 2; weekday <= 7; ++weekday) EXPECT_GE(DailyCells(weekday), DailyCells(weekday - 1));
    EXPECT_GT(DailyCells(7), DailyCells(1));
    // A week of dates: each lay-out has its weekday's size.
    for (int day = 14; day <= 20; ++day) {
        const CalendarDate date{2026, 12, day};
        DailyCandidates candidates(date);
        EXPECT_EQ(static_cast<int>(candidates.next().size()), DailyCells(Weekday(date))) << IsoText(date);
    }
}


// The lay-outs and bests of a few dates, as a separate program written from docs/FILES.md alone
// computed them (candidate and node counts included): a change of the procedure changes the
// days, and must not pass unnoticed.
TEST(Daily, KnownDatesKeepTheirPuzzles) {
    struct Case {
        CalendarDate date;
        const char* digits;
        int candidate;
        int pairs;
        int adds;
        std::uint64_t nodes;
        std::uint64_t totalNodes;
    };
    const Case cases[] = {
        {{2026, 12, 14}, "545877622279973494", 1, 13, 1, 1454, 11455},
        {{2026, 12, 17}, "535518499577763215218", 0, 15, 1, 550, 550},
        {{2026, 12, 20}, "737296875227763632492519", 3, 20, 1, 1967, 31970},
        {{2000, 2, 29}, "5817895747691726334", 2, 16, 1, 892, 20894},
        {{1, 1, 1}, "714525641382482679", 0, 12, 1, 767, 767},
        {{9999, 12, 31}, "5238771661757557574998", 2, 14, 1, 411, 20413},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IsoText(c.date));
        const DailyPuzzle puzzle = MakeDailyPuzzle(c.date);
        EXPECT_EQ(digitText(puzzle.digits), c.digits);
        EXPECT_EQ(puzzle.candidate, c.candidate);
        EXPECT_EQ(puzzle.bestPairs, c.pairs);
        EXPECT_EQ(puzzle.bestAdds, c.adds);
        EXPECT_EQ(puzzle.nodes, c.nodes);
        EXPECT_EQ(puzzle.totalNodes, c.totalNodes);
    }
    // The first move of 17.12.2026's line: the two 5s one above the other in the first column.
    EXPECT_EQ(MakeDailyPuzzle({2026, 12, 17}).best.front(), (SolverMove{false, 0, 9}));
}

// A week and days at the ends of the calendar and of months: the puzzle is made twice alike, has
// its weekday's size, and its best replays by the rules to an empty board; the general solver,
// given the same lay-out, proves the same fewest pairs and Adds.
TEST(Daily, BestIsTheGeneralSolversProvenShortest) {
    const CalendarDate dates[] = {{2026, 12, 14}, {2026, 12, 15}, {2026, 12, 16}, {2026, 12, 17}, {2026, 12, 18},
                                  {2026, 12, 19}, {2026, 12, 20}, {2000, 2, 29},  {1, 1, 1},      {9999, 12, 31},
                                  {2027, 1, 1},   {1970, 1, 1}};
    for (const CalendarDate& date : dates) {
        SCOPED_TRACE(IsoText(date));
        const DailyPuzzle puzzle = MakeDailyPuzzle(date);
        const DailyPuzzle again = MakeDailyPuzzle(date);
        EXPECT_EQ(again.digits, puzzle.digits);
        EXPECT_EQ(again.best, puzzle.best);
        EXPECT_EQ(puzzle.date, date);
        EXPECT_EQ(puzzle.cols, kDailyCols);
        EXPECT_EQ(puzzle.fDelete, kDailyDelete);
        ASSERT_EQ(static_cast<int>(puzzle.digits.size()), DailyCells(Weekday(date)));
        EXPECT_LE(puzzle.nodes, kDailyNodeBudget);
        EXPECT_GE(puzzle.totalNodes, puzzle.nodes);

        SolverPosition position{puzzle.digits, puzzle.cols, puzzle.fDelete, maxklet, false};
        ASSERT_TRUE(PlayLine(position, puzzle.best));
        EXPECT_EQ(PairsLowerBound(position.digits), 0) << "the line leaves digits";
        const int adds = static_cast<int>(std::count_if(puzzle.best.begin(), puzzle.best.end(), [](const SolverMove& m) { return m.add; }));
        EXPECT_EQ(adds, puzzle.bestAdds);
        EXPECT_EQ(static_cast<int>(puzzle.best.size()) - adds, puzzle.bestPairs);

        Solver solver;
        const SolverResult proof = solver.solve({puzzle.digits, puzzle.cols, puzzle.fDelete, maxklet, false}, {0, 60});
        ASSERT_EQ(proof.answer, SolverAnswer::Cleared);
        ASSERT_TRUE(proof.provenShortest);
        EXPECT_EQ(proof.pairs, puzzle.bestPairs);
        EXPECT_EQ(proof.adds, puzzle.bestAdds);
    }
}

// The daily search on its own, on lay-outs of both rules for empty rows and other widths: proven
// answers agree with the general solver's, and a lay-out the solver proves dead is never proven.
TEST(Daily, SearchAgreesWithTheGeneralSolver) {
    struct Case {
        const char* digits;
        int cols;
        bool fDelete;
    };
    const Case cases[] = {
        {"123456789111213141", 9, true},  {"123456789111213141", 9, false}, {"1928374655", 5, false},
        {"55", 3, true},                  {"19", 9, false},                 {"12", 9, true},
        {"357463321114156441", 9, true},  {"142933953718456838", 9, false}, {"864429919313528829", 6, true},
        {"3142", 2, false},               {"111", 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.digits) + " cols " + std::to_string(c.cols) + (c.fDelete ? " delete" : " keep"));
        const std::vector<std::uint8_t> digits = digitsOf(c.digits);
        const DailyProof mine = ProveShortest(digits, c.cols, c.fDelete, 2'000'000);
        Solver solver;
        const SolverResult theirs = solver.solve({digits, c.cols, c.fDelete, maxklet, false}, {0, 60});
        ASSERT_NE(theirs.answer, SolverAnswer::Unknown);
        if (theirs.answer == SolverAnswer::Impossible) {
            EXPECT_FALSE(mine.proven);
            continue;
        }
        ASSERT_TRUE(theirs.provenShortest);
        ASSERT_TRUE(mine.proven);
        EXPECT_EQ(mine.pairs, theirs.pairs);
        EXPECT_EQ(mine.adds, theirs.adds);
        SolverPosition position{digits, c.cols, c.fDelete, maxklet, false};
        ASSERT_TRUE(PlayLine(position, mine.line));
        EXPECT_EQ(PairsLowerBound(position.digits), 0);
    }
}

}  // namespace
}  // namespace pipkorn::test
