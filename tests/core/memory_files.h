// MemoryFiles: the game's files kept in memory, so every read, write and failure can be staged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_files.h"

namespace pipkorn::test {

// Everything is public state: a test fills the fields before the game reads them and looks at them
// after it writes. Settings, winners and preferences go by plain assignment, so a load gives back
// whatever was last saved or staged.
class MemoryFiles : public GameFiles {
public:
    std::optional<FileProblem> open() override { return openProblem; }
    Settings loadSettings() override { return settings; }
    WinnerTable loadWinners() override { return winners; }
    Preferences loadPreferences() override { return preferences; }
    // The count goes up before the staged failure is looked at, so it counts attempts, refused
    // ones too. A refused write leaves the stored preferences as they were. saveSettings and
    // saveWinners keep the same order.
    std::optional<FileProblem> savePreferences(const Preferences& next) override {
        ++preferencesWrites;
        if (writeProblem) return writeProblem;
        preferences = next;
        return std::nullopt;
    }
    std::optional<FileProblem> saveSettings(const Settings& next) override {
        ++settingsWrites;
        if (writeProblem) return writeProblem;
        settings = next;
        return std::nullopt;
    }
    std::optional<FileProblem> saveWinners(const WinnerTable& table) override {
        ++winnersWrites;
        if (writeProblem) return writeProblem;
        winners = table;
        return std::nullopt;
    }
    // A path not in `games` gives a refusal, with no lines and no course filled in. The course is
    // looked up only for a game that was found.
    SavedGameRead readSavedGame(const std::string& path) override {
        SavedGameRead read;
        if (auto it = games.find(path); it != games.end()) {
            read.lines = it->second;
            if (auto c = courses.find(path); c != courses.end()) read.course = c->second;
        } else {
            read.refusal = MessageBoxText{"Ошибка!", "Файл не найден:\r" + path, Icon::Error};
        }
        return read;
    }
    std::optional<FileProblem> writeSavedGame(const std::string& path, const std::vector<std::string>& lines,
                                              const std::optional<Course>& course) override {
        if (writeProblem) return writeProblem;
        games[path] = lines;
        // Writing over a path without a course must drop the old one, or readSavedGame would pair
        // the new lines with the course of the earlier game.
        if (course)
            courses[path] = *course;
        else
            courses.erase(path);
        return std::nullopt;
    }

    // Fails by its own `recordProblem`, so a test can make the history fail while the other files
    // still write, or the reverse.
    std::optional<FileProblem> appendRecord(const GameRecord& record) override {
        ++recordWrites;
        if (recordProblem) return recordProblem;
        records.push_back(record);
        return std::nullopt;
    }
    HistoryRead readHistory() override {
        ++historyReads;
        return {records, readProblem};
    }

    std::optional<FileProblem> openProblem;
    // Shared by savePreferences, saveSettings, saveWinners and writeSavedGame, and it stays in
    // force until the test resets it.
    std::optional<FileProblem> writeProblem;
    Settings settings;
    WinnerTable winners;
    Preferences preferences;
    std::map<std::string, std::vector<std::string>> games;
    std::map<std::string, Course> courses;
    int settingsWrites = 0;
    int winnersWrites = 0;
    int preferencesWrites = 0;
    // The player's history: the records kept, every write and read tried, and the failures to
    // give (a read gives its records with its problem, as a damaged file does).
    std::vector<GameRecord> records;
    int recordWrites = 0;
    int historyReads = 0;
    std::optional<FileProblem> recordProblem;
    std::optional<FileProblem> readProblem;
};

}  // namespace pipkorn::test
