// The one way past Game's commands: tests and benchmarks lay out a position by hand through it.
#pragma once

#include "core/game.h"

namespace pipkorn {

struct GameAccess {
    static GameState& state(Game& game) { return game.s_; }
    static Board& board(Game& game) { return game.board_; }
};

}  // namespace pipkorn
