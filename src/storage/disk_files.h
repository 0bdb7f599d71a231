// DiskFiles: the game's files on disk. The settings file lives beside the program or, for a copy
// installed under /usr or when the program's folder cannot be written, in the user's
// configuration folder (storage/settings_file.h); saved games where the player chose; the history
// of games in the user's data folder (storage/history_file.h).
#pragma once

#include <filesystem>

#include "core/game_files.h"

namespace pipkorn {

class IniFile;

class DiskFiles : public GameFiles {
public:
    // executable: the program's path, which names the settings file ("<name>.INI").
    explicit DiskFiles(std::filesystem::path executable);

    // The settings file in use.
    const std::filesystem::path& settingsPath() const { return settings_; }

    std::optional<FileProblem> open() override;
    Settings loadSettings() override;
    WinnerTable loadWinners() override;
    Preferences loadPreferences() override;
    std::optional<FileProblem> saveSettings(const Settings& settings) override;
    std::optional<FileProblem> savePreferences(const Preferences& preferences) override;
    std::optional<FileProblem> saveWinners(const WinnerTable& winners) override;
    SavedGameRead readSavedGame(const std::string& path) override;
    std::optional<FileProblem> writeSavedGame(const std::string& path, const std::vector<std::string>& lines,
                                              const std::optional<Course>& course) override;
    // Onto the history file (storage/history_file.h): the first record of a run looks through the
    // whole file, later ones only at its ends.
    std::optional<FileProblem> appendRecord(const GameRecord& record) override;
    HistoryRead readHistory() override;

    // The folder the file dialogs open in ("GameFolder"): the window's own business, so not
    // part of GameFiles. Saving a folder the file cannot keep, or the one kept, writes nothing.
    std::string gameFolder() const;
    std::optional<FileProblem> saveGameFolder(const std::string& folder);
    // The language chosen in the menu ("Language"), written only when the player chooses one.
    std::string language() const;
    std::optional<FileProblem> saveLanguage(const std::string& language);

private:
    // Reads the settings file, lets change alter it and writes it back, where it can be written.
    template <class Change>
    std::optional<FileProblem> update(Change&& change);

    std::filesystem::path executable_;
    std::filesystem::path settings_;
    bool historyChecked_ = false;
};

}  // namespace pipkorn
