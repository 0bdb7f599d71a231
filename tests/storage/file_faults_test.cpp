// Faults while writing: each ends in one FileError, the old file intact and no temporary file left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/atomic_file.h"
#include "storage/file_error.h"
#include "storage/ini_file.h"
#include "storage/saved_game.h"
#include "storage/settings.h"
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

TEST(FileFaults, ReadOnlySettingsFileStaysAsItWas) {
    TempDir dir;
    const auto path = dir / "pipkorn.INI";
    writeBytes(path, kOld);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_EQ(errorOf([&] { SaveSettings(path, Settings{}); }), "Unable to write to " + path.string());
    EXPECT_EQ(readBytes(path), kOld);
    EXPECT_EQ(entryCount(dir.path()), 1);
}

TEST(FileFaults, ReadOnlyFolder) {
    TempDir dir;
    const auto path = dir / "pipkorn.INI";
    writeBytes(path, kOld);
    test::ReadOnlyFolder readOnly(dir.path());
    ASSERT_EQ(readOnly.error(), "");
    EXPECT_EQ(errorOf([&] { SaveSettings(path, Settings{}); }), "Unable to write to " + path.string());
    EXPECT_EQ(readBytes(path), kOld);
    EXPECT_EQ(entryCount(dir.path()), 1);
}

TEST(FileFaults, TargetFolderVanished) {
    TempDir dir;
    std::filesystem::create_directory(dir / "games");
    const auto path = dir / "games" / "my.pkn";
    std::filesystem::remove(dir / "games");
    EXPECT_EQ(errorOf([&] { WriteSavedGame(path, {"0104"}); }), "Unable to write to " + path.string());
    EXPECT_FALSE(std::filesystem::exists(dir / "games"));
}

TEST(FileFaults, FolderInTheTargetsPlaceFailsAndLeavesNothing) {
    TempDir dir;
    const auto path = dir / "taken.pkn";
    std::filesystem::create_directory(path);
    writeBytes(path / "inside", "x");
    EXPECT_EQ(errorOf([&] { WriteSavedGame(path, {"0104"}); }), "Unable to write to " + path.string());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(readBytes(path / "inside"), "x");
    EXPECT_EQ(entryCount(dir.path()), 1);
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
    SaveSettings(ini, Settings{});
    EXPECT_EQ(errorOf([&] { ini.UpdateFile(); }), "Unable to write to " + big.string());
    EXPECT_EQ(std::filesystem::file_size(big), IniFile::kMaxBytes + 1);

    // A pipe in the file's place is not waited on.
    ASSERT_EQ(::mkfifo((dir / "pipe.INI").c_str(), 0644), 0);
    EXPECT_FALSE(IniFile(dir / "pipe.INI").readable());
    EXPECT_FALSE(ReadSavedGame(dir / "pipe.INI").ok());

    std::filesystem::create_directory(dir / "folder.INI");
    EXPECT_EQ(LoadSettings(dir / "folder.INI").numklet, 27);
    EXPECT_FALSE(errorOf([&] { SaveSettings(dir / "folder.INI", Settings{}); }).empty());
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
    SaveSettings(link, Settings{});
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(LoadSettings(real).numklet, 27);
    EXPECT_EQ(std::filesystem::status(real).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(entryCount(dir.path()), 2);
}

}  // namespace
}  // namespace pipkorn
