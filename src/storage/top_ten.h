// The top-ten table in the "TopTen" section of the settings file.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "core/game_state.h"

namespace pipkorn {

class IniFile;

using WinnerTable = std::array<tWinners, 10>;

// Name of an empty entry when the player typed nothing.
inline constexpr const char* ModestGenius = "Скромный гений";

// Missing keys give a free place (empty name, "--", empty date); present keys are taken as they are.
WinnerTable LoadWinners(const std::filesystem::path& path);
WinnerTable LoadWinners(const IniFile& ini);
// Writes place 1 to 10, each name, score, date, keeping every other line. Throws FileError.
void SaveWinners(const std::filesystem::path& path, const WinnerTable& winners);
void SaveWinners(IniFile& ini, const WinnerTable& winners);

// The place 1..10 that finalScore earns, or 0 for none (also for a score of 0). A stored score
// that is neither "--" nor a whole number counts as a free place.
int MakeNewRecord(const WinnerTable& winners, int finalScore);
// Moves places place..9 one down (the tenth drops out) and fills place; an empty name becomes
// "Скромный гений". A place outside 1..10 leaves the table as it is.
void EnterWinner(WinnerTable& winners, int place, std::string name, int score, std::string date);

}  // namespace pipkorn
