// Helpers of the storage tests: a temporary folder, whole-file bytes, an environment variable for
// one test, and what another user may lay out first in the temporary folder.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

namespace pipkorn::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("pipkorn-storage-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Names in the folder, to see that no temporary file was left behind.
inline int entryCount(const std::filesystem::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// What another user may have laid out first in the temporary folder for a file "Pipkorn/<name>":
// each case plants it under tmp (false when this user cannot, e.g. chown without root) and says
// whether the game must refuse it. Nothing may ever be written through a link.
struct SharedFolderCase {
    const char* name;
    bool (*plant)(const std::filesystem::path& tmp, const std::string& name);
    bool refused;
};

inline const SharedFolderCase kSharedFolderCases[] = {
    {"nothing there", [](const std::filesystem::path&, const std::string&) { return true; }, false},
    {"own closed folder",
     [](const std::filesystem::path& tmp, const std::string&) {
         std::filesystem::create_directory(tmp / "Pipkorn");
         std::filesystem::permissions(tmp / "Pipkorn", std::filesystem::perms::owner_all);
         return true;
     },
     false},
    {"folder a link",
     [](const std::filesystem::path& tmp, const std::string&) {
         std::filesystem::create_directory(tmp / "elsewhere");
         std::filesystem::permissions(tmp / "elsewhere", std::filesystem::perms::owner_all);
         std::filesystem::create_directory_symlink(tmp / "elsewhere", tmp / "Pipkorn");
         return true;
     },
     true},
    {"file a link",
     [](const std::filesystem::path& tmp, const std::string& name) {
         std::filesystem::create_directory(tmp / "Pipkorn");
         std::filesystem::permissions(tmp / "Pipkorn", std::filesystem::perms::owner_all);
         writeBytes(tmp / "target", "mine\n");
         std::filesystem::create_symlink(tmp / "target", tmp / "Pipkorn" / name);
         return true;
     },
     true},
    {"folder open to all",
     [](const std::filesystem::path& tmp, const std::string&) {
         std::filesystem::create_directory(tmp / "Pipkorn");
         std::filesystem::permissions(tmp / "Pipkorn", std::filesystem::perms::all);
         return true;
     },
     true},
    {"folder of another user",
     [](const std::filesystem::path& tmp, const std::string&) {
         std::filesystem::create_directory(tmp / "Pipkorn");
         std::filesystem::permissions(tmp / "Pipkorn", std::filesystem::perms::owner_all);
         return ::chown((tmp / "Pipkorn").c_str(), 65534, 65534) == 0;
     },
     true},
};

// After a refused case: nothing written through the link, nor into a folder that is not the user's.
inline bool nothingWrittenThroughAPlant(const std::filesystem::path& tmp, const std::string& name) {
    if (std::filesystem::exists(tmp / "elsewhere" / name)) return false;
    if (std::filesystem::exists(tmp / "target") && readBytes(tmp / "target") != "mine\n") return false;
    return std::filesystem::is_symlink(tmp / "Pipkorn" / name) || !std::filesystem::exists(tmp / "Pipkorn" / name);
}

// One environment variable set (or unset) for one test, then put back.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = std::string(old);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace pipkorn::test
