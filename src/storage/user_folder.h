// The user's folders for the game's files, one policy for both: where they are, when they lie
// where others could lay names out first, and how they are made (closed to others).
#pragma once

#include <filesystem>
#include <system_error>

namespace pipkorn {

enum class UserFolderKind {
    Config,  // the settings file: $XDG_CONFIG_HOME, else ~/.config
    Data,    // the history: $XDG_DATA_HOME, else ~/.local/share
};

// "Pipkorn" in the user's folder of that kind: the XDG variable when it names an absolute path
// (a relative one is ignored, as the XDG rules say), else the folder under $HOME when HOME is set
// and not empty, else the system's temporary folder. Only the last can fail: the first form then
// throws std::filesystem::filesystem_error, the second gives an empty path and sets ec.
std::filesystem::path UserFolder(UserFolderKind kind);
std::filesystem::path UserFolder(UserFolderKind kind, std::error_code& ec);

// Whether file's folder lies where another user may have laid out the same names first: in a
// folder others may write into, or in the temporary folder taken for want of a home.
bool InSharedFolder(const std::filesystem::path& file);

// Makes the folder for file and every missing folder above it, each closed to others (0700, as
// the XDG rules ask). In a shared folder (InSharedFolder) the folder is taken only when it is a
// real folder of this user that no one else can write, and file only when it is absent or a
// regular file of this user; a link planted there is never followed: else throws FileError
// "Unable to write to <file>". The system's error number when a folder could not be made, else 0.
int MakeUserFolder(const std::filesystem::path& file);

}  // namespace pipkorn
