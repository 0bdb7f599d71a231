// The user's folders: the XDG lookup, the shared-folder test and the folders made closed.
#include "storage/user_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "storage/file_error.h"

namespace pipkorn {

namespace {

constexpr const char* kFolderName = "Pipkorn";

// HOME when it names a folder; an empty one names none.
std::optional<std::filesystem::path> home() {
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h);
    return std::nullopt;
}

// The user's own folder of the kind; none when neither the XDG variable nor HOME names one.
std::optional<std::filesystem::path> ownBase(UserFolderKind kind) {
    const bool config = kind == UserFolderKind::Config;
    if (const char* xdg = std::getenv(config ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg);
    if (const auto h = home()) return config ? *h / ".config" : *h / ".local" / "share";
    return std::nullopt;
}

// Every missing folder up to folder, each 0700.
int makeFoldersClosed(const std::filesystem::path& folder) {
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

// The folder in a shared folder, taken only when it is the user's own; see MakeUserFolder.
void makeOwnFolderInShared(const std::filesystem::path& file) {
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

}  // namespace

std::filesystem::path UserFolder(UserFolderKind kind) {
    // The temporary folder is asked only when needed: it fails when $TMPDIR names no folder.
    const auto own = ownBase(kind);
    return (own ? *own : std::filesystem::temp_directory_path()) / kFolderName;
}

std::filesystem::path UserFolder(UserFolderKind kind, std::error_code& ec) {
    ec.clear();
    if (const auto own = ownBase(kind)) return *own / kFolderName;
    const auto tmp = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path() : tmp / kFolderName;
}

bool InSharedFolder(const std::filesystem::path& file) {
    const auto base = file.parent_path().parent_path();
    struct stat st {};
    if (::stat(base.c_str(), &st) == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return true;
    // Without a home the folder is the temporary folder's, whatever $TMPDIR's own permissions.
    if (home()) return false;
    std::error_code ec;
    const auto tmp = std::filesystem::temp_directory_path(ec);
    return !ec && std::filesystem::equivalent(base, tmp, ec);
}

int MakeUserFolder(const std::filesystem::path& file) {
    if (!InSharedFolder(file)) return makeFoldersClosed(file.parent_path());
    makeOwnFolderInShared(file);
    return 0;
}

}  // namespace pipkorn
