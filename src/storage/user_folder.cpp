// Folders for the user's files, closed to others.
#include "storage/user_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "storage/file_error.h"

namespace pipkorn {

int MakeFoldersClosed(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> missing;
    for (auto at = folder; !at.empty() && !std::filesystem::exists(at, ec); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return errno;
    return 0;
}

void MakeOwnFolderInShared(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    const auto refuse = [&] {
        throw FileError("Unable to write to " + EscapeControls(file.string(), kShownPathChars), std::strerror(EPERM));
    };
    std::error_code ec;
    std::filesystem::create_directories(folder.parent_path(), ec);
    ::mkdir(folder.c_str(), 0700);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        refuse();
    if (::lstat(file.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) refuse();
}

}  // namespace pipkorn
