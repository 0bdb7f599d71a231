// The user's folders: where each kind lies, when it counts as shared, and how it is made.
#include "storage/user_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "storage/file_error.h"
#include "support.h"

namespace pipkorn {
namespace {

using test::EnvVar;
using test::TempDir;

unsigned modeOf(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Both kinds follow the same order: the XDG variable when absolute, else HOME, else the
// temporary folder; with no temporary folder either, there is none.
TEST(UserFolder, BothKindsFollowTheSameOrder) {
    TempDir dir;
    std::filesystem::create_directory(dir / "tmp");
    struct Case {
        const char* name;
        const char* xdg;  // relative to dir when it does not start with '/'; nullptr unsets
        const char* home;
        const char* configUnder;  // the folder expected, under dir
        const char* dataUnder;
    };
    const Case cases[] = {
        {"absolute xdg", "/x", "home", "x", "x"},
        {"relative xdg", "rel", "home", "home/.config", "home/.local/share"},
        {"empty xdg", "", "home", "home/.config", "home/.local/share"},
        {"no xdg", nullptr, "home", "home/.config", "home/.local/share"},
        {"no xdg, empty home", nullptr, "", "tmp", "tmp"},
        {"no xdg, no home", nullptr, nullptr, "tmp", "tmp"},
    };
    EnvVar tmpdir("TMPDIR", (dir / "tmp").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string xdg = c.xdg && *c.xdg == '/' ? (dir.path().string() + c.xdg) : (c.xdg ? c.xdg : "");
        const std::string home = c.home && *c.home ? (dir / c.home).string() : "";
        EnvVar homeVar("HOME", c.home ? home.c_str() : nullptr);
        EnvVar config("XDG_CONFIG_HOME", c.xdg ? xdg.c_str() : nullptr);
        EnvVar data("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
        EXPECT_EQ(UserFolder(UserFolderKind::Config), dir / c.configUnder / "Pipkorn");
        EXPECT_EQ(UserFolder(UserFolderKind::Data), dir / c.dataUnder / "Pipkorn");
        std::error_code ec;
        EXPECT_EQ(UserFolder(UserFolderKind::Data, ec), dir / c.dataUnder / "Pipkorn");
        EXPECT_FALSE(ec);
    }
    EnvVar noHome("HOME", nullptr);
    EnvVar noConfig("XDG_CONFIG_HOME", nullptr);
    EnvVar noData("XDG_DATA_HOME", nullptr);
    EnvVar noTmp("TMPDIR", (dir / "no such folder").c_str());
    for (const UserFolderKind kind : {UserFolderKind::Config, UserFolderKind::Data}) {
        std::error_code ec;
        EXPECT_EQ(UserFolder(kind, ec), std::filesystem::path());
        EXPECT_TRUE(ec);
        EXPECT_THROW(UserFolder(kind), std::filesystem::filesystem_error);
    }
}

// A folder counts as shared when others may write the folder it lies in, or when it lies in the
// temporary folder for want of a home, whatever that folder's own permissions.
TEST(UserFolder, SharedWhereOthersMayWriteOrWithoutAHome) {
    TempDir dir;
    for (const char* name : {"open", "group", "closed", "tmp"}) std::filesystem::create_directory(dir / name);
    std::filesystem::permissions(dir / "open", std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    std::filesystem::permissions(dir / "group", std::filesystem::perms::owner_all | std::filesystem::perms::group_all);
    std::filesystem::permissions(dir / "closed", std::filesystem::perms::owner_all);
    std::filesystem::permissions(dir / "tmp", std::filesystem::perms::owner_all);
    EnvVar tmpdir("TMPDIR", (dir / "tmp").c_str());
    const auto file = [&](const char* base) { return dir / base / "Pipkorn" / "f"; };
    {
        EnvVar home("HOME", (dir / "home").c_str());
        EXPECT_TRUE(InSharedFolder(file("open")));
        EXPECT_TRUE(InSharedFolder(file("group")));
        EXPECT_FALSE(InSharedFolder(file("closed")));
        EXPECT_FALSE(InSharedFolder(file("tmp")));
    }
    for (const char* noHome : {"", static_cast<const char*>(nullptr)}) {
        EnvVar home("HOME", noHome);
        EXPECT_TRUE(InSharedFolder(file("tmp")));
        EXPECT_TRUE(InSharedFolder(file("open")));
        EXPECT_FALSE(InSharedFolder(file("closed")));
    }
}

// Every folder made on the way is closed to others, for either kind; one already there keeps
// its permissions.
TEST(UserFolder, FoldersAreMadeClosedToOthers) {
    TempDir dir;
    EnvVar home("HOME", (dir / "home").c_str());
    EnvVar noConfig("XDG_CONFIG_HOME", nullptr);
    EnvVar noData("XDG_DATA_HOME", nullptr);
    std::filesystem::create_directory(dir / "home");
    std::filesystem::permissions(dir / "home", std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                    std::filesystem::perms::group_exec);
    for (const UserFolderKind kind : {UserFolderKind::Config, UserFolderKind::Data}) {
        const auto folder = UserFolder(kind);
        ASSERT_EQ(MakeUserFolder(folder / "file"), 0);
        for (auto at = folder; at != dir / "home"; at = at.parent_path()) EXPECT_EQ(modeOf(at), 0700u) << at;
    }
    EXPECT_EQ(modeOf(dir / "home"), 0750u);
    // A folder that cannot be made: its error number, nothing thrown.
    test::writeBytes(dir / "file", "");
    EXPECT_EQ(MakeUserFolder(dir / "file" / "Pipkorn" / "f"), ENOTDIR);
}

}  // namespace
}  // namespace pipkorn
