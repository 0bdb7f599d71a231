// The top-ten table in the "TopTen" section of the settings file.
#pragma once

#include <filesystem>

#include "core/game_state.h"

namespace pipkorn {

class IniFile;

// Missing keys give a free place (empty name, "--", empty date); present keys are taken as they are.
WinnerTable LoadWinners(const std::filesystem::path& path);
WinnerTable LoadWinners(const IniFile& ini);
// Writes place 1 to 10, each name, score, date, keeping every other line. Throws FileError.
void SaveWinners(const std::filesystem::path& path, const WinnerTable& winners);
void SaveWinners(IniFile& ini, const WinnerTable& winners);

}  // namespace pipkorn
