// The "GameSettings" section: where the file lives, reading with the range rules, writing.
#include "storage/settings_file.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "core/game_state.h"
#include "storage/atomic_file.h"
#include "storage/file_error.h"
#include "storage/ini_file.h"
#include "storage/user_folder.h"

namespace pipkorn {

namespace {

constexpr const char* kSection = "GameSettings";

constexpr const SettingKey& kGameFolder = KeyOf(KeyType::Folder);
constexpr const SettingKey& kLanguage = KeyOf(KeyType::Language);

// Low 16 bits of the stored number, then into the key's range.
std::uint16_t countIn(int stored, const SettingKey& key) {
    const auto low = static_cast<std::uint16_t>(static_cast<unsigned>(stored) & 0xFFFFu);
    return std::clamp(low, static_cast<std::uint16_t>(key.min), static_cast<std::uint16_t>(key.max));
}

}  // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& executable) {
    std::filesystem::path path = executable;
    return path.replace_extension(".INI");
}

std::filesystem::path UserSettingsPath(const std::filesystem::path& executable) {
    return UserFolder(UserFolderKind::Config) / SettingsPath(executable).filename();
}

bool SettingsBesideProgram(const std::filesystem::path& executable) {
    const std::filesystem::path normal = executable.lexically_normal();
    const auto first = normal.begin();
    return !(normal.is_absolute() && first != normal.end() && std::next(first) != normal.end() &&
             *std::next(first) == "usr");
}

// The order: an installed copy (under /usr) uses the user's file only; any other copy uses the
// user's file when it exists, else the one beside the program, and moves to the user's folder
// when the program's folder cannot be written.
std::filesystem::path ActiveSettingsPath(const std::filesystem::path& executable) {
    const auto user = UserSettingsPath(executable);
    if (!SettingsBesideProgram(executable)) return user;
    std::error_code ec;
    if (std::filesystem::exists(user, ec)) return user;
    return SettingsPath(executable);
}

bool WriteDefaultSettingsIfMissing(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) || std::filesystem::is_symlink(path, ec)) return false;
    SaveSettingsFile(path, Settings{});
    return true;
}

std::filesystem::path PrepareSettingsFile(const std::filesystem::path& executable) {
    const auto path = ActiveSettingsPath(executable);
    const auto user = UserSettingsPath(executable);
    // A folder that could not be made shows as the file's write failing, with the file's name.
    if (path == user) MakeUserFolder(user);
    // A file that is there but cannot be read is reported: taking another one instead would
    // quietly leave the player's settings and top ten behind.
    if (ReadWholeFile(path, IniFile::kMaxBytes)) return path;
    try {
        WriteDefaultSettingsIfMissing(path);
        return path;
    } catch (const FileError&) {
        if (path == user) throw;
        const auto first = std::current_exception();
        try {
            MakeUserFolder(user);
            WriteDefaultSettingsIfMissing(user);
            return user;
        } catch (const FileError&) {
            std::rethrow_exception(first);
        }
    }
}

std::filesystem::path UpdateWithFallback(IniFile& ini, const std::filesystem::path& executable) {
    const auto user = UserSettingsPath(executable);
    try {
        if (ini.path() == user) MakeUserFolder(user);
        ini.UpdateFile();
        return ini.path();
    } catch (const FileError&) {
        // Only a program folder that cannot take the file moves it; a file that could not be
        // read stays the one in use.
        if (ini.path() == user || !ini.readable()) throw;
        const auto first = std::current_exception();
        try {
            MakeUserFolder(user);
            ini.UpdateFileAs(user);
            return user;
        } catch (const FileError&) {
            std::rethrow_exception(first);
        }
    }
}

Settings LoadSettingsFile(const IniFile& ini) {
    Settings s;
    ForEachKey<Settings>([&](const SettingKey& key, auto member) {
        const int stored = ini.ReadInteger(kSection, key.name, key.initial);
        s.*member = key.type == KeyType::Count ? countIn(stored, key) : stored;
    });
    return s;
}

Settings LoadSettingsFile(const std::filesystem::path& path) { return LoadSettingsFile(IniFile(path)); }

void SaveSettingsFile(IniFile& ini, const Settings& s) {
    ForEachKey<Settings>([&](const SettingKey& key, auto member) { ini.WriteInteger(kSection, key.name, s.*member); });
}

Preferences LoadPreferences(const IniFile& ini) {
    Preferences p;
    ForEachKey<Preferences>([&](const SettingKey& key, auto member) {
        const int stored = ini.ReadInteger(kSection, key.name, key.initial);
        p.*member = key.type == KeyType::Switch ? stored != 0 : KnownChoice(key, stored);
    });
    return p;
}

void SavePreferences(IniFile& ini, const Preferences& p) {
    ForEachKey<Preferences>([&](const SettingKey& key, auto member) {
        const int value = p.*member;
        // A choice never made writes no key, so a player who never chose a skin keeps the file as it was.
        if (key.type == KeyType::Choice && value == key.initial && !ini.ValueExists(kSection, key.name)) return;
        ini.WriteInteger(kSection, key.name, value);
    });
}

std::string LoadGameFolder(const IniFile& ini) { return ini.ReadString(kSection, kGameFolder.name, ""); }

bool GameFolderFits(const std::string& folder) {
    if (folder.empty()) return false;
    IniFile probe = IniFile::FromBytes("");
    SaveGameFolder(probe, folder);
    return LoadGameFolder(IniFile::FromBytes(probe.Bytes())) == folder;
}

void SaveGameFolder(IniFile& ini, const std::string& folder) { ini.WriteString(kSection, kGameFolder.name, folder); }

std::string LoadLanguage(const IniFile& ini) { return ini.ReadString(kSection, kLanguage.name, ""); }

void SaveLanguage(IniFile& ini, const std::string& language) { ini.WriteString(kSection, kLanguage.name, language); }

void SaveSettingsFile(const std::filesystem::path& path, const Settings& settings) {
    IniFile ini(path);
    SaveSettingsFile(ini, settings);
    ini.UpdateFile();
}

}  // namespace pipkorn
