// The one pair rule of the game, shared by a click (CheckCell), the hint and the solver.
#pragma once

namespace pipkorn {

// What the first character of a cell text makes of the cell.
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
    if (first == 'a' || first == 'b') return CellKind::Selected;
    if (first == '+') return CellKind::Past;
    return CellKind::Other;
}

// Two digit values 1..9 pair when equal or adding up to ten.
constexpr bool PairsByValue(int a, int b) { return a == b || a + b == 10; }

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

}  // namespace pipkorn
