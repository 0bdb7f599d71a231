// Names and arguments as a one-line message shows them: nothing a terminal obeys or a line
// breaks on, valid UTF-8 left alone, and a runaway text cut short.
#include "storage/file_error.h"

#include <gtest/gtest.h>

#include <string>

namespace pipkorn {
namespace {

using namespace std::string_literals;

TEST(EscapeControls, EscapesControlsAndInvalidBytesAndKeepsValidText) {
    struct Case {
        const char* what;
        std::string text, shown;
    };
    const Case cases[] = {
        {"Cyrillic name", "/home/пётр/Игры/партия №1.pkn", "/home/пётр/Игры/партия №1.pkn"},
        {"four-byte character", "ход 😀.pkn", "ход 😀.pkn"},
        {"no-break space U+00A0, the first after C1", "a\u00A0b", "a\u00A0b"},
        {"newline, return, tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
        {"NUL and other C0", "a\0b\x01\x1F"s, "a\\x00b\\x01\\x1F"},
        {"ESC of a colour sequence", "\x1B[31mred", "\\x1B[31mred"},
        {"DEL", "a\x7F", "a\\x7F"},
        {"C1 CSI, lone byte (invalid UTF-8)", "a\x9B" "2Jb", "a\\x9B2Jb"},
        {"C1 CSI as a character (C2 9B)", "a\xC2\x9B" "2Jb", "a\\u009B2Jb"},
        {"C1 first and last, NEL", "\xC2\x80\xC2\x9F\xC2\x85", "\\u0080\\u009F\\u0085"},
        {"line and paragraph separators", "a\u2028b\u2029c", "a\\u2028b\\u2029c"},
        {"invalid byte among Cyrillic", "д\xFFа", "д\\xFFа"},
        {"lead byte cut off by the end", "да\xD0", "да\\xD0"},
        {"lead byte before ASCII", "\xD0z", "\\xD0z"},
        {"continuation byte alone", "\x80z", "\\x80z"},
        {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"overlong NUL, three bytes", "\xE0\x80\x80", "\\xE0\\x80\\x80"},
        {"overlong ESC", "\xC0\x9B", "\\xC0\\x9B"},
        {"surrogate D800", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"surrogate DFFF", "\xED\xBF\xBF", "\\xED\\xBF\\xBF"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"five-byte form", "\xF8\x88\x80\x80\x80", "\\xF8\\x88\\x80\\x80\\x80"},
        {"last valid before the surrogates", "\xED\x9F\xBF", "\xED\x9F\xBF"},
        {"last code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"backslash stays as it is", "a\\nb", "a\\nb"},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeControls(c.text), c.shown) << c.what;
}

// Whatever the bytes, what comes out is clean: escaping it again changes nothing, and no byte of it
// is a control, DEL or a lone byte a terminal could take for C1.
TEST(EscapeControls, EveryTwoByteTextComesOutClean) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string text{static_cast<char>(a), static_cast<char>(b)};
            const std::string shown = EscapeControls(text);
            ASSERT_EQ(EscapeControls(shown), shown) << a << " " << b;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const auto byte = static_cast<unsigned char>(shown[i]);
                ASSERT_TRUE(byte >= 0x20 && byte != 0x7F) << a << " " << b;
                // A byte 0x80..0x9F may only continue a character that is not C1.
                if (byte >= 0x80 && byte <= 0x9F) {
                    ASSERT_TRUE(i > 0 && static_cast<unsigned char>(shown[i - 1]) != 0xC2) << a << " " << b;
                }
            }
        }
    }
}

// A cut keeps whole characters and whole escapes, and the mark counts among the characters shown.
TEST(EscapeControls, CutsALongTextOnACharacterBoundary) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t most;
        std::string shown;
    };
    const Case cases[] = {
        {"fits exactly", std::string(10, 'x'), 10, std::string(10, 'x')},
        {"one over", std::string(11, 'x'), 10, std::string(9, 'x') + "…"},
        {"100,000 digits", std::string(100'000, '1'), 64, std::string(63, '1') + "…"},
        {"Cyrillic cut between letters", "абвгдеёжзийклмн", 10, "абвгдеёжз…"},
        {"Cyrillic that fits", "абвгдеёжзи", 10, "абвгдеёжзи"},
        {"escapes count as shown", std::string(10, '\x01'), 10, "\\x01\\x01…"},
        {"an escape is never split", "abcdefg\x1B", 10, "abcdefg…"},
        {"an escape that fits", "abcdef\x1B", 10, "abcdef\\x1B"},
        {"C1 escape cut whole", "abcd\xC2\x9Bxyz", 10, "abcd…"},
        {"no limit", std::string(100'000, '2'), std::string::npos, std::string(100'000, '2')},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeControls(c.text, c.most), c.shown) << c.what;
}

}  // namespace
}  // namespace pipkorn
