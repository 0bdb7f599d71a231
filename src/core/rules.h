// The game's rules in one place: the grammar of a cell text and the one pair rule, shared by a
// click (CheckCell), the hint, the solver, the board view and the saved-game reader.
#pragma once

#include <array>
#include <string_view>

namespace pipkorn {

// ---- cell texts ----
// The first character of a cell text gives its kind: "1".."9" a live digit, "0" crossed out,
// "+" past the end of the sequence, "a"/"b" the first and second selected cell. A digit may
// carry the hint mark "h" right after it.
inline constexpr std::string_view CELL1st = "a";
inline constexpr std::string_view CELL2nd = "b";
inline constexpr std::string_view CELLnot = "+";
inline constexpr std::string_view CELLhint = "h";

enum class CellKind {
    Live,      // "1".."9", with or without the hint mark
    Crossed,   // "0"
    Selected,  // "a" or "b"
    Past,      // "+": after the end of the sequence
    Other,     // empty or unknown: counts as no live digit
};

constexpr CellKind KindOf(char first) {
    if (first >= '1' && first <= '9') return CellKind::Live;
    if (first == '0') return CellKind::Crossed;
    if (first == CELL1st[0] || first == CELL2nd[0]) return CellKind::Selected;
    if (first == CELLnot[0]) return CellKind::Past;
    return CellKind::Other;
}

// '\0' for an empty text, so callers can compare without checking the length.
constexpr char firstChar(std::string_view text) { return text.empty() ? '\0' : text[0]; }

// True for the first character of a live digit ("1".."9", also "7h").
constexpr bool isLiveDigit(char c) { return KindOf(c) == CellKind::Live; }
constexpr bool isLiveText(std::string_view text) { return isLiveDigit(firstChar(text)); }

// The digit 0..9 of a live or crossed-out cell's first character; -1 for any other.
constexpr int DigitOf(char first) {
    const CellKind kind = KindOf(first);
    return kind == CellKind::Live || kind == CellKind::Crossed ? first - '0' : -1;
}

// Whether the text carries the hint mark after its first character.
constexpr bool HasHintMark(std::string_view text) { return text.size() >= 2 && text[1] == CELLhint[0]; }

// Whether the whole text is one the game writes: a single character of a known kind, or a live
// digit with the hint mark.
constexpr bool IsWellFormedCell(std::string_view text) {
    if (text.size() == 1) return KindOf(text[0]) != CellKind::Other;
    return text.size() == 2 && isLiveDigit(text[0]) && HasHintMark(text);
}

// A cell as it is shown, whoever shows it (the board's tiles, the screen reader's words).
struct CellFace {
    CellKind kind;
    int digit;    // DigitOf the cell; for a selected one, of its own text (ffirst or fsecond)
    bool hinted;  // the text carries the hint mark
};

// text is the cell's text on the board; ffirst and fsecond the texts the two selected cells hold.
constexpr CellFace FaceOf(std::string_view text, std::string_view ffirst, std::string_view fsecond) {
    const char head = firstChar(text);
    const CellKind kind = KindOf(head);
    if (kind == CellKind::Selected) return {kind, DigitOf(firstChar(head == CELL1st[0] ? ffirst : fsecond)), false};
    return {kind, DigitOf(head), HasHintMark(text)};
}

// ---- the pair rule ----

// Two digit values 1..9 pair when equal or adding up to ten.
constexpr bool PairsByValue(int a, int b) { return a == b || a + b == 10; }

// Largest number of cells the sequence may reach.
inline constexpr int maxklet = 1000;

// Add copies every live digit to the end: allowed while the sequence of `cells` cells and its
// `live` digits stay within `limit` cells.
constexpr bool CanAdd(int cells, int live, int limit) { return cells + live <= limit; }

// The widest board the neighbour scan takes.
inline constexpr int kMaxScanCols = 32;

// The one neighbour scan: walks the live cells from the end of the sequence to its start and hands
// each to visit(k, value, next, below) with its two later neighbours, the next live cell in reading
// order and the next one down its column (-1 for none; `below` is -1 too when it is `next`, so no
// pair comes twice). valueAt(k) is 0 for a cell that is not live, and anything else is handed on
// as `value`; visit returns false to stop the walk. One pass, however long the runs of crossed-out
// cells; cols <= kMaxScanCols. Always inlined: it is the solver's inner loop.
template <class ValueAt, class Visit>
[[gnu::always_inline]] constexpr void ScanNeighbours(int n, int cols, ValueAt&& valueAt, Visit&& visit) {
    std::array<int, kMaxScanCols> nextCol;
    nextCol.fill(-1);
    int nextRead = -1;
    for (int k = n - 1, c = (n - 1) % cols; k >= 0; --k, c = c == 0 ? cols - 1 : c - 1) {
        const auto value = valueAt(k);
        if (value == 0) continue;
        const int below = nextCol[c] != nextRead ? nextCol[c] : -1;
        if (!visit(k, value, nextRead, below)) return;
        nextRead = k;
        nextCol[c] = k;
    }
}

// Whether the cells at sequence indices a and b (a != b) are neighbours: nothing but crossed-out
// cells between them in reading order, or in one column of `cols` columns. crossed(k) tells
// whether the cell at index k is crossed out.
template <class Crossed>
bool AreNeighbours(int a, int b, int cols, Crossed&& crossed) {
    const int early = a < b ? a : b;
    const int late = a < b ? b : a;
    bool clear = true;
    for (int k = early + 1; k < late && clear; ++k) clear = crossed(k);
    if (clear) return true;
    if (early % cols != late % cols) return false;
    clear = true;
    for (int k = early + cols; k < late && clear; k += cols) clear = crossed(k);
    return clear;
}

// The whole rule: two live digits that pair by value and are neighbours.
template <class Crossed>
bool CanPair(int a, int digitA, int b, int digitB, int cols, Crossed&& crossed) {
    return a != b && PairsByValue(digitA, digitB) && AreNeighbours(a, b, cols, crossed);
}

// The rule asked of a board's cell texts, as a click and a replayed move ask it: firstA/firstB
// are the first characters of the two cells' own texts (a selected cell shows "a" or "b" on the
// board, so the caller hands its digit), textAt(k) the text at sequence index k.
template <class TextAt>
bool CanPairTexts(int a, char firstA, int b, char firstB, int cols, TextAt&& textAt) {
    const auto crossed = [&](int k) { return KindOf(firstChar(textAt(k))) == CellKind::Crossed; };
    return CanPair(a, DigitOf(firstA), b, DigitOf(firstB), cols, crossed);
}

}  // namespace pipkorn
