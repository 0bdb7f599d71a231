// The top ten's rules: the place a score earns and how a winner enters the table.
#include "core/winners.h"

#include <gtest/gtest.h>

namespace pipkorn {
namespace {

// Rows past the given scores keep the table's default. Nothing checks n, so pass at most ten.
WinnerTable withScores(std::initializer_list<const char*> scores) {
    WinnerTable t;
    int n = 0;
    for (const char* s : scores) t[n++].Score = s;
    return t;
}

TEST(Winners, PlaceForAScore) {
    struct Case {
        WinnerTable table;
        int score;
        int place;
    };
    // Places count from 1, and 0 means the score earns none. In a full table of 15s, another 15
    // would go below the tenth and gets 0; a 4 goes below the 4 in ninth place and takes tenth
    // from the 3.
    const Case cases[] = {
        {withScores({}), 12, 1},
        {withScores({}), 0, 0},
        {withScores({"12"}), 12, 2},  // an equal score goes below
        {withScores({"12", "12"}), 20, 1},
        {withScores({"15", "15", "15", "15", "15", "15", "15", "15", "15", "15"}), 15, 0},
        {withScores({"15", "15", "15", "15", "15", "15", "15", "15", "15", "15"}), 16, 1},
        {withScores({"30", "20", "10", "9", "8", "7", "6", "5", "4", "3"}), 4, 10},
        {withScores({"30", "--", "40"}), 5, 2},   // a free place above taken ones is taken at once
        {withScores({"30", "abc", "40"}), 5, 2},  // so is a damaged score
        {withScores({"30", "", "40"}), 5, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeNewRecord(c.table, c.score), c.place) << c.score;
}

TEST(Winners, EnteringAWinnerMovesTheRestDownAndDropsTheTenth) {
    WinnerTable t;
    for (int n = 0; n < 10; ++n) {
        // Each name records its starting row, so the checks below can tell who moved where.
        t[n].Name = "P" + std::to_string(n + 1);
        t[n].Score = std::to_string(100 - n);
    }
    EnterWinner(t, 3, "", 99, "d");
    EXPECT_EQ(t[0].Name, "P1");
    EXPECT_EQ(t[1].Name, "P2");
    EXPECT_EQ(t[2].Name, "Скромный гений");
    EXPECT_EQ(t[2].Score, "99");
    EXPECT_EQ(t[2].Date, "d");
    EXPECT_EQ(t[3].Name, "P3");
    EXPECT_EQ(t[9].Name, "P9");

    // Place 10 has no row below it: P9 is replaced and P8 stays put. A name of spaces isn't empty,
    // so it is kept.
    EnterWinner(t, 10, "  ", 1, "e");
    EXPECT_EQ(t[9].Name, "  ");
    EXPECT_EQ(t[8].Name, "P8");

    // Place 0 must change nothing, because MakeNewRecord's result is passed on unchecked.
    const auto before = t;
    EnterWinner(t, 0, "x", 1, "");
    EnterWinner(t, 11, "x", 1, "");
    for (int n = 0; n < 10; ++n) EXPECT_EQ(t[n].Name, before[n].Name);
}

TEST(Winners, ThreeWinsOnAnEmptyTable) {
    WinnerTable t;
    // Each place is worked out on the table the previous win left: 1, 2, then 1 again, pushing
    // both 12s down.
    for (int score : {12, 12, 20}) EnterWinner(t, MakeNewRecord(t, score), "w" + std::to_string(score), score, "");
    EXPECT_EQ(t[0].Score, "20");
    EXPECT_EQ(t[1].Score, "12");
    EXPECT_EQ(t[2].Score, "12");
    EXPECT_EQ(t[3].Score, "--");
}

}  // namespace
}  // namespace pipkorn
