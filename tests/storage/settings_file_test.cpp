// Settings: the file's path, first-start bytes, the 16-bit and range rules, the fallback folder.
#include "storage/settings_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "storage/cp1251.h"
#include "storage/disk_files.h"
#include "storage/file_error.h"
#include "storage/ini_file.h"
#include "common/read_only_folder.h"
#include "support.h"

namespace pipkorn {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;
using test::EnvVar;

TEST(Settings, PathFollowsTheExecutable) {
    EXPECT_EQ(SettingsPath("/opt/game/pipkorn"), "/opt/game/pipkorn.INI");
    EXPECT_EQ(SettingsPath("/opt/game/Pipkorn.exe"), "/opt/game/Pipkorn.INI");
    EXPECT_EQ(SettingsPath("/opt/my.games/pipkorn"), "/opt/my.games/pipkorn.INI");
}

TEST(Settings, FirstStartWritesTheBuiltInValuesInOrder) {
    TempDir dir;
    const auto path = dir / "pipkorn.INI";
    EXPECT_TRUE(WriteDefaultSettingsIfMissing(path));
    EXPECT_EQ(readBytes(path),
              "[GameSettings]\r\nfFlash=0\r\nfRandom=0\r\nfDelete=0\r\nfDeleteH=0\r\nNumKlet=27\r\nNumCols=9\r\n");
    writeBytes(path, "[GameSettings]\r\nNumCols=5\r\n");
    EXPECT_FALSE(WriteDefaultSettingsIfMissing(path));
    EXPECT_EQ(readBytes(path), "[GameSettings]\r\nNumCols=5\r\n");
}

TEST(Settings, PreferencesFollowTheSixKeysAndReadOffWhenMissingOrDamaged) {
    TempDir dir;
    const auto path = dir / "pipkorn.INI";
    WriteDefaultSettingsIfMissing(path);
    IniFile ini(path);
    EXPECT_EQ(LoadPreferences(ini), Preferences{});
    SavePreferences(ini, Preferences{.watch = true, .sound = false});
    ini.UpdateFile();
    EXPECT_EQ(readBytes(path), "[GameSettings]\r\nfFlash=0\r\nfRandom=0\r\nfDelete=0\r\nfDeleteH=0\r\nNumKlet=27\r\n"
                               "NumCols=9\r\nfWatch=1\r\nfSound=0\r\n");
    EXPECT_EQ(LoadPreferences(IniFile(path)), (Preferences{.watch = true, .sound = false}));
    // Each key goes back and forth on its own, in its place.
    for (const Preferences p : {Preferences{.watch = false, .sound = true}, Preferences{.watch = true, .sound = true},
                                Preferences{.watch = false, .sound = false}}) {
        IniFile again(path);
        SavePreferences(again, p);
        again.UpdateFile();
        EXPECT_EQ(LoadPreferences(IniFile(path)), p);
        const std::string tail = "NumCols=9\r\nfWatch=" + std::to_string(int{p.watch}) + "\r\nfSound=" +
                                 std::to_string(int{p.sound}) + "\r\n";
        EXPECT_TRUE(readBytes(path).ends_with(tail)) << readBytes(path);
    }
    // The six settings, saved later, leave the keys where they are.
    SavePreferences(ini, Preferences{.watch = true, .sound = true});
    ini.UpdateFile();
    SaveSettingsFile(path, Settings{});
    EXPECT_EQ(LoadPreferences(IniFile(path)), (Preferences{.watch = true, .sound = true}));
    writeBytes(path, "[GameSettings]\r\nfWatch=yes\r\nfSound=on\r\n");
    EXPECT_EQ(LoadPreferences(IniFile(path)), Preferences{});
}

// The skin key comes after the others once a skin other than classic is chosen, and stays when the
// player goes back; a value outside the three reads as classic.
TEST(Settings, SkinKeyIsWrittenOnceChosen) {
    TempDir dir;
    const auto path = dir / "pipkorn.INI";
    WriteDefaultSettingsIfMissing(path);
    const std::string six = "[GameSettings]\r\nfFlash=0\r\nfRandom=0\r\nfDelete=0\r\nfDeleteH=0\r\nNumKlet=27\r\nNumCols=9\r\n";
    auto save = [&](Preferences p) {
        IniFile ini(path);
        SavePreferences(ini, p);
        ini.UpdateFile();
    };
    save(Preferences{});
    EXPECT_EQ(readBytes(path), six + "fWatch=0\r\nfSound=0\r\n");
    save(Preferences{.skin = kSkinContrast});
    EXPECT_EQ(readBytes(path), six + "fWatch=0\r\nfSound=0\r\nSkin=2\r\n");
    EXPECT_EQ(LoadPreferences(IniFile(path)).skin, kSkinContrast);
    save(Preferences{});
    EXPECT_EQ(readBytes(path), six + "fWatch=0\r\nfSound=0\r\nSkin=0\r\n");
    for (const char* stored : {"3", "-1", "dark", ""}) {
        writeBytes(path, six + "Skin=" + stored + "\r\n");
        EXPECT_EQ(LoadPreferences(IniFile(path)).skin, kSkinClassic) << stored;
    }
    writeBytes(path, six + "Skin=1\r\n");
    EXPECT_EQ(LoadPreferences(IniFile(path)).skin, kSkinDark);
}

// The dialogs' folder is the section's last key, written when it changes and only when the file
// can give it back as it was; the rest of the file stays as it was.
TEST(Settings, GameFolderComesLastAndIsKeptOnlyWhenItReadsBack) {
    TempDir dir;
    DiskFiles files(dir / "pipkorn");
    ASSERT_FALSE(files.open());
    const auto path = dir / "pipkorn.INI";
    const std::string six = "[GameSettings]\r\nfFlash=0\r\nfRandom=0\r\nfDelete=0\r\nfDeleteH=0\r\nNumKlet=27\r\nNumCols=9\r\n";
    const std::string topTen = "[TopTen]\r\nWinner1=\xC8\xE6\r\nWinner1score=12\r\nWinner1date=01.02.2026\r\n";
    writeBytes(path, six + "fWatch=1\r\nfSound=0\r\nSkin=1\r\n" + topTen);
    EXPECT_EQ(files.gameFolder(), "");
    const std::string russian = "/home/игрок/Документы/Игры Pipkorn";
    EXPECT_FALSE(files.saveGameFolder(russian));
    EXPECT_EQ(readBytes(path), six + "fWatch=1\r\nfSound=0\r\nSkin=1\r\nGameFolder=" + Utf8ToCp1251(russian) +
                                   "\r\n" + topTen);
    EXPECT_EQ(files.gameFolder(), russian);
    EXPECT_EQ(DiskFiles(dir / "pipkorn").gameFolder(), russian);
    // Names the file would change are not written; the folder kept stays.
    for (const std::string folder : {"", "/home/a/游戏", " /home/a", "/home/a ", "/home/a\nb", "/home/\xFF"}) {
        EXPECT_FALSE(GameFolderFits(folder)) << folder;
        EXPECT_FALSE(files.saveGameFolder(folder)) << folder;
        EXPECT_EQ(files.gameFolder(), russian) << folder;
    }
    EXPECT_TRUE(GameFolderFits("/tmp/a=b;c [d]"));
    EXPECT_FALSE(files.saveGameFolder("/tmp/a=b;c [d]"));
    EXPECT_EQ(files.gameFolder(), "/tmp/a=b;c [d]");
    // The six settings and the menu's choices, saved after it, leave it where it is.
    EXPECT_FALSE(files.saveSettings(Settings{}));
    EXPECT_FALSE(files.savePreferences(Preferences{.sound = true}));
    EXPECT_TRUE(readBytes(path).starts_with(six + "fWatch=0\r\nfSound=1\r\nSkin=0\r\nGameFolder=/tmp/a=b;c [d]\r\n[TopTen]"))
        << readBytes(path);
}

TEST(Settings, CountsKeepTheirLow16BitsThenTheirRange) {
    struct Case {
        const char* stored;
        int numklet;
        int numcols;
    };
    const Case cases[] = {
        {"0", 1, 1},       {"1", 1, 1},     {"20", 20, 20},  {"25", 25, 20},    {"100", 100, 20},
        {"500", 100, 20},  {"-1", 100, 20}, {"65537", 1, 1}, {"65536", 1, 1},   {"65531", 100, 20},
        {"word", 27, 9},   {"", 27, 9},     {" 7 ", 7, 7},   {"99999999999", 27, 9},
    };
    for (const auto& c : cases) {
        const auto ini = IniFile::FromBytes(std::string("[GameSettings]\r\nNumKlet=") + c.stored +
                                            "\r\nNumCols=" + c.stored + "\r\n");
        const Settings s = LoadSettingsFile(ini);
        EXPECT_EQ(s.numklet, c.numklet) << c.stored;
        EXPECT_EQ(s.numcols, c.numcols) << c.stored;
    }
}

TEST(Settings, FlagsAreTakenAsTheyAreAndMissingKeysGiveDefaults) {
    const auto ini = IniFile::FromBytes("[GameSettings]\r\nfRandom=2\r\nfDelete=-7\r\nfFlash=x\r\n");
    const Settings s = LoadSettingsFile(ini);
    EXPECT_EQ(s.fRandom, 2);
    EXPECT_EQ(s.fDelete, -7);
    EXPECT_EQ(s.fFlash, 0);
    EXPECT_EQ(s.fDeleteH, 0);
    EXPECT_EQ(s.numklet, 27);
    EXPECT_EQ(s.numcols, 9);

    TempDir dir;
    const Settings none = LoadSettingsFile(dir / "absent.INI");
    EXPECT_EQ(none.numklet, 27);
    EXPECT_EQ(none.numcols, 9);
}

TEST(Settings, SaveWritesValuesAsTheyAreAndKeepsTheTopTen) {
    TempDir dir;
    const auto path = dir / "pipkorn.INI";
    writeBytes(path, "[TopTen]\r\nWinner1=Ann\r\n\r\n[GameSettings]\r\nNumCols=9\r\nfFlash=0\r\n");
    Settings s;
    s.numklet = 500;
    s.numcols = static_cast<std::uint16_t>(-5);
    s.fRandom = 1;
    s.fFlash = -1;
    SaveSettingsFile(path, s);
    EXPECT_EQ(readBytes(path),
              "[TopTen]\r\nWinner1=Ann\r\n\r\n[GameSettings]\r\nNumCols=65531\r\nfFlash=-1\r\n"
              "fRandom=1\r\nfDelete=0\r\nfDeleteH=0\r\nNumKlet=500\r\n");
    const Settings back = LoadSettingsFile(path);
    EXPECT_EQ(back.numklet, 100);
    EXPECT_EQ(back.numcols, 20);
    EXPECT_EQ(back.fFlash, -1);
}

// Points the user's configuration folder into the test's folder for one test.
class UserConfig {
public:
    explicit UserConfig(const std::filesystem::path& dir) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old, hadOld_ = true;
        ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    }
    ~UserConfig() {
        if (hadOld_)
            ::setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    UserConfig(const UserConfig&) = delete;
    UserConfig& operator=(const UserConfig&) = delete;

private:
    std::string old_;
    bool hadOld_ = false;
};

TEST(Settings, UnwritableProgramFolderMovesTheFileToTheUserFolder) {
    TempDir dir;
    UserConfig config(dir / "config");
    // A program "folder" that is a file cannot hold the settings, whoever runs the test.
    writeBytes(dir / "bin", "not a folder");
    const auto exe = dir / "bin" / "pipkorn";
    const auto user = dir / "config" / "Pipkorn" / "pipkorn.INI";
    EXPECT_EQ(UserSettingsPath(exe), user);

    EXPECT_EQ(PrepareSettingsFile(exe), user);
    EXPECT_EQ(LoadSettingsFile(user).numklet, 27);
    EXPECT_EQ(ActiveSettingsPath(exe), user);

    IniFile ini(SettingsPath(exe));
    Settings s;
    s.numcols = 4;
    SaveSettingsFile(ini, s);
    EXPECT_EQ(UpdateWithFallback(ini, exe), user);
    EXPECT_EQ(LoadSettingsFile(user).numcols, 4);
}

TEST(Settings, NeitherPlaceWritableGivesTheFirstError) {
    TempDir dir;
    writeBytes(dir / "bin", "");
    writeBytes(dir / "config", "");
    UserConfig config(dir / "config");
    const auto exe = dir / "bin" / "pipkorn";
    try {
        PrepareSettingsFile(exe);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + SettingsPath(exe).string());
    }
    IniFile ini(SettingsPath(exe));
    SaveSettingsFile(ini, Settings{});
    EXPECT_THROW(UpdateWithFallback(ini, exe), FileError);
}

