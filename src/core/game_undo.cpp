// The game's snapshots: pushed on the undo store before each move and taken back by Undo, and
// written for Save and read back by Open, in snapshot.h's line layout.
#include "core/game.h"

#include "core/snapshot.h"
#include "core/version.h"

namespace pipkorn {

namespace {

constexpr std::uint16_t kMaxUndo = 65535;

}  // namespace

template <class Put>
void Game::writeSnapshot(Put&& put) const {
    // Line by line in snapshot.h's order: the version, the nine fields, columns, rows, cells.
    put(kSaveVersionText);
    for (int GameState::*field : snapshot::kFields) put(std::to_string(s_.*field));
    put(std::to_string(board_.colCount()));
    put(std::to_string(board_.rowCount()));
    for (int c = 0; c < board_.colCount(); ++c)
        for (int r = 0; r < board_.rowCount(); ++r) put(board_.text(c, r));
}

bool Game::UpdateUndo() {
    // The 16-bit depth cannot overflow within the cell limit; refuse the push if it ever would.
    if (s_.UndoCounter == kMaxUndo) return false;
    const int column = s_.UndoCounter;
    int cursor = 0;
    writeSnapshot([&](std::string_view line) {
        undo_.setText(column, cursor++, line);
        if (undo_.rowCount() < cursor) undo_.setRowCount(cursor);
    });
    ++s_.UndoCounter;
    if (s_.UndoCounter > undo_.colCount()) undo_.setColCount(s_.UndoCounter);
    UpdateUndoButton();
    return true;
}

void Game::RestoreUndo() {
    if (s_.UndoCounter == 0) return;
    --s_.UndoCounter;
    UpdateUndoButton();
    const int column = s_.UndoCounter;
    int cursor = 0;
    auto read = [&]() {
        const std::string_view line = undo_.text(column, cursor++);
        if (undo_.rowCount() < cursor) undo_.setRowCount(cursor);
        return line;
    };
    // Line by line in snapshot.h's order, as writeSnapshot put them.
    read();  // the format version is checked by the loader, not here
    for (int GameState::*field : snapshot::kFields) s_.*field = StrToInt(read());
    board_.setColCount(StrToInt(read()));
    board_.setRowCount(StrToInt(read()));
    for (int c = 0; c < board_.colCount(); ++c)
        for (int r = 0; r < board_.rowCount(); ++r) board_.setText(c, r, read());
    undo_.setColCount(s_.UndoCounter);
}

void Game::MGameUndoClick() {
    giveWay();
    onBoard([this](const Hold& hold) {
        if (hold.stillCurrent()) undoOnBoard();
    });
}

void Game::undoOnBoard() {
    ClearHint();
    if (s_.fSelect > 0 || !s_.fplaying || s_.UndoCounter == 0) return;
    const int h = s_.CntTimeH;
    const int m = s_.CntTimeM;
    const int sec = s_.CntTimeS;
    touch();
    const int pairs = s_.CntMoves;
    RestoreUndo();
    if (course_ && !course_->moves.empty()) course_->moves.pop_back();
    // A pair taken back takes one off the move count; an Add leaves it as it was.
    if (played_ && s_.CntMoves == pairs && played_->adds > 0) --played_->adds;
    sound(Sound::Undo);
    // Undo never turns the clock back.
    s_.CntTimeH = h;
    s_.CntTimeM = m;
    s_.CntTimeS = sec;
    UpdateStat();
    UpdateUndoButton();
}

// ---- saving and opening ----

std::vector<std::string> Game::SnapshotForSave() {
    std::vector<std::string> lines;
    if (!s_.fplaying || s_.fSelect > 0) return lines;
    if (!UpdateUndo()) {
        // A full stack leaves no column to write through; the snapshot alone is the file.
        writeSnapshot([&](std::string_view line) { lines.emplace_back(line); });
        return lines;
    }
    const int column = s_.UndoCounter - 1;
    lines.reserve(undo_.rowCount());
    for (int r = 0; r < undo_.rowCount(); ++r) lines.emplace_back(undo_.text(column, r));
    RestoreUndo();
    return lines;
}

void Game::OpenSnapshot(const std::vector<std::string>& lines, std::optional<Course> course) {
    // A head line that is no number fails here, before the running game is given up.
    // Empty lines go into the store as one blank, and lines past the end read as empty.
    auto stored = [&](std::size_t n) {
        if (n >= lines.size()) return std::string_view();
        return lines[n].empty() ? std::string_view(" ") : std::string_view(lines[n]);
    };
    for (int n = snapshot::kVersionLine + 1; n < snapshot::kFirstCellLine; ++n)
        StrToInt(stored(static_cast<std::size_t>(n)));
    StopPlaying();
    InitGame();
    undo_.setColCount(1);
    undo_.setRowCount(static_cast<int>(lines.size()) + 2);
    undo_.clearColumn(0);
    for (std::size_t r = 0; r < lines.size(); ++r)
        undo_.setText(0, static_cast<int>(r), stored(r));
    s_.UndoCounter = 1;
    RestoreUndo();
    course_ = std::move(course);
    // The opened game's record tells what it was laid out under as far as the file says: its
    // course's lay-out, else its columns. Its Adds before the file was saved are in the course.
    beginRecord();
    if (course_) {
        played_->settings.numcols = static_cast<std::uint16_t>(course_->cols);
        played_->settings.numklet = static_cast<std::uint16_t>(course_->layout.size());
        played_->settings.fDelete = course_->fDelete ? 1 : 0;
        for (const CourseMove& move : course_->moves) played_->adds += move.add ? 1 : 0;
    }
    UpdateStat();
    touch();
}

}  // namespace pipkorn
