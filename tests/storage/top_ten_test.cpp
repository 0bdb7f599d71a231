// Top ten: reading and writing the "TopTen" section.
#include "storage/top_ten.h"

#include <gtest/gtest.h>

#include "core/winners.h"
#include "storage/ini_file.h"
#include "support.h"

namespace pipkorn {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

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
    // Section and key names match in any case, and blanks around a value are dropped, so "winner1
    // = Ann " reads as "Ann".
    const auto ini = IniFile::FromBytes(
        "[TOPTEN]\r\nwinner1 = Ann \r\nWINNER1SCORE=30\r\nWinner1date=01.02.2026\r\nWinner2score=\r\nWinner10=   \r\n");
    const auto t = LoadWinners(ini);
    EXPECT_EQ(t[0].Name, "Ann");
    EXPECT_EQ(t[0].Score, "30");
    EXPECT_EQ(t[0].Date, "01.02.2026");
    // A score key present but empty stays empty; the third place, with no key at all, gets "--".
    EXPECT_EQ(t[1].Score, "");
    EXPECT_EQ(t[2].Score, "--");
    EXPECT_EQ(t[9].Name, "");
}

TEST(TopTen, SaveWritesEveryPlaceInOrderAndReadsBack) {
    TempDir dir;
    const auto path = dir / "pipkorn.INI";
    // A section already in the file must survive the save, ahead of the new one.
    writeBytes(path, "[GameSettings]\r\nNumCols=9\r\n");
    WinnerTable t;
    // Places count from 1, the table from 0: place 1 is read back as back[0].
    EnterWinner(t, 1, "Ёлка", 12, "17.12.2026");
    SaveWinners(path, t);
    // The name is stored in Windows-1251, one byte a letter: Ё is A8, л is EB.
    std::string expected = "[GameSettings]\r\nNumCols=9\r\n\r\n[TopTen]\r\nWinner1=\xA8\xEB\xEA\xE0\r\n"
                           "Winner1score=12\r\nWinner1date=17.12.2026\r\n";
    // Free places are written too, with "--" as their score.
    for (int n = 2; n <= 10; ++n) {
        const auto k = "Winner" + std::to_string(n);
        expected += k + "=\r\n" + k + "score=--\r\n" + k + "date=\r\n";
    }
    EXPECT_EQ(readBytes(path), expected);
    const auto back = LoadWinners(path);
    EXPECT_EQ(back[0].Name, "Ёлка");
    EXPECT_EQ(back[9].Score, "--");
}

}  // namespace
}  // namespace pipkorn
