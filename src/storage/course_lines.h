// A game's course as the saved-game file holds it, in lines after the snapshot's last cell. The
// layout of these lines is described in docs/FILES.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/course.h"

namespace pipkorn {

// The first line of the course: the name and version of its own layout, so that a later layout
// can be told apart and an older reader drops what it does not know.
inline constexpr std::string_view kCourseMark = "COURSE ";
inline constexpr std::string_view kCourseVersionLine = "COURSE 1";

// Lines of a course no longer than kMaxCourseMoves: the version, the columns and rule, the
// lay-out, and each move with a change of rule before it at most.
inline constexpr std::size_t kMaxCourseLines = 3 + 2 * kMaxCourseMoves;

// The course's lines, without line ends.
std::vector<std::string> CourseLines(const Course& course);

// A course from the lines that follow the snapshot's last cell. Save may leave lines of an earlier,
// larger snapshot there (the undo store's column is written whole), so the course begins at the
// first line that starts with kCourseMark. None when there is no such line, when it is not
// kCourseVersionLine, or when any line after it is not one CourseLines writes (empty lines at the
// end aside). The moves are not played here: see CourseReaches.
std::optional<Course> ParseCourse(const std::vector<std::string_view>& lines);

}  // namespace pipkorn
