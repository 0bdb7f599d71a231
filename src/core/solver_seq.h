// The solver's sequence and its moves, shared by the depth-first search and the beam.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace pipkorn::solver_seq {

using Seq = std::vector<std::uint8_t>;

// The pair class of a digit: 1-9, 2-8, 3-7, 4-6, 5-5 each only pair within themselves.
constexpr int classOf(int d) { return d <= 5 ? d : 10 - d; }

inline int boundFrom(int live, const std::array<int, 6>& perClass) {
    int odd = 0;
    for (int c = 1; c <= 5; ++c) odd += perClass[c] & 1;
    return (live + odd) / 2;
}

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

// Takes row `row` out of the sequence when it holds no live digit, as the game does.
inline void deleteEmpty(Seq& s, int cols, int row) {
    const std::size_t begin = static_cast<std::size_t>(row) * cols;
    const std::size_t end = std::min(s.size(), begin + cols);
    if (begin >= end) return;
    for (std::size_t k = begin; k < end; ++k)
        if (s[k] != 0) return;
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(begin), s.begin() + static_cast<std::ptrdiff_t>(end));
}

inline void applyPair(Seq& s, int cols, bool fDelete, int first, int second) {
    s[first] = 0;
    s[second] = 0;
    if (!fDelete) return;
    const int upper = first / cols;
    const int lower = second / cols;
    deleteEmpty(s, cols, lower);
    if (upper != lower) deleteEmpty(s, cols, upper);
}

inline void applyAdd(Seq& s) {
    const std::size_t end = s.size();
    for (std::size_t k = 0; k < end; ++k)
        if (s[k] != 0) s.push_back(s[k]);
}

inline int liveOf(const Seq& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](std::uint8_t d) { return d != 0; }));
}

}  // namespace pipkorn::solver_seq
