// The game's rules as they act on a sequence of digits, one byte a cell (0 for a crossed-out
// one): what a pair and an Add leave behind, and what the classes of the digits left say about
// the pairs to come. Shared by the solver's depth-first search, its beam and the daily puzzle;
// the functions take any container of bytes (the daily puzzle keeps its sequences as strings).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/rules.h"

namespace pipkorn::sequence {

// The solver's and the beam's sequence.
using Seq = std::vector<std::uint8_t>;

// The pair class of a digit: 1-9, 2-8, 3-7, 4-6, 5-5 each only pair within themselves.
constexpr int classOf(int d) { return d <= 5 ? d : 10 - d; }

// Live digits by class, 1..5 (0 unused).
using ClassCounts = std::array<int, 6>;

constexpr int oddClasses(const ClassCounts& perClass) {
    int odd = 0;
    for (int c = 1; c <= 5; ++c) odd += perClass[static_cast<std::size_t>(c)] & 1;
    return odd;
}

// Fewest pairs that can clear `live` digits of which `odd` classes have an odd count: each pair
// takes two digits of one class, and an odd class needs an Add, made while its digit is live.
constexpr int pairsBound(int live, int odd) { return (live + odd) / 2; }

// Without the taking out of rows no cell ever leaves the sequence: once fewer cells are left
// below the limit than there are odd classes, no Add can come any more while some class needs one.
constexpr bool addsRunOut(int cells, int limit, bool fDelete, int odd) { return !fDelete && limit - cells < odd; }

// An Add as the solver plays it: within the cell limit and, on paper, only when no pair is left.
constexpr bool addFits(int cells, int live, int limit, bool paper, bool pairLeft) {
    return (!paper || !pairLeft) && CanAdd(cells, live, limit);
}

struct Census {
    int live = 0;
    int odd = 0;  // classes of odd count
};

template <class S>
Census censusOf(const S& s) {
    ClassCounts perClass{};
    int live = 0;
    for (const auto d : s) {
        if (d == 0) continue;
        ++live;
        ++perClass[static_cast<std::size_t>(classOf(d))];
    }
    return {live, oddClasses(perClass)};
}

template <class S>
int liveOf(const S& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](auto d) { return d != 0; }));
}

// Whether any two live digits of the sequence pair.
inline bool anyPair(const Seq& s, int cols) {
    bool found = false;
    const auto digitAt = [&s](int k) { return static_cast<int>(s[static_cast<std::size_t>(k)]); };
    ScanNeighbours(static_cast<int>(s.size()), cols, digitAt, [&](int, int v, int next, int below) {
        found = (next >= 0 && PairsByValue(v, s[static_cast<std::size_t>(next)])) ||
                (below >= 0 && PairsByValue(v, s[static_cast<std::size_t>(below)]));
        return !found;
    });
    return found;
}

// Takes row `row` out of the sequence when it holds no live digit, as the game does.
template <class S>
void deleteEmpty(S& s, int cols, int row) {
    const std::size_t begin = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols);
    const std::size_t end = std::min(s.size(), begin + static_cast<std::size_t>(cols));
    if (begin >= end) return;
    for (std::size_t k = begin; k < end; ++k)
        if (s[k] != 0) return;
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(begin), s.begin() + static_cast<std::ptrdiff_t>(end));
}

// As the game takes a pair: both crossed out, then the lower row and the upper one taken out
// when empty (the lower first, so the upper does not move).
template <class S>
void applyPair(S& s, int cols, bool fDelete, int first, int second) {
    s[static_cast<std::size_t>(first)] = 0;
    s[static_cast<std::size_t>(second)] = 0;
    if (!fDelete) return;
    const int upper = first / cols;
    const int lower = second / cols;
    deleteEmpty(s, cols, lower);
    if (upper != lower) deleteEmpty(s, cols, upper);
}

// Add: every live digit copied to the end, in order.
template <class S>
void applyAdd(S& s) {
    const std::size_t end = s.size();
    for (std::size_t k = 0; k < end; ++k)
        if (s[k] != 0) s.push_back(s[k]);
}

// The solver's hash of a sequence (its table and the beam's duplicates).
inline std::uint64_t hashOf(const Seq& s) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ (s.size() * 0xC2B2AE3D27D4EB4Full);
    std::size_t k = 0;
    for (; k + 8 <= s.size(); k += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + k, 8);
        h = (h ^ w) * 0x9FB21C651E98DF25ull;
        h ^= h >> 29;
    }
    std::uint64_t w = 0;
    for (std::size_t i = 0; k + i < s.size(); ++i) w |= static_cast<std::uint64_t>(s[k + i]) << (8 * i);
    h = (h ^ w) * 0x9FB21C651E98DF25ull;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return h;
}

}  // namespace pipkorn::sequence
