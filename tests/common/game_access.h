// The one way past Game's commands: tests and benchmarks lay out a position by hand, and reach
// the work behind the commands, through it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"

namespace pipkorn {

struct GameAccess {
    static GameState& state(Game& game) { return game.s_; }
    static Board& board(Game& game) { return game.board_; }
    // The game a window holds (a TForm1, which names GameAccess its friend); a template so that
    // core tests need no window.
    template <class Window>
    static Game& game(Window& window) { return *window.game_; }

    static void checkCell(Game& game, int col, int row) { game.CheckCell(col, row); }
    static void clearHint(Game& game) { game.ClearHint(); }
    static void deleteEmpty(Game& game, int row) { game.DeleteEmpty(row); }
    static void stopPlaying(Game& game) { game.StopPlaying(); }
    static bool updateUndo(Game& game) { return game.UpdateUndo(); }
    static void restoreUndo(Game& game) { game.RestoreUndo(); }
    static void showScores(Game& game) { game.ShowScores(); }
    static std::vector<std::string> snapshotForSave(Game& game) { return game.SnapshotForSave(); }
    static bool stopSearch(Game& game) { return game.StopSearch(); }
    static bool replayStep(Game& game) { return game.ReplayStep(); }
    static void endReplay(Game& game) { game.EndReplay(); }
    static void setClock(Game& game, std::function<LocalTime()> clock) { game.clock_ = std::move(clock); }
};

}  // namespace pipkorn
