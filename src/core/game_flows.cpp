// The game's flows that reach its files: start, new settings, the top ten at close, saving and
// opening a game. The shell only picks files and shows boxes; GameFiles reads and writes.
#include "core/game.h"

#include "core/texts.h"

namespace pipkorn {

void Game::showFileProblem(const FileProblem& problem) {
    shell_.showError(ProblemMessage(problem));
}

// ---- settings and the top ten ----

void Game::LoadSettingsAndWinners() {
    if (const auto problem = files_.open()) {
        // Said once, when the window is up; the game plays on the built-in settings with a
        // free top ten.
        filesBroken_ = true;
        std::string reason = problem->message;
        if (!problem->detail.empty()) reason += "\r" + problem->detail;
        shell_.tellWhenShown(text::CapAttention, text::SettingsUnavailable(reason),
                             Icon::Information);
    } else {
        LoadSettings();
        s_.Winners = files_.loadWinners();
        prefs_ = files_.loadPreferences();
        if (prefs_.watch) refreshWatch();
    }
    UpdateUndoButton();
}

void Game::LoadSettings() {
    ApplySettings(files_.loadSettings());
    shell_.showSettings(s_);
}

bool Game::SaveSettings(const Settings& next) {
    if (s_.fplaying &&
        shell_.ask(text::CapAttention, text::AskStopForSettings, Icon::Question, Buttons::YesNo) != Answer::Yes)
        return false;
    StopPlaying();
    if (s_.fScores || scoresMoving()) {
        // The panel stays (or goes on hiding); the stopped game's caption comes back when it closes.
        s_.SavedStat = status_;
        showStatusLine(text::StatTopTen);
    }
    if (const auto problem = files_.saveSettings(next)) {
        // Nothing was stored, so nothing changes; the dialog stays open.
        showFileProblem(*problem);
        return false;
    }
    filesBroken_ = false;
    LoadSettings();
    return true;
}

void Game::SaveWinners() {
    // The player was told at start that the table would not be kept.
    if (filesBroken_) return;
    // Said once; the window closes all the same.
    if (const auto problem = files_.saveWinners(s_.Winners)) showFileProblem(*problem);
}

// ---- saved games ----

void Game::MFileSaveClick() {
    giveWay();
    if (!s_.fplaying) {
        shell_.ask(text::CapNothingToSave, text::NothingToSave, Icon::Information, Buttons::Ok);
        return;
    }
    if (s_.fSelect > 0) return;
    const Hold hold(*this);
    const std::optional<std::string> path = shell_.chooseFile(FileChoice::Save);
    // The game may have ended, or a cell been selected, while the dialog was open.
    if (!path || !hold.stillCurrent() || s_.fSelect > 0) return;
    onBoard([this, path = *path, hold](const Hold&) {
        if (!hold.stillCurrent()) return;
        const std::vector<std::string> lines = SnapshotForSave();
        if (lines.empty()) return;
        if (const auto problem = files_.writeSavedGame(path, lines, CourseForSave(lines))) showFileProblem(*problem);
    });
}

void Game::MFileOpenClick() {
    giveWay();
    if (s_.fplaying &&
        shell_.ask(text::CapAttention, text::AskOpen, Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;
    // Whatever ran during the question, the panel's closing or the dialog, the file replaces it.
    onBoard([this](const Hold&) {
        const std::optional<std::string> path = shell_.chooseFile(FileChoice::Open);
        if (!path) return;
        // Read and checked whole before the running game is given up.
        const SavedGameRead read = files_.readSavedGame(*path);
        if (!read.ok()) {
            shell_.ask(read.refusal->caption, read.refusal->text, read.refusal->icon, Buttons::Ok);
            return;
        }
        OpenSnapshot(read.lines, read.course);
    });
}

void Game::MGameSoundClick(bool on) {
    prefs_.sound = on;
    // Kept like the lamp's switch, unless the player was told at start that nothing is kept.
    if (filesBroken_) return;
    if (const auto problem = files_.savePreferences(prefs_)) showFileProblem(*problem);
}

// The skin is the window's business; the game only keeps the choice.
void Game::MViewSkinClick(int skin) {
    prefs_.skin = KnownSkin(skin);
    if (filesBroken_) return;
    if (const auto problem = files_.savePreferences(prefs_)) showFileProblem(*problem);
}

}  // namespace pipkorn
