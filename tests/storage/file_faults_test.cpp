// Faults while writing: each ends in one FileError, the old file intact and no temporary file left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>

#include "storage/atomic_file.h"
#include "storage/file_error.h"
#include "storage/ini_file.h"
#include "storage/saved_game.h"
#include "storage/settings_file.h"
#include "common/read_only_folder.h"
#include "support.h"

namespace pipkorn {
namespace {

using test::entryCount;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

const std::string kOld = "[GameSettings]\r\nNumKlet=50\r\n";

// Runs f and returns the FileError's message, or "" when nothing was thrown.
template <class F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

// Every entry under folder with a file's bytes, or "/" for a folder.
std::map<std::string, std::string> contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        out[e.path().lexically_relative(folder).string()] = e.is_directory() ? "/" : readBytes(e.path());
    return out;
}

// A write that cannot happen fails with one FileError naming the file, and leaves the folder
// exactly as the fault laid it out: the old file intact, no temporary file beside it.
TEST(FileFaults, RefusedWriteLeavesTheFolderAsItWas) {
    using Path = std::filesystem::path;
    using Guard = std::unique_ptr<test::ReadOnlyFolder>;
    const auto settings = [](const Path& path) { SaveSettingsFile(path, Settings{}); };
    const auto savedGame = [](const Path& path) { WriteSavedGame(path, {"0104"}); };
    struct Fault {
        const char* name;
        // Lays the fault out in dir and returns the file to write; guard keeps it up meanwhile.
        std::function<Path(const Path& dir, Guard& guard)> lay;
        std::function<void(const Path&)> write;
        std::map<std::string, std::string> left;
    };
    const Fault faults[] = {
        {"read-only settings file",
         [](const Path& dir, Guard&) {
             writeBytes(dir / "pipkorn.INI", kOld);
             std::filesystem::permissions(dir / "pipkorn.INI",
                                          std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
             return dir / "pipkorn.INI";
         },
         settings,
         {{"pipkorn.INI", kOld}}},
        {"read-only folder",
         [](const Path& dir, Guard& guard) {
             writeBytes(dir / "pipkorn.INI", kOld);
             guard = std::make_unique<test::ReadOnlyFolder>(dir);
             return dir / "pipkorn.INI";
         },
         settings,
         {{"pipkorn.INI", kOld}}},
        {"target folder vanished",
         [](const Path& dir, Guard&) {
             std::filesystem::create_directory(dir / "games");
             std::filesystem::remove(dir / "games");
             return dir / "games" / "my.pkn";
         },
         savedGame,
         {}},
        {"folder in the target's place",
         [](const Path& dir, Guard&) {
             std::filesystem::create_directory(dir / "taken.pkn");
             writeBytes(dir / "taken.pkn" / "inside", "x");
             return dir / "taken.pkn";
         },
         savedGame,
         {{"taken.pkn", "/"}, {"taken.pkn/inside", "x"}}},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TempDir dir;
        Guard guard;
        const Path path = fault.lay(dir.path(), guard);
        if (guard) {
            ASSERT_EQ(guard->error(), "");
        }
        EXPECT_EQ(errorOf([&] { fault.write(path); }), "Unable to write to " + path.string());
        EXPECT_EQ(contents(dir.path()), fault.left);
    }
}

// The file size limit makes write() fail as on a full disk; a child process keeps the limit
// away from the test program.
TEST(FileFaults, FullDiskKeepsTheOldFile) {
    TempDir dir;
    const auto path = dir / "game.pkn";
    writeBytes(path, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::vector<std::string> lines(2000, "0104");
        const std::string message = errorOf([&] { WriteSavedGame(path, lines); });
        ::_exit(message == "Unable to write to " + path.string() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "no FileError, or another message";
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(entryCount(dir.path()), 1);
}

TEST(FileFaults, ErrorCarriesTheSystemReason) {
    TempDir dir;
    const auto path = dir / "none" / "x.pkn";
    try {
        WriteSavedGame(path, {"0104"});
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_FALSE(e.detail().empty());
    }
}

// A settings file that cannot be read (here a folder, or one too large to be a settings file) is
// never replaced by what the program knows of it.
TEST(FileFaults, UnreadableSettingsAreNotOverwritten) {
    TempDir dir;
    const auto big = dir / "big.INI";
    writeBytes(big, kOld);
    std::filesystem::resize_file(big, IniFile::kMaxBytes + 1);
    IniFile ini(big);
    EXPECT_FALSE(ini.readable());
    EXPECT_EQ(ini.ReadInteger("GameSettings", "NumKlet", 27), 27);
    SaveSettingsFile(ini, Settings{});
    EXPECT_EQ(errorOf([&] { ini.UpdateFile(); }), "Unable to write to " + big.string());
    EXPECT_EQ(std::filesystem::file_size(big), IniFile::kMaxBytes + 1);

    // A pipe in the file's place is not waited on.
    ASSERT_EQ(::mkfifo((dir / "pipe.INI").c_str(), 0644), 0);
    EXPECT_FALSE(IniFile(dir / "pipe.INI").readable());
    EXPECT_FALSE(ReadSavedGame(dir / "pipe.INI").ok());

    std::filesystem::create_directory(dir / "folder.INI");
    EXPECT_EQ(LoadSettingsFile(dir / "folder.INI").numklet, 27);
    EXPECT_FALSE(errorOf([&] { SaveSettingsFile(dir / "folder.INI", Settings{}); }).empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.INI"));
}

TEST(FileFaults, ReplacedFileKeepsItsPermissionsAndLinks) {
    TempDir dir;
    const auto real = dir / "real.INI";
    writeBytes(real, kOld);
    std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    const auto link = dir / "link.INI";
    std::filesystem::create_symlink(real, link);
    SaveSettingsFile(link, Settings{});
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(LoadSettingsFile(real).numklet, 27);
    EXPECT_EQ(std::filesystem::status(real).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(entryCount(dir.path()), 2);
}

}  // namespace
}  // namespace pipkorn
