// Fuzz target: any bytes as a saved-game file. A refused file has a message and no lines; an
// accepted one opens in a real game, survives play, and saves to a file that is accepted again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game.h"
#include "core/null_shell.h"
#include "storage/saved_game.h"
#include "fuzz_check.h"

namespace {

using namespace pipkorn;

std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    return bytes;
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

    NullShell shell;
    Game game(shell);
    game.InitGame();
    game.OpenSnapshot(read.lines);
    check(game.board().colCount() == cols && game.board().rowCount() == rows);

    // What the loaded game saves is accepted again and gives the same board.
    const auto saved = game.SnapshotForSave();
    const SavedGameRead again = ParseSavedGame(joined(saved));
    check(again.ok());
    for (std::size_t n = 12; n < read.lines.size(); ++n) check(again.lines[n] == read.lines[n]);

    // Play on the loaded board: the game must stay inside its board whatever the file held.
    game.MGameHintClick();
    game.state().fDeleteH = 1;
    game.state().fDelete = 1;
    for (int i = 0; i < 3; ++i) game.MGameHintClick();
    game.MGameNextClick();
    game.press(MouseButton::Left, 0, 0);
    game.press(MouseButton::Left, cols - 1, 0);
    game.press(MouseButton::Left, 0, rows - 1);
    game.press(MouseButton::Left, 0, 1);
    game.MGameUndoClick();
    game.tick();
    if (game.state().fplaying && game.state().fSelect == 0) check(ParseSavedGame(joined(game.SnapshotForSave())).ok());
    return 0;
}
