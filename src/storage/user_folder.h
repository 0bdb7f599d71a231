// Folders for the user's files: created closed to others, and checked where others could lay
// them out first (the shared temporary folder).
#pragma once

#include <filesystem>

namespace pipkorn {

// Creates folder and every missing folder above it, each closed to others (0700, as the XDG
// rules ask for the folders they name). The system's error number when one could not be made, else 0.
int MakeFoldersClosed(const std::filesystem::path& folder);

// For a file whose folder lies in the shared temporary folder, where any user may have laid out
// the same names first: creates the folder (0700) and takes it only when it is a real folder of
// this user that no one else can write, and the file only when it is absent or a regular file of
// this user; a link planted there is never followed. Throws FileError "Unable to write to <file>"
// otherwise.
void MakeOwnFolderInShared(const std::filesystem::path& file);

}  // namespace pipkorn
