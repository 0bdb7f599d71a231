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

// The first half of such a write, for a caller that must do something between the new bytes
// being safe on disk and their taking the target's name: a temporary file beside target holding
// bytes with the given mode, flushed. It is removed again unless putInPlace() renamed it over
// target. Each step throws FileError ("Unable to write to <target>") and changes nothing else.
class StagedFile {
public:
    StagedFile(const std::filesystem::path& target, std::string_view bytes, unsigned mode);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void putInPlace();

private:
    std::filesystem::path target_;
    std::string name_;  // empty once in place
};

// The whole file, or nothing when it does not exist (also when a folder on its path is a file).
// Throws FileError when it exists but cannot be read, is no regular file, or is larger than
// maxBytes (checked before reading).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace pipkorn
