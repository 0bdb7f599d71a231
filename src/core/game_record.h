// GameRecord: one finished game as the player's history keeps it.
#pragma once

#include <string>

#include "core/settings.h"

namespace pipkorn {

enum class GameOutcome {
    Cleared,         // the player cleared the board
    MachineCleared,  // automatic play or a shown solution cleared it
    GivenUp,         // ended by a new game, an Open or closing the window
    TimeUp,          // ended at the clock's limit
};

struct GameRecord {
    std::string when;   // local time the game ended, "YYYY-MM-DD HH:MM:SS"
    std::string daily;  // the daily puzzle's date "YYYY-MM-DD"; empty for any other game
    Settings settings;  // the settings the game was laid out under
    GameOutcome outcome = GameOutcome::GivenUp;
    bool helped = false;  // a hint, automatic play or a shown solution was used
    int pairs = 0;        // pairs crossed out
    int adds = 0;
    int hints = 0;
    int seconds = 0;  // the game clock
    int score = 0;
    // The daily puzzle's proven best line; -1 for any other game.
    int bestPairs = -1;
    int bestAdds = -1;
    bool operator==(const GameRecord&) const = default;
};

}  // namespace pipkorn
