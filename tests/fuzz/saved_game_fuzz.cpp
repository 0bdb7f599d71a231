// Fuzz target: any bytes as a saved-game file. A refused file has a message and no lines; an
// accepted one opens in a real game, survives play, and saves to a file that is accepted again.
// A course the reader keeps leads to the snapshot, is written back as it was read, replays (F7)
// to the present, and stays in step with the game through more play and a second save.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/course_replay.h"
#include "core/game.h"
#include "core/null_shell.h"
#include "storage/course_lines.h"
#include "storage/saved_game.h"
#include "fuzz_check.h"
#include "tests/common/game_access.h"

namespace {

using namespace pipkorn;

// Saved as Save writes it, course and all, and read back: accepted, with the same course.
void savesAndReadsBack(const Game& game, const std::vector<std::string>& lines) {
    const std::optional<Course> course = game.CourseForSave(lines);
    // The course the game keeps always leads to its position.
    check(course == game.course());
    const SavedGameRead again = ParseSavedGame(SavedGameBytes(lines, course));
    check(again.ok() && again.course == course);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SavedGameRead read = ParseSavedGame(bytes);
    if (!read.ok()) {
        check(read.lines.empty() && !read.refusal->text.empty() && !read.refusal->caption.empty());
        return 0;
    }
    const int cols = StrToInt(read.lines[10]);
    const int rows = StrToInt(read.lines[11]);
    check(read.lines.size() == 12 + static_cast<std::size_t>(cols) * rows);
    check(cols * rows <= maxklet + 2 * 20);

    if (read.course) {
        check(read.course->moves.size() <= kMaxCourseMoves);
        check(CourseReaches(*read.course, read.lines));
        const std::vector<std::string> written = CourseLines(*read.course);
        check(ParseCourse(std::vector<std::string_view>(written.begin(), written.end())) == read.course);
    }

    NullShell shell;
    Game game(shell);
    game.InitGame();
    game.OpenSnapshot(read.lines, read.course);
    check(game.board().colCount() == cols && game.board().rowCount() == rows);
    check(game.course() == read.course);

    // The replay runs from the lay-out (or the opened position) to the present, and ends.
    if (game.MGameReplayClick()) {
        const std::size_t frames = read.course ? read.course->moves.size() : 0;
        std::size_t shown = 1;
        while (GameAccess::replayStep(game)) check(++shown <= frames + 1);
        check(shown == frames + 1);
    }

    // What the loaded game saves is accepted again and gives the same board.
    const auto saved = GameAccess::snapshotForSave(game);
    const SavedGameRead again = ParseSavedGame(SavedGameBytes(saved));
    check(again.ok());
    for (std::size_t n = 12; n < read.lines.size(); ++n) check(again.lines[n] == read.lines[n]);
    savesAndReadsBack(game, saved);

    // Play on the loaded board: the game must stay inside its board whatever the file held.
    game.MGameHintClick();
    GameAccess::state(game).params.fDeleteH = 1;
    GameAccess::state(game).params.fDelete = 1;
    for (int i = 0; i < 3; ++i) game.MGameHintClick();
    game.MGameNextClick();
    game.press(MouseButton::Left, 0, 0);
    game.press(MouseButton::Left, cols - 1, 0);
    game.press(MouseButton::Left, 0, rows - 1);
    game.press(MouseButton::Left, 0, 1);
    game.MGameUndoClick();
    game.tick();
    if (game.state().fplaying && game.state().fSelect == 0) savesAndReadsBack(game, GameAccess::snapshotForSave(game));
    return 0;
}
