// The saved-game file: one game snapshot as text lines, then the game's course when it has one;
// written atomically, read and checked whole. docs/FILES.md describes its lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_files.h"

namespace pipkorn {

// No saved game comes near this size; larger files are refused before they are read.
inline constexpr std::uintmax_t kMaxSavedGameBytes = 1u << 20;

// The file's bytes: every snapshot line followed by CR LF, then the course's lines the same way.
// The snapshot part is the same whether a course follows or not.
std::string SavedGameBytes(const std::vector<std::string>& lines, const std::optional<Course>& course = std::nullopt);

// Writes SavedGameBytes (temporary file and rename). Throws FileError
// "Unable to write to <path>"; the file that was there stays intact.
void WriteSavedGame(const std::filesystem::path& path, const std::vector<std::string>& lines,
                    const std::optional<Course>& course = std::nullopt);

// Reads and checks a whole file. Refusals: a missing file ("Файл не найден:"), a file that
// cannot be read or is too large, a line of the head that is no whole number (the conversion
// error, in the general error box's form), a version below 104, and a file that does not hold a
// sound game (too short, counts out of range, tail off the board, cells of unknown kinds).
// The lines after the snapshot are the course when they read as one and, played from its
// lay-out, it reaches the snapshot's position exactly; else they are left out without a word.
SavedGameRead ReadSavedGame(const std::filesystem::path& path);
// The same checks over the file's bytes.
SavedGameRead ParseSavedGame(std::string_view bytes);

}  // namespace pipkorn
