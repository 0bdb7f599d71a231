// The replay of a game's course, from its lay-out or from the undo store; the game itself is left
// exactly as it was.
#include <string>

#include "core/course_replay.h"
#include "core/game.h"
#include "core/snapshot.h"
#include "core/texts.h"

namespace pipkorn {

void CourseReplayDelete::operator()(CourseReplay* replay) const { delete replay; }

void Game::readSnapshotBoard(int column, Board& board) const {
    const int colCount = StrToInt(undo_.text(column, snapshot::kColsLine));
    const int rowCount = StrToInt(undo_.text(column, snapshot::kRowsLine));
    board.setColCount(colCount);
    board.setRowCount(rowCount);
    int line = snapshot::kFirstCellLine;
    for (int c = 0; c < board.colCount(); ++c)
        for (int r = 0; r < board.rowCount(); ++r) board.setText(c, r, undo_.text(column, line++));
}

bool Game::MGameReplayClick() {
    if (replay_) {
        EndReplay();
        return false;
    }
    StopSearch();
    stopLampGoingOn();
    if (!s_.fplaying || busy() || hintRunning_) return false;
    // The course is shown when it leads to the present; it always does unless the board was
    // set by other means than play (as tests set one).
    std::unique_ptr<CourseReplay, CourseReplayDelete> course;
    if (course_) {
        CourseReplay check(*course_);
        if (PlayCourseTo(check, course_->moves.size()) && SamePosition(check.game(), *this))
            course.reset(new CourseReplay(*course_));
    }
    const int frames = course ? static_cast<int>(course_->moves.size()) : s_.UndoCounter;
    replay_.emplace(Replay{Hold(*this), frames, status_, 0, Board{}, std::move(course)});
    // The clock stands still while the past is shown.
    shell_.setClockRunning(false);
    ReplayStep();
    wake();
    return true;
}

bool Game::ReplayStep() {
    if (!replay_) return false;
    Replay& r = *replay_;
    if (r.shown > r.frames || !r.hold.stillCurrent() || !s_.fplaying) {
        EndReplay();
        return false;
    }
    const int k = r.shown;
    try {
        if (k < r.frames && r.course) {
            // Frame 0 is the lay-out; each later one plays one more move.
            if (k > 0 && !r.course->step()) {
                EndReplay();
                return false;
            }
            r.frame = r.course->game().board();
        } else if (k < r.frames) {
            readSnapshotBoard(k, r.frame);
        } else {
            r.frame = board_;
        }
    } catch (...) {
        EndReplay();
        throw;
    }
    ++r.shown;
    Stat([k, frames = r.frames] { return text::ReplayStep(k, frames); });
    shell_.repaintBoard();
    return true;
}

void Game::EndReplay() {
    if (!replay_) return;
    const text::Caption status = replay_->status;
    replay_.reset();
    Stat(status);
    if (s_.fplaying) shell_.setClockRunning(true);
    shell_.repaintBoard();
    refreshWatch();
    wake();
}

}  // namespace pipkorn
