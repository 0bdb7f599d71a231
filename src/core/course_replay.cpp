// Playing a course again in a game with no window, and comparing where it leads.
#include "core/course_replay.h"

#include "core/convert.h"
#include "core/rules.h"

namespace pipkorn {

CourseReplay::CourseReplay(Course course) : course_(std::move(course)) {
    laidOut_ = game_.LayOutCourse(course_);
}

bool CourseReplay::step() {
    if (!laidOut_ || played_ >= course_.moves.size()) return false;
    if (!game_.PlayCourseMove(course_.moves[played_])) return false;
    ++played_;
    return true;
}

bool PlayCourseTo(CourseReplay& replay, std::size_t moves) {
    if (!replay.laidOut() || moves > replay.course().moves.size()) return false;
    while (replay.played() < moves)
        if (!replay.step()) return false;
    return true;
}

namespace {

// A cell as the position knows it: a live digit, "0" or "+"; anything else is no position.
char cellKind(std::string_view text) {
    const char first = firstChar(text);
    const CellKind kind = KindOf(first);
    return kind == CellKind::Live || kind == CellKind::Crossed || kind == CellKind::Past ? first : '?';
}

}  // namespace

bool SamePosition(const Game& replayed, const Game& game) {
    const GameState& a = replayed.state();
    const GameState& b = game.state();
    if (replayed.cols() != game.cols() || replayed.board().rowCount() != game.board().rowCount()) return false;
    if (a.CntAll != b.CntAll || a.CntDig != b.CntDig || a.LastX != b.LastX || a.LastY != b.LastY ||
        a.CntMoves != b.CntMoves || a.CntScore != b.CntScore)
        return false;
    for (int r = 0; r < game.board().rowCount(); ++r) {
        for (int c = 0; c < game.cols(); ++c) {
            const bool selected = b.fSelect == 1 && c == b.firstcol && r == b.firstrow;
            const char want = cellKind(selected ? std::string_view(b.ffirst) : game.board().text(c, r));
            if (want == '?' || cellKind(replayed.board().text(c, r)) != want) return false;
        }
    }
    return true;
}

bool CourseReaches(const Course& course, const std::vector<std::string>& snapshot) {
    NullShell shell;
    Game saved(shell);
    saved.setSeedSource([] { return 0u; });  // the lay-out under the snapshot is thrown away
    try {
        saved.OpenSnapshot(snapshot);
    } catch (const ConvertError&) {
        return false;
    }
    CourseReplay replay(course);
    return PlayCourseTo(replay, course.moves.size()) && SamePosition(replay.game(), saved);
}

}  // namespace pipkorn
