// The snapshot's layout, one text a line: the undo store keeps it as a column, a saved game as a
// file. The writer, the undo, the replay, Open and the saved-game reader all count lines here.
#pragma once

#include <array>

#include "core/game_state.h"

namespace pipkorn::snapshot {

// The head: the format version, the game's nine fields, the board's column and row counts.
inline constexpr int kVersionLine = 0;
inline constexpr int kScoreLine = 1;
inline constexpr int kAllLine = 2;
inline constexpr int kDigitsLine = 3;
inline constexpr int kMovesLine = 4;
inline constexpr int kHoursLine = 5;
inline constexpr int kMinutesLine = 6;
inline constexpr int kSecondsLine = 7;
inline constexpr int kLastXLine = 8;
inline constexpr int kLastYLine = 9;
inline constexpr int kColsLine = 10;
inline constexpr int kRowsLine = 11;
// Then the cells, column by column, each from the top row down.
inline constexpr int kFirstCellLine = 12;

// The nine fields in their lines' order, from kScoreLine on.
inline constexpr std::array<int GameState::*, 9> kFields = {
    &GameState::CntScore, &GameState::CntAll,   &GameState::CntDig, &GameState::CntMoves, &GameState::CntTimeH,
    &GameState::CntTimeM, &GameState::CntTimeS, &GameState::LastX,  &GameState::LastY};
static_assert(kScoreLine + static_cast<int>(kFields.size()) == kColsLine);
static_assert(kColsLine + 1 == kRowsLine && kRowsLine + 1 == kFirstCellLine);

}  // namespace pipkorn::snapshot
