// IniFile: names without case, trimmed values, in-place writes, kept lines, Windows-1251, CR LF.
#include "storage/ini_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "storage/cp1251.h"
#include "storage/file_error.h"
#include "support.h"

namespace pipkorn {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

// NumKlet stands in two sections with different values, 42 and 5, so a lookup that ignored the
// section would show. Names are asked for in another case than the bytes have, and the blanks
// around both name and value must be gone.
TEST(IniFile, ReadsNamesWithoutCaseAndValuesWithoutBlanks) {
    const auto ini = IniFile::FromBytes(
        "; a note\r\n[gamesettings]\r\n  NUMKLET =  42  \r\nfFlash=\r\nnoequals\r\n[Other]\r\nNumKlet=5\r\n");
    EXPECT_EQ(ini.ReadInteger("GameSettings", "NumKlet", 27), 42);
    EXPECT_EQ(ini.ReadString("GAMESETTINGS", "numklet", ""), "42");
    // A present key with an empty value is empty, not the default.
    EXPECT_EQ(ini.ReadString("GameSettings", "fFlash", "x"), "");
    // An empty text is no whole number, so the integer reader falls back to its default where the
    // string reader gives the empty value.
    EXPECT_EQ(ini.ReadInteger("GameSettings", "fFlash", 7), 7);
    EXPECT_EQ(ini.ReadString("GameSettings", "Missing", "def"), "def");
    EXPECT_EQ(ini.ReadString("Nowhere", "NumKlet", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("Other", "numklet", 0), 5);
    EXPECT_FALSE(ini.ValueExists("GameSettings", "noequals"));
}

TEST(IniFile, ReadsAnyLineEndAndSkipsAByteOrderMark) {
    // LF, CR alone and CR LF each end a line, and the second input also lacks an end on its last
    // line.
    for (const char* bytes : {"[S]\nk=5\n", "[S]\rk=5", "[S]\r\n\r\nk=5\r\n", "\xEF\xBB\xBF[S]\r\nk=5\r\n"}) {
        auto ini = IniFile::FromBytes(bytes);
        EXPECT_EQ(ini.ReadInteger("S", "k", 0), 5) << bytes;
        ini.WriteInteger("S", "k", 6);
        EXPECT_EQ(IniFile::FromBytes(ini.Bytes()).ReadInteger("S", "k", 0), 6);
        // Written back with CR LF only.
        const std::string out = ini.Bytes();
        // Each CR LF pair is counted once. When that count equals both the number of LF and the
        // number of CR, neither stands alone anywhere.
        std::size_t pairs = 0;
        for (std::size_t i = out.find("\r\n"); i != std::string::npos; i = out.find("\r\n", i + 2)) ++pairs;
        EXPECT_EQ(pairs, static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')));
        EXPECT_EQ(pairs, static_cast<std::size_t>(std::count(out.begin(), out.end(), '\r')));
    }
}

// Found by fuzzing: a mark the file began with was dropped on writing, so a second mark behind it
// was taken for the first at the next reading and the content changed from write to write.
TEST(IniFile, ByteOrderMarkIsWrittenBack) {
    // Only the first mark is the file's own; the second and third are content and must survive as
    // such. The text has no line end, so the write must close that line before it adds a section.
    const std::string bytes = "\xEF\xBB\xBF\xEF\xBB\xBF; e[Ga\xEF\xBB\xBF; edit[Gam";
    auto ini = IniFile::FromBytes(bytes);
    ini.WriteInteger("GameSettings", "NumKlet", 5);
    const std::string once = ini.Bytes();
    EXPECT_EQ(once, bytes + "\r\n\r\n[GameSettings]\r\nNumKlet=5\r\n");
    auto again = IniFile::FromBytes(once);
    // Writing the same value again must find the section and key just added. A second section or
    // another mark would make the bytes differ.
    again.WriteInteger("GameSettings", "NumKlet", 5);
    EXPECT_EQ(again.Bytes(), once);
}

TEST(IniFile, ReadIntegerTakesOnlyWholeNumbers) {
    struct Case {
        const char* value;
        int expected;
    };
    // The default of -1 marks a refusal. 2147483647 is the largest 32-bit int, and one more gives
    // the default instead of wrapping; "12a" is refused whole, not read as 12.
    const Case cases[] = {{"12", 12}, {"-3", -3}, {"+4", 4}, {"0", 0}, {"2147483647", 2147483647},
                          {"2147483648", -1}, {"12a", -1}, {"abc", -1}, {"-", -1}, {"0x10", -1}, {"1 2", -1}};
    for (const auto& c : cases) {
        const auto ini = IniFile::FromBytes(std::string("[S]\r\nk=") + c.value + "\r\n");
        EXPECT_EQ(ini.ReadInteger("S", "k", -1), c.expected) << c.value;
    }
}

TEST(IniFile, WritesInPlaceAppendsMissingKeysAndSectionsAndKeepsOtherLines) {
    TempDir dir;
    const auto path = dir / "Game.INI";
    writeBytes(path,
               "; kept comment\n[GameSettings]\nNumKlet = 27\nunknown line\n\n[TopTen]\r\nWinner1=Ann\r\n");
    IniFile ini(path);
    // The file's spelling NumKlet stays although the call uses lower case, but the blanks around
    // '=' go.
    ini.WriteInteger("gamesettings", "numklet", 50);
    // A missing key lands after the section's last filled line, ahead of the blank line that parts
    // it from [TopTen].
    ini.WriteInteger("GameSettings", "NumCols", 12);
    ini.WriteString("TopTen", "Winner1score", "7");
    ini.WriteString("New", "Key", "v");
    ini.UpdateFile();
    EXPECT_EQ(readBytes(path),
              "; kept comment\r\n[GameSettings]\r\nNumKlet=50\r\nunknown line\r\nNumCols=12\r\n\r\n"
              "[TopTen]\r\nWinner1=Ann\r\nWinner1score=7\r\n\r\n[New]\r\nKey=v\r\n");
    EXPECT_EQ(IniFile(path).ReadInteger("GameSettings", "NumKlet", 0), 50);
}

TEST(IniFile, KeepsCyrillicAsWindows1251OnDisk) {
    TempDir dir;
    const auto path = dir / "Game.INI";
    IniFile ini(path);
    // Text is UTF-8 in memory and one byte per character on disk: № shrinks from three bytes to
    // B9.
    ini.WriteString("TopTen", "Winner1", "Скромный гений Ёё №");
    ini.UpdateFile();
    EXPECT_EQ(readBytes(path), "[TopTen]\r\nWinner1=\xD1\xEA\xF0\xEE\xEC\xED\xFB\xE9 \xE3\xE5\xED\xE8\xE9 \xA8\xB8 \xB9\r\n");
    EXPECT_EQ(IniFile(path).ReadString("topten", "WINNER1", ""), "Скромный гений Ёё №");
}

TEST(IniFile, ValueWithLineBreakCannotAddLines) {
    auto ini = IniFile::FromBytes("");
    // CR and LF each turn into one space, so CR LF leaves two. [Evil] then stays inside the value
    // and never starts a line.
    ini.WriteString("S", "k", "a\r\n[Evil]\nx=1");
    EXPECT_EQ(ini.Bytes(), "[S]\r\nk=a  [Evil] x=1\r\n");
    EXPECT_FALSE(ini.SectionExists("Evil"));
}

TEST(Cp1251, EveryByteButOneRoundTrips) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Cp1251ToUtf8(byte);
        // Windows-1251 assigns no character to 0x98. It reads as the replacement character U+FFFD,
        // which has no byte to go back to.
        if (b == 0x98) {
            EXPECT_EQ(utf8, "\xEF\xBF\xBD");
            EXPECT_FALSE(FitsCp1251(utf8));
            continue;
        }
        EXPECT_TRUE(FitsCp1251(utf8)) << b;
        EXPECT_EQ(Utf8ToCp1251(utf8), byte) << b;
    }
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF"), "Ая");
    EXPECT_FALSE(FitsCp1251("日本"));
    EXPECT_FALSE(FitsCp1251("emoji \xF0\x9F\x98\x80"));
    EXPECT_FALSE(FitsCp1251("\xD0"));      // cut-off sequence
    EXPECT_FALSE(FitsCp1251("\xC0\xAF"));  // overlong '/'
    // The three UTF-8 bytes of one character without a place in the code page give a single '?'.
    EXPECT_EQ(Utf8ToCp1251("日x"), "?x");
}

}  // namespace
}  // namespace pipkorn
