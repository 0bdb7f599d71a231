// DiskFiles: the settings file's policy, the saved-game files and the history behind the game's flows.
#include "storage/disk_files.h"

#include "storage/file_error.h"
#include "storage/history_file.h"
#include "storage/ini_file.h"
#include "storage/saved_game.h"
#include "storage/settings_file.h"
#include "storage/top_ten.h"

namespace pipkorn {

namespace {

FileProblem problem(const FileError& e) { return {e.what(), e.detail()}; }

}  // namespace

DiskFiles::DiskFiles(std::filesystem::path executable)
    : executable_(std::move(executable)), settings_(ActiveSettingsPath(executable_)) {}

std::optional<FileProblem> DiskFiles::open() {
    try {
        settings_ = PrepareSettingsFile(executable_);
    } catch (const FileError& e) {
        return problem(e);
    }
    return std::nullopt;
}

Settings DiskFiles::loadSettings() { return LoadSettingsFile(settings_); }

WinnerTable DiskFiles::loadWinners() { return LoadWinners(settings_); }

Preferences DiskFiles::loadPreferences() { return LoadPreferences(IniFile(settings_)); }

template <class Change>
std::optional<FileProblem> DiskFiles::update(Change&& change) {
    try {
        IniFile ini(settings_);
        change(ini);
        settings_ = UpdateWithFallback(ini, executable_);
    } catch (const FileError& e) {
        return problem(e);
    }
    return std::nullopt;
}

std::optional<FileProblem> DiskFiles::saveSettings(const Settings& settings) {
    return update([&](IniFile& ini) { SaveSettingsFile(ini, settings); });
}

std::optional<FileProblem> DiskFiles::savePreferences(const Preferences& preferences) {
    return update([&](IniFile& ini) { SavePreferences(ini, preferences); });
}

std::optional<FileProblem> DiskFiles::saveWinners(const WinnerTable& winners) {
    return update([&](IniFile& ini) { SaveWinners(ini, winners); });
}

std::string DiskFiles::gameFolder() const { return LoadGameFolder(IniFile(settings_)); }

std::optional<FileProblem> DiskFiles::saveGameFolder(const std::string& folder) {
    if (!GameFolderFits(folder) || gameFolder() == folder) return std::nullopt;
    return update([&](IniFile& ini) { SaveGameFolder(ini, folder); });
}

std::string DiskFiles::language() const { return LoadLanguage(IniFile(settings_)); }

std::optional<FileProblem> DiskFiles::saveLanguage(const std::string& language) {
    if (this->language() == language) return std::nullopt;
    return update([&](IniFile& ini) { SaveLanguage(ini, language); });
}

SavedGameRead DiskFiles::readSavedGame(const std::string& path) { return ReadSavedGame(path); }

std::optional<FileProblem> DiskFiles::writeSavedGame(const std::string& path, const std::vector<std::string>& lines,
                                                     const std::optional<Course>& course) {
    try {
        WriteSavedGame(path, lines, course);
    } catch (const FileError& e) {
        return problem(e);
    }
    return std::nullopt;
}

std::optional<FileProblem> DiskFiles::appendRecord(const GameRecord& record) {
    auto problem = AppendHistory(HistoryPath(), record, historyChecked_ ? HistoryCheck::Ends : HistoryCheck::Whole);
    if (!problem) historyChecked_ = true;
    return problem;
}

HistoryRead DiskFiles::readHistory() { return ReadHistory(HistoryPath()); }

}  // namespace pipkorn
