// Top ten: reading and writing the section, the place a score earns, entering a winner.
#include "storage/top_ten.h"

#include <gtest/gtest.h>

#include "storage/ini_file.h"
#include "support.h"

namespace pipkorn {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

WinnerTable withScores(std::initializer_list<const char*> scores) {
    WinnerTable t;
    int n = 0;
    for (const char* s : scores) t[n++].Score = s;
    return t;
}

TEST(TopTen, MissingFileGivesTenFreePlaces) {
    TempDir dir;
    const auto t = LoadWinners(dir / "none.INI");
    for (const auto& w : t) {
        EXPECT_EQ(w.Name, "");
        EXPECT_EQ(w.Score, "--");
        EXPECT_EQ(w.Date, "");
    }
}

TEST(TopTen, PresentKeysAreTakenAsTheyAreEvenEmpty) {
    const auto ini = IniFile::FromBytes(
        "[TOPTEN]\r\nwinner1 = Ann \r\nWINNER1SCORE=30\r\nWinner1date=01.02.2026\r\nWinner2score=\r\nWinner10=   \r\n");
    const auto t = LoadWinners(ini);
    EXPECT_EQ(t[0].Name, "Ann");
    EXPECT_EQ(t[0].Score, "30");
    EXPECT_EQ(t[0].Date, "01.02.2026");
    EXPECT_EQ(t[1].Score, "");
    EXPECT_EQ(t[2].Score, "--");
    EXPECT_EQ(t[9].Name, "");
}

TEST(TopTen, SaveWritesEveryPlaceInOrderAndReadsBack) {
    TempDir dir;
    const auto path = dir / "pipkorn.INI";
    writeBytes(path, "[GameSettings]\r\nNumCols=9\r\n");
    WinnerTable t;
    EnterWinner(t, 1, "Ёлка", 12, "17.12.2026");
    SaveWinners(path, t);
    std::string expected = "[GameSettings]\r\nNumCols=9\r\n\r\n[TopTen]\r\nWinner1=\xA8\xEB\xEA\xE0\r\n"
                           "Winner1score=12\r\nWinner1date=17.12.2026\r\n";
    for (int n = 2; n <= 10; ++n) {
        const auto k = "Winner" + std::to_string(n);
        expected += k + "=\r\n" + k + "score=--\r\n" + k + "date=\r\n";
    }
    EXPECT_EQ(readBytes(path), expected);
    const auto back = LoadWinners(path);
    EXPECT_EQ(back[0].Name, "Ёлка");
    EXPECT_EQ(back[9].Score, "--");
}

TEST(TopTen, PlaceForAScore) {
    struct Case {
        WinnerTable table;
        int score;
        int place;
    };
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

TEST(TopTen, EnteringAWinnerMovesTheRestDownAndDropsTheTenth) {
    WinnerTable t;
    for (int n = 0; n < 10; ++n) {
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

    EnterWinner(t, 10, "  ", 1, "e");
    EXPECT_EQ(t[9].Name, "  ");
    EXPECT_EQ(t[8].Name, "P8");

    const auto before = t;
    EnterWinner(t, 0, "x", 1, "");
    EnterWinner(t, 11, "x", 1, "");
    for (int n = 0; n < 10; ++n) EXPECT_EQ(t[n].Name, before[n].Name);
}

TEST(TopTen, ThreeWinsOnAnEmptyTable) {
    WinnerTable t;
    for (int score : {12, 12, 20}) EnterWinner(t, MakeNewRecord(t, score), "w" + std::to_string(score), score, "");
    EXPECT_EQ(t[0].Score, "20");
    EXPECT_EQ(t[1].Score, "12");
    EXPECT_EQ(t[2].Score, "12");
    EXPECT_EQ(t[3].Score, "--");
}

}  // namespace
}  // namespace pipkorn
