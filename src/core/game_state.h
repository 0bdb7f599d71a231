// The one record of game-wide fields, named as the state inspector shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pipkorn {

// Largest number of cells the sequence may reach.
inline constexpr int maxklet = 1000;
// Ranges of the two number settings: columns of the board and cells at the start.
inline constexpr int kMinCols = 1;
inline constexpr int kMaxCols = 20;
inline constexpr int kMinKlet = 1;
inline constexpr int kMaxKlet = 100;
// Score text of a free top-ten place.
inline constexpr const char* EmptyScore = "--";

struct tWinners {
    std::string Name;
    std::string Score = EmptyScore;
    std::string Date;
};

struct GameState {
    // settings
    std::uint16_t numcols = 9;
    std::uint16_t numklet = 27;
    int fRandom = 0;
    int fDelete = 0;
    int fDeleteH = 0;
    int fFlash = 0;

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
    std::string SavedStat;
    std::array<tWinners, 10> Winners{};
    int NewPlace = 0;
    std::string WinnerName;
};

}  // namespace pipkorn
