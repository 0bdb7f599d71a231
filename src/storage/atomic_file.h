// Whole-file reads and writes that never leave a half-written file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pipkorn {

// Writes bytes to a temporary file beside target, flushes it to disk and renames it over target.
// On any failure the old target is left as it was, the temporary file is removed, and FileError
// ("Unable to write to <target>") is thrown. A target without write permission is refused even
// for a user whose rights would override it, as a read-only file is meant to stay unchanged.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// The whole file, or nothing when it does not exist (also when a folder on its path is a file).
// Throws FileError when it exists but cannot be read, is no regular file, or is larger than
// maxBytes (checked before reading).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace pipkorn
