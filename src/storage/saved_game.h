// The saved-game file: one game snapshot as text lines, written atomically, read and checked whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell.h"

namespace pipkorn {

// A modal message box ready to show.
struct MessageBoxText {
    std::string caption;
    std::string text;
    Icon icon = Icon::Error;
};

struct SavedGameRead {
    // The snapshot's lines, up to its last cell, checked and ready for Game::OpenSnapshot.
    std::vector<std::string> lines;
    // Set when the file is refused; then lines is empty and nothing should change.
    std::optional<MessageBoxText> refusal;

    bool ok() const { return !refusal.has_value(); }
};

// No saved game comes near this size; larger files are refused before they are read.
inline constexpr std::uintmax_t kMaxSavedGameBytes = 1u << 20;

// Writes every line followed by CR LF (temporary file and rename). Throws FileError
// "Unable to write to <path>"; the file that was there stays intact.
void WriteSavedGame(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Reads and checks a whole file. Refusals: a missing file ("Файл не найден:"), a file that
// cannot be read or is too large, a line of the head that is no whole number (the conversion
// error, in the general error box's form), a version below 104, and a file that does not hold a
// sound game (too short, counts out of range, tail off the board, cells of unknown kinds).
SavedGameRead ReadSavedGame(const std::filesystem::path& path);
// The same checks over the file's bytes.
SavedGameRead ParseSavedGame(std::string_view bytes);

// The general error box: caption the application title, the message followed by a full stop
// when its last character comes after '.' in the character table, error icon.
MessageBoxText GeneralErrorBox(std::string_view message);
// The error box's full stop: added unless the message already ends in '.' or a character below it.
std::string WithFullStop(std::string_view message);

}  // namespace pipkorn
