// The settings file: where it lives, and its "GameSettings" section read and written by the keys' table
// (kSettingKeys, core/settings.h).
#pragma once

#include <filesystem>
#include <string>

#include "core/settings.h"

namespace pipkorn {

class IniFile;

// The executable's folder and name with the extension ".INI".
std::filesystem::path SettingsPath(const std::filesystem::path& executable);
// The same file name in the user's configuration folder (UserFolder, storage/user_folder.h), used
// by an installed copy and when the program's folder cannot be written. Throws
// std::filesystem::filesystem_error when that folder would be the temporary folder and there is none.
std::filesystem::path UserSettingsPath(const std::filesystem::path& executable);
// Whether the program keeps its settings beside itself: any copy but one installed in a system
// folder (under /usr), which must never leave a file there that would outlive it and reach every
// user.
bool SettingsBesideProgram(const std::filesystem::path& executable);
// The settings file in use. An installed copy: always the user's. Any other: the user's copy when
// it exists, else the one beside the executable.
std::filesystem::path ActiveSettingsPath(const std::filesystem::path& executable);

// Writes the built-in settings when no file exists at path; true when it wrote. Throws FileError.
bool WriteDefaultSettingsIfMissing(const std::filesystem::path& path);

// Start-up: the settings file in use (ActiveSettingsPath), created with the built-in settings
// when missing; when the program's folder cannot be written, created in the user's folder
// instead. Throws FileError when neither place can be written, and "Cannot open file" when the
// file in use exists but cannot be read (no other file is taken then). The user's folders are
// made as MakeUserFolder makes them: closed to others, and in a shared folder taken only when
// they are this user's own, with no link or other user's file in the file's place; else FileError.
std::filesystem::path PrepareSettingsFile(const std::filesystem::path& executable);
// Writes ini to its file; when that fails for the file beside the executable, writes the same
// content to the user's folder, which is then the file in use. Returns the path written.
// Throws the first FileError when neither place can be written, or at once when ini's file
// could not be read.
std::filesystem::path UpdateWithFallback(IniFile& ini, const std::filesystem::path& executable);

// Missing keys and values that are no whole numbers give the built-in values; NumKlet and
// NumCols keep their low 16 bits and are then brought into kMinKlet..kMaxKlet and kMinCols..kMaxCols. Never throws.
Settings LoadSettingsFile(const std::filesystem::path& path);
Settings LoadSettingsFile(const IniFile& ini);
// Writes the six keys as they are (flags as 32-bit values, counts as 0..65535), keeping every
// other line of the file. Throws FileError "Unable to write to <path>".
void SaveSettingsFile(const std::filesystem::path& path, const Settings& settings);
void SaveSettingsFile(IniFile& ini, const Settings& settings);

// The menu's own choices in the same section, their keys after the six; a missing or unreadable
// switch is off, a skin outside its range classic. Written only when the player changes them; the
// skin's key only once it is not classic.
Preferences LoadPreferences(const IniFile& ini);
void SavePreferences(IniFile& ini, const Preferences& preferences);

// "GameFolder", the last key of the section: the folder of the game file chosen last in the save
// or open dialog, where both open next time. Empty when none is kept.
std::string LoadGameFolder(const IniFile& ini);
// Whether the file can keep the folder's name so that it reads back the same: not empty, in
// Windows-1251, no blank at either end, no line break. A folder that cannot be kept is not written.
bool GameFolderFits(const std::string& folder);
void SaveGameFolder(IniFile& ini, const std::string& folder);

// "Language", after it: the code of the language chosen in the menu, as it stands in the file
// (the window decides what a code it does not know means); empty for none.
std::string LoadLanguage(const IniFile& ini);
void SaveLanguage(IniFile& ini, const std::string& language);

}  // namespace pipkorn
