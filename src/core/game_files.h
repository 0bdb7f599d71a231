// GameFiles: what outlives a game (the settings, the top ten, saved games, the history). The game decides
// when to read or write; storage knows how (storage/disk_files.h), tests keep it in memory.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/course.h"
#include "core/game_record.h"
#include "core/game_state.h"
#include "core/message_box.h"
#include "core/settings.h"

namespace pipkorn {

// Why a file could not be used: the message for the error box and the system's reason, which
// the box shows on a line of its own.
struct FileProblem {
    std::string message;
    std::string detail;
};

struct SavedGameRead {
    // The snapshot's lines, up to its last cell, checked and ready for Game::OpenSnapshot.
    std::vector<std::string> lines;
    // The course the file carries after them, when it leads to that position; else none.
    std::optional<Course> course;
    // Set when the file is refused; then lines is empty and nothing should change.
    std::optional<MessageBoxText> refusal;

    bool ok() const { return !refusal.has_value(); }
};

// The player's history as read: the games, oldest first, and why it could not be read whole.
struct HistoryRead {
    std::vector<GameRecord> records;
    // Set when the history could not be read or is damaged; records then holds what could be read.
    std::optional<FileProblem> problem;
};

class GameFiles {
public:
    virtual ~GameFiles() = default;

    // Start: finds or creates the settings file. A problem means it cannot be used at all.
    virtual std::optional<FileProblem> open() = 0;
    // Missing or damaged values give the built-in ones; these never fail.
    virtual Settings loadSettings() = 0;
    virtual WinnerTable loadWinners() = 0;
    virtual Preferences loadPreferences() = 0;
    // Writes; on a problem nothing was stored.
    virtual std::optional<FileProblem> saveSettings(const Settings& settings) = 0;
    virtual std::optional<FileProblem> savePreferences(const Preferences& preferences) = 0;
    virtual std::optional<FileProblem> saveWinners(const WinnerTable& winners) = 0;

    // A saved game, read and checked whole; path as the shell's file choice gave it. The
    // snapshot's lines are written first, the course (when there is one) after them.
    virtual SavedGameRead readSavedGame(const std::string& path) = 0;
    virtual std::optional<FileProblem> writeSavedGame(const std::string& path, const std::vector<std::string>& lines,
                                                      const std::optional<Course>& course) = 0;

    // One finished game onto the player's history, and the history read back. Files that keep no
    // history store nothing and read none.
    virtual std::optional<FileProblem> appendRecord(const GameRecord&) { return std::nullopt; }
    virtual HistoryRead readHistory() { return {}; }
};

// Files that keep nothing: built-in settings, a free top ten, writes that store nothing and
// reads that find nothing. For a game played headless (benchmarks, the solver tool).
class NoFiles : public GameFiles {
public:
    std::optional<FileProblem> open() override { return std::nullopt; }
    Settings loadSettings() override { return {}; }
    WinnerTable loadWinners() override { return {}; }
    Preferences loadPreferences() override { return {}; }
    std::optional<FileProblem> saveSettings(const Settings&) override { return std::nullopt; }
    std::optional<FileProblem> savePreferences(const Preferences&) override { return std::nullopt; }
    std::optional<FileProblem> saveWinners(const WinnerTable&) override { return std::nullopt; }
    SavedGameRead readSavedGame(const std::string& path) override {
        SavedGameRead read;
        read.refusal = GeneralErrorBox("Cannot open file \"" + path + "\"");
        return read;
    }
    std::optional<FileProblem> writeSavedGame(const std::string& path, const std::vector<std::string>&,
                                              const std::optional<Course>&) override {
        return FileProblem{"Unable to write to " + path, {}};
    }
};

}  // namespace pipkorn