// The user's configuration folders the game makes are closed to others, as its data folders are;
// folders that were there keep their permissions.
TEST(Settings, UserFoldersAreMadeClosedToOthers) {
    TempDir dir;
    std::filesystem::create_directory(dir / "home");
    std::filesystem::permissions(dir / "home", std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                    std::filesystem::perms::group_exec);
    EnvVar home("HOME", (dir / "home").c_str());
    struct Case {
        const char* name;
        const char* xdg;
        std::filesystem::path made;  // the highest folder the game makes
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME", "config/deep", dir / "config"},
        {"HOME", nullptr, dir / "home" / ".config"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string xdg = c.xdg ? (dir / c.xdg).string() : "";
        EnvVar config("XDG_CONFIG_HOME", c.xdg ? xdg.c_str() : nullptr);
        // Every folder from the file's up to the highest one made.
        const auto expectClosed = [&](const std::filesystem::path& file) {
            for (auto at = file.parent_path(); at != c.made.parent_path(); at = at.parent_path()) {
                struct stat st {};
                ASSERT_EQ(::stat(at.c_str(), &st), 0) << at;
                EXPECT_EQ(st.st_mode & 0777, 0700u) << at;
            }
        };
        // An installed copy starts in the user's folder; a later write makes it again when gone.
        const std::filesystem::path exe = "/usr/games/pipkorn";
        const auto user = UserSettingsPath(exe);
        ASSERT_EQ(PrepareSettingsFile(exe), user);
        expectClosed(user);
        std::filesystem::remove_all(c.made);
        IniFile ini(user);
        SaveSettingsFile(ini, Settings{});
        ASSERT_EQ(UpdateWithFallback(ini, exe), user);
        expectClosed(user);
    }
    struct stat st {};
    ASSERT_EQ(::stat((dir / "home").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
}

// An installed copy: the program's folder exists and holds no settings, but cannot be written.
TEST(Settings, ReadOnlyProgramFolderGetsTheBuiltInFileInTheUserFolder) {
    TempDir dir;
    UserConfig config(dir / "config");
    std::filesystem::create_directory(dir / "games");
    const auto exe = dir / "games" / "pipkorn";
    test::ReadOnlyFolder readOnly(dir / "games");
    ASSERT_EQ(readOnly.error(), "");

    const auto user = dir / "config" / "Pipkorn" / "pipkorn.INI";
    ASSERT_EQ(PrepareSettingsFile(exe), user);
    WriteDefaultSettingsIfMissing(dir / "beside.INI");
    EXPECT_EQ(readBytes(user), readBytes(dir / "beside.INI"));
    EXPECT_FALSE(std::filesystem::exists(SettingsPath(exe)));
    // The next start finds it there.
    EXPECT_EQ(PrepareSettingsFile(exe), user);
}

// A settings file that is there but cannot be read is reported as it is; neither start-up nor a
// later write quietly moves on to a fresh file in the user's folder.
TEST(Settings, UnreadableFileIsReportedNotReplaced) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"folder in its place", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"over the size cap",
         [](const std::filesystem::path& p) {
             writeBytes(p, "[GameSettings]\r\n");
             std::filesystem::resize_file(p, IniFile::kMaxBytes + 1);
         }},
        {"no permissions",
         [](const std::filesystem::path& p) {
             writeBytes(p, "[GameSettings]\r\nNumKlet=50\r\n");
             std::filesystem::permissions(p, std::filesystem::perms::none);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Root reads a file whatever its permissions; that case needs an ordinary user.
        if (std::string(c.name) == "no permissions" && ::geteuid() == 0) continue;
        TempDir dir;
        UserConfig config(dir / "config");
        const auto exe = dir / "pipkorn";
        c.make(SettingsPath(exe));
        try {
            PrepareSettingsFile(exe);
            ADD_FAILURE() << "no error at start-up";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + SettingsPath(exe).string() + "\"");
            EXPECT_FALSE(e.detail().empty());
        }
        IniFile ini(SettingsPath(exe));
        SaveSettingsFile(ini, Settings{});
        EXPECT_THROW(UpdateWithFallback(ini, exe), FileError);
        EXPECT_FALSE(std::filesystem::exists(dir / "config"));

        // The same for the copy in the user's folder: the file beside the program is not taken instead.
        std::filesystem::remove_all(SettingsPath(exe));
        writeBytes(SettingsPath(exe), "[GameSettings]\r\n");
        std::filesystem::create_directories(dir / "config" / "Pipkorn");
        c.make(UserSettingsPath(exe));
        EXPECT_THROW(PrepareSettingsFile(exe), FileError);
    }
}

// A copy installed under /usr keeps its settings in the user's folder whoever runs it, also when
// it could write beside itself (root); a copy anywhere else keeps them beside itself.
TEST(Settings, InstalledCopyNeverWritesBesideItself) {
    TempDir dir;
    UserConfig config(dir / "config");
    for (const char* exe : {"/usr/games/pipkorn", "/usr/bin/pipkorn", "/usr/local/games/pipkorn",
                            "/usr/lib/../games/pipkorn", "//usr/games/pipkorn"}) {
        SCOPED_TRACE(exe);
        const auto user = dir / "config" / "Pipkorn" / "pipkorn.INI";
        // Checked before anything is written: the file beside a wrong answer would land in /usr.
        ASSERT_EQ(ActiveSettingsPath(exe), user);
        EXPECT_FALSE(SettingsBesideProgram(exe));
        EXPECT_EQ(PrepareSettingsFile(exe), user);
        EXPECT_EQ(LoadSettingsFile(user).numklet, 27);

        DiskFiles files(exe);
        EXPECT_EQ(files.settingsPath(), user);
        EXPECT_FALSE(files.open());
        Settings s;
        s.numcols = 5;
        EXPECT_FALSE(files.saveSettings(s));
        EXPECT_EQ(files.settingsPath(), user);
        EXPECT_EQ(LoadSettingsFile(user).numcols, 5);
        std::filesystem::remove_all(dir / "config");
    }
    for (const char* exe : {"/opt/pipkorn/pipkorn", "/home/player/pipkorn/build/pipkorn", "/usrlocal/pipkorn",
                            "/srv/usr/pipkorn", "build/pipkorn"})
        EXPECT_TRUE(SettingsBesideProgram(exe)) << exe;
    // A build run from its own folder: the file beside it.
    const auto exe = dir / "build" / "pipkorn";
    std::filesystem::create_directories(dir / "build");
    EXPECT_EQ(PrepareSettingsFile(exe), SettingsPath(exe));
    EXPECT_TRUE(std::filesystem::exists(SettingsPath(exe)));
    EXPECT_FALSE(std::filesystem::exists(dir / "config"));
}

// With HOME unset the user's folder lies in the temporary folder, where another user may have laid
// out the name first: such a folder or file is refused (the game then plays on the built-in
// settings), and a link there is never followed.
TEST(Settings, UserFolderInTheTemporaryFolderMustBeTheUsersOwn) {
    for (const auto& c : test::kSharedFolderCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto tmp = dir / "tmp";
        std::filesystem::create_directory(tmp);
        EnvVar noHome("HOME", nullptr);
        EnvVar noXdg("XDG_CONFIG_HOME", nullptr);
        EnvVar tmpdir("TMPDIR", tmp.c_str());
        // A program folder that cannot hold the file: the user's folder is the only place.
        writeBytes(dir / "bin", "not a folder");
        const auto exe = dir / "bin" / "pipkorn";
        const auto user = tmp / "Pipkorn" / "pipkorn.INI";
        ASSERT_EQ(UserSettingsPath(exe), user);
        if (!c.plant(tmp, "pipkorn.INI")) GTEST_SKIP() << c.name << " needs root";

        DiskFiles files(exe);
        const std::optional<FileProblem> problem = files.open();
        EXPECT_EQ(problem.has_value(), c.refused);
        Settings s;
        s.numcols = 4;
        EXPECT_EQ(files.saveSettings(s).has_value(), c.refused);
        if (c.refused) {
            EXPECT_TRUE(test::nothingWrittenThroughAPlant(tmp, "pipkorn.INI"));
        } else {
            EXPECT_EQ(files.settingsPath(), user);
            EXPECT_EQ(LoadSettingsFile(user).numcols, 4);
            struct stat st {};
            ASSERT_EQ(::lstat((tmp / "Pipkorn").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u);
        }
    }
}

}  // namespace
}  // namespace pipkorn
