// The sequence rules of sequence.h: what a pair and an Add leave, in both forms the searches keep
// a sequence (the solver's bytes, the daily puzzle's string), and what the classes of the digits
// left say about the pairs and Adds to come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sequence.h"

namespace pipkorn::test {
namespace {

using namespace sequence;

struct PairCase {
    const char* name;
    std::vector<std::uint8_t> digits;
    int cols;
    bool fDelete;
    int first, second;
    std::vector<std::uint8_t> after;
};

const PairCase kPairs[] = {
    {"kept rows stay", {1, 0, 0, 9, 0, 0, 3}, 3, false, 0, 3, {0, 0, 0, 0, 0, 0, 3}},
    // The lower row first: taking the upper one first would move the lower one up a row.
    {"two rows emptied", {1, 0, 0, 9, 0, 0, 3, 0, 0}, 3, true, 0, 3, {3, 0, 0}},
    {"one row emptied", {4, 6, 0, 2, 5, 5}, 3, true, 0, 1, {2, 5, 5}},
    {"a live digit keeps its row", {4, 6, 7, 2}, 3, true, 0, 1, {0, 0, 7, 2}},
    {"the last short row", {2, 5, 5, 5, 5}, 3, true, 3, 4, {2, 5, 5}},
    {"across rows, one emptied", {0, 0, 1, 9, 8, 0}, 3, true, 2, 3, {0, 8, 0}},
};

TEST(Sequence, PairTakesRowsOutAsTheGameDoesInBothForms) {
    for (const PairCase& c : kPairs) {
        std::vector<std::uint8_t> bytes = c.digits;
        applyPair(bytes, c.cols, c.fDelete, c.first, c.second);
        EXPECT_EQ(bytes, c.after) << c.name;
        std::string text(c.digits.begin(), c.digits.end());
        applyPair(text, c.cols, c.fDelete, c.first, c.second);
        EXPECT_EQ(text, std::string(c.after.begin(), c.after.end())) << c.name;
    }
}

TEST(Sequence, AddCopiesTheLiveDigitsInOrder) {
    std::vector<std::uint8_t> bytes = {3, 0, 7, 0, 1};
    applyAdd(bytes);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{3, 0, 7, 0, 1, 3, 7, 1}));
    std::string text = {'\x03', '\0', '\x07'};
    applyAdd(text);
    EXPECT_EQ(text, std::string({'\x03', '\0', '\x07', '\x03', '\x07'}));
}

TEST(Sequence, ClassesBoundThePairsAndTheAdds) {
    struct Case {
        std::vector<std::uint8_t> digits;
        int live, odd, bound;
    };
    const Case cases[] = {
        {{}, 0, 0, 0},
        {{1, 9}, 2, 0, 1},
        {{2, 2, 8, 0, 5}, 4, 2, 3},  // 2-8 three times, one 5
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 1, 5},
        {{0, 0, 6, 4}, 2, 0, 1},
    };
    for (const Case& c : cases) {
        const Census census = censusOf(c.digits);
        EXPECT_EQ(census.live, c.live);
        EXPECT_EQ(census.odd, c.odd);
        EXPECT_EQ(pairsBound(census.live, census.odd), c.bound);
        EXPECT_EQ(censusOf(std::string(c.digits.begin(), c.digits.end())).odd, c.odd);
    }
    // Two odd classes need two cells of room for their Adds, unless rows are taken out.
    EXPECT_FALSE(addsRunOut(998, 1000, false, 2));
    EXPECT_TRUE(addsRunOut(999, 1000, false, 2));
    EXPECT_FALSE(addsRunOut(999, 1000, true, 2));
    EXPECT_FALSE(addsRunOut(1000, 1000, false, 0));
}

TEST(Sequence, AddFitsTheLimitAndOnPaperOnlyWithoutAPair) {
    EXPECT_TRUE(addFits(10, 5, 15, false, true));
    EXPECT_FALSE(addFits(10, 6, 15, false, false));
    EXPECT_FALSE(addFits(10, 5, 15, true, true));
    EXPECT_TRUE(addFits(10, 5, 15, true, false));
}

}  // namespace
}  // namespace pipkorn::test
