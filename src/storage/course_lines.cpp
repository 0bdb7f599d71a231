// The course's lines: written one move a line, read strictly, so that any line the writer would
// not make drops the whole course.
#include "storage/course_lines.h"

#include <charconv>
#include <utility>

#include "core/game_state.h"
#include "core/settings.h"

namespace pipkorn {

namespace {

constexpr std::string_view kAddLine = "+";
constexpr std::string_view kRuleOn = "D 1";
constexpr std::string_view kRuleOff = "D 0";

// A whole number as the writer puts it: digits only, no leading zero, at most `high`.
std::optional<int> plainNumber(std::string_view text, int high) {
    if (text.empty() || text.size() > 4 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > high) return std::nullopt;
    return value;
}

// "a b": two numbers split by one space.
std::optional<std::pair<int, int>> twoNumbers(std::string_view line, int high) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto a = plainNumber(line.substr(0, space), high);
    const auto b = plainNumber(line.substr(space + 1), high);
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

}  // namespace

std::vector<std::string> CourseLines(const Course& course) {
    std::vector<std::string> lines;
    lines.reserve(3 + course.moves.size());
    lines.emplace_back(kCourseVersionLine);
    lines.push_back(std::to_string(course.cols) + (course.fDelete ? " 1" : " 0"));
    std::string layout;
    for (std::uint8_t digit : course.layout) layout += static_cast<char>('0' + digit);
    lines.push_back(std::move(layout));
    bool rule = course.fDelete;
    for (const CourseMove& move : course.moves) {
        if (move.fDelete != rule) {
            rule = move.fDelete;
            lines.emplace_back(rule ? kRuleOn : kRuleOff);
        }
        if (move.add)
            lines.emplace_back(kAddLine);
        else
            lines.push_back(std::to_string(move.first) + " " + std::to_string(move.second));
    }
    return lines;
}

std::optional<Course> ParseCourse(const std::vector<std::string_view>& lines) {
    std::size_t begin = 0;
    while (begin < lines.size() && !lines[begin].starts_with(kCourseMark)) ++begin;
    std::size_t end = lines.size();
    while (end > begin && lines[end - 1].empty()) --end;
    if (end - begin < 3 || end - begin > kMaxCourseLines || lines[begin] != kCourseVersionLine) return std::nullopt;

    Course course;
    const auto head = twoNumbers(lines[begin + 1], kMaxCols);
    if (!head || head->first < kMinCols || head->second > 1) return std::nullopt;
    course.cols = head->first;
    course.fDelete = head->second == 1;
    const std::string_view layout = lines[begin + 2];
    if (layout.empty() || layout.size() > static_cast<std::size_t>(maxklet)) return std::nullopt;
    for (char c : layout) {
        if (c < '1' || c > '9') return std::nullopt;
        course.layout.push_back(static_cast<std::uint8_t>(c - '0'));
    }

    bool rule = course.fDelete;
    bool ruleChanged = false;  // a change of rule stands only before a move
    for (std::size_t n = begin + 3; n < end; ++n) {
        const std::string_view line = lines[n];
        if (line == kRuleOn || line == kRuleOff) {
            const bool next = line == kRuleOn;
            if (ruleChanged || next == rule) return std::nullopt;
            rule = next;
            ruleChanged = true;
            continue;
        }
        CourseMove move;
        move.fDelete = rule;
        if (line == kAddLine) {
            move.add = true;
        } else {
            const auto pair = twoNumbers(line, maxklet - 1);
            if (!pair || pair->first >= pair->second) return std::nullopt;
            move.first = pair->first;
            move.second = pair->second;
        }
        if (course.moves.size() >= kMaxCourseMoves) return std::nullopt;
        course.moves.push_back(move);
        ruleChanged = false;
    }
    if (ruleChanged) return std::nullopt;
    return course;
}

}  // namespace pipkorn
