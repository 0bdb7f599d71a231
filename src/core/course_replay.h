// A course played again from its lay-out in a game of its own, with no window: the check that a
// course leads to a position, the replay's frames and the solver tool's --at all play it here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/course.h"
#include "core/game.h"
#include "core/null_shell.h"

namespace pipkorn {

class CourseReplay {
public:
    // Lays the course out; a lay-out the game could not make leaves the replay with no game.
    explicit CourseReplay(Course course);
    CourseReplay(const CourseReplay&) = delete;
    CourseReplay& operator=(const CourseReplay&) = delete;

    bool laidOut() const { return laidOut_; }
    // Plays the next move; false at the end of the course or at a move the rules refuse.
    bool step();
    // Moves played so far.
    std::size_t played() const { return played_; }
    const Game& game() const { return game_; }
    const Course& course() const { return course_; }

private:
    Course course_;
    NullShell shell_;
    Game game_{shell_};
    bool laidOut_ = false;
    std::size_t played_ = 0;
};

// Plays the replay on to `moves` moves from the lay-out; false when the course is shorter or a
// move is refused on the way.
bool PlayCourseTo(CourseReplay& replay, std::size_t moves);

// Whether the two games stand on the same position: columns, the tail and the counters of cells,
// digits, moves and score, and the kind and digit of every cell (a hint mark or a selection in
// `game` read as the digit under it). The clock is not part of it.
bool SamePosition(const Game& replayed, const Game& game);

// Whether the course, played whole from its lay-out, reaches exactly the position these snapshot
// lines hold (lines a saved-game reader accepted, or the game's own).
bool CourseReaches(const Course& course, const std::vector<std::string>& snapshot);

}  // namespace pipkorn
