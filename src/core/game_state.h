// The one record of game-wide fields, named as the state inspector shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/catalogue.h"
#include "core/rules.h"  // maxklet, which most readers of the state read with it
#include "core/settings.h"

namespace pipkorn {

// Score text of a free top-ten place.
inline constexpr const char* EmptyScore = "--";

struct tWinners {
    std::string Name;
    std::string Score = EmptyScore;
    std::string Date;
};

using WinnerTable = std::array<tWinners, 10>;

// What the game in hand is played with, held apart from the settings the player chose: a daily
// puzzle brings its own rule for empty rows, automatic play crosses out the cells it hinted, and
// a replayed course follows the rule of each of its moves. Its columns are the board's own.
struct GameParams {
    int fDelete = 0;   // empty rows are taken out
    int fDeleteH = 0;  // the hint crosses out the pair it finds
};

// The settings the player chose come first, under their own names; nothing but new settings
// (Game::ApplySettings) writes them.
struct GameState : Settings {
    // what the game in hand is played with
    GameParams params;

    // flags
    int fplaying = 0;
    int fAuto = 0;
    int fHintFound = 0;
    bool fTest = false;
    bool fScores = false;

    // selection
    int fSelect = 0;
    std::string ffirst;
    std::string fsecond;
    int firstcol = 0;
    int firstrow = 0;
    int secondcol = 0;
    int secondrow = 0;

    // tail of the sequence
    int LastX = 0;
    int LastY = 0;

    // counters
    int CntAll = 0;
    int CntDig = 0;
    int CntMoves = 0;
    int CntScore = 0;
    int CntHints = 0;

    // game clock
    int CntTimeH = 0;
    int CntTimeM = 0;
    int CntTimeS = 0;

    std::uint16_t UndoCounter = 0;

    // top ten
    text::Caption SavedStat;  // the status line that comes back when the panel closes
    WinnerTable Winners{};
    int NewPlace = 0;
    std::string WinnerName;
};

}  // namespace pipkorn
