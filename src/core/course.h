// The course of a game: the lay-out it started from and every move since, in order. The game
// keeps it as it is played; a saved game carries it after the snapshot (storage/course_lines.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pipkorn {

// A course longer than this is given up: the game goes on without one. It bounds what a saved
// game's course costs to read and to check (about 9 bytes a move on disk).
inline constexpr std::size_t kMaxCourseMoves = 10000;

// One move: Add, or a pair as the sequence indices of its two cells (first < second) on the board
// as it stood at that move. fDelete is the rule it was played under ("Удалять пустые строки"),
// which an opened game takes from the settings of the day.
struct CourseMove {
    bool add = false;
    int first = -1;
    int second = -1;
    bool fDelete = false;
    bool operator==(const CourseMove&) const = default;
};

struct Course {
    int cols = 9;
    bool fDelete = false;  // the rule at the lay-out
    std::vector<std::uint8_t> layout;  // the digits laid out, 1..9, in reading order
    std::vector<CourseMove> moves;
    bool operator==(const Course&) const = default;
};

}  // namespace pipkorn
