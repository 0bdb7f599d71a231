// The cell-text grammar of rules.h: what a text's kind, digit and hint mark are, and which texts are well formed.
#include <gtest/gtest.h>

#include "core/rules.h"

namespace pipkorn::test {
namespace {

struct CellCase {
    const char* text;
    CellKind kind;
    int digit;  // DigitOf the first character
    bool hinted;
    bool wellFormed;
};

constexpr CellCase kCells[] = {
    {"1", CellKind::Live, 1, false, true},
    {"9", CellKind::Live, 9, false, true},
    {"7h", CellKind::Live, 7, true, true},
    {"0", CellKind::Crossed, 0, false, true},
    {"a", CellKind::Selected, -1, false, true},
    {"b", CellKind::Selected, -1, false, true},
    {"+", CellKind::Past, -1, false, true},
    {"", CellKind::Other, -1, false, false},
    {"x", CellKind::Other, -1, false, false},
    {"h", CellKind::Other, -1, false, false},
    {"A", CellKind::Other, -1, false, false},
    {"/", CellKind::Other, -1, false, false},  // the characters either side of the digits
    {":", CellKind::Other, -1, false, false},
    {"0h", CellKind::Crossed, 0, true, false},  // only a live digit carries the mark
    {"+h", CellKind::Past, -1, true, false},
    {"ah", CellKind::Selected, -1, true, false},
    {"77", CellKind::Live, 7, false, false},
    {"7hh", CellKind::Live, 7, true, false},
    {"7H", CellKind::Live, 7, false, false},
    {" 3", CellKind::Other, -1, false, false},
};

TEST(CellGrammar, ClassifiesEveryKindOfText) {
    for (const CellCase& c : kCells) {
        const std::string_view text = c.text;
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(KindOf(firstChar(text)), c.kind);
        EXPECT_EQ(isLiveText(text), c.kind == CellKind::Live);
        EXPECT_EQ(DigitOf(firstChar(text)), c.digit);
        EXPECT_EQ(HasHintMark(text), c.hinted);
        EXPECT_EQ(IsWellFormedCell(text), c.wellFormed);
    }
}

}  // namespace
}  // namespace pipkorn::test
