// The course of a game as it is played, and the moves a headless game replays it by.
#include <algorithm>

#include "core/course_replay.h"
#include "core/game.h"
#include "core/rules.h"

namespace pipkorn {

void Game::record(const CourseMove& move) {
    if (played_) {
        played_->moved = true;
        if (move.add) ++played_->adds;
    }
    if (!course_) return;
    // A course past its bound is given up whole: a saved one must stay quick to check.
    if (course_->moves.size() >= kMaxCourseMoves) {
        course_.reset();
        return;
    }
    course_->moves.push_back(move);
}

std::optional<Course> Game::CourseForSave(const std::vector<std::string>& snapshot) const {
    if (!course_ || snapshot.empty() || !CourseReaches(*course_, snapshot)) return std::nullopt;
    return course_;
}

bool Game::LayOutCourse(const Course& course) {
    if (course.cols < kMinCols || course.cols > kMaxCols) return false;
    if (course.layout.empty() || course.layout.size() > static_cast<std::size_t>(maxklet)) return false;
    if (!std::all_of(course.layout.begin(), course.layout.end(), [](std::uint8_t d) { return d >= 1 && d <= 9; }))
        return false;
    startGame(course.cols, course.fDelete, course.layout);
    return true;
}

bool Game::PlayCourseMove(const CourseMove& move) {
    // A board with no digit left was won: the game had ended there.
    if (!s_.fplaying || s_.fSelect != 0 || s_.CntDig <= 0) return false;
    if (move.add) {
        // The limit MGameNextClick keeps to.
        if (!CanAdd(s_.CntAll, s_.CntDig, maxklet)) return false;
        s_.params.fDelete = move.fDelete ? 1 : 0;
        AddNumbers();
        touch();
        return true;
    }
    const int a = move.first;
    const int b = move.second;
    if (a < 0 || a >= b || b >= s_.CntAll) return false;
    const char ta = firstChar(textAt(a));
    const char tb = firstChar(textAt(b));
    if (!isLiveDigit(ta) || !isLiveDigit(tb)) return false;
    const auto text = [&](int k) -> const std::string& { return textAt(k); };
    if (!CanPairTexts(a, ta, b, tb, cols(), text)) return false;
    s_.params.fDelete = move.fDelete ? 1 : 0;
    takePair(a, b);
    touch();
    return true;
}

}  // namespace pipkorn
