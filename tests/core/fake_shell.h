// FakeShell: records what the game shows and answers its questions from a script.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/game_state.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/solver.h"

namespace pipkorn::test {

struct Box {
    std::string caption;
    std::string text;
    Icon icon;
    Buttons buttons;
};

class FakeShell : public Shell {
public:
    void setStatus(const std::string& text) override {
        status = text;
        statuses.push_back(text);
        log.push_back("status " + text);
    }
    void showStatistics(const GameState& s) override {
        ++statRefreshes;
        shownAll = s.CntAll;
        shownDig = s.CntDig;
        shownMoves = s.CntMoves;
        shownScore = s.CntScore;
        shownHints = s.CntHints;
    }
    void showTime(const std::string& text) override { time = text; }
    void showCommands(const Commands& c) override {
        if (!(c == commands)) commandChanges.push_back(c);
        commands = c;
    }
    void setNewCaption(const std::string& text) override {
        newCaption = text;
        log.push_back("caption " + text);
    }
    void setClockRunning(bool running) override {
        clockRunning = running;
        log.push_back(running ? "clock on" : "clock off");
    }
    void setBoardShown(bool shown) override {
        boardShown = shown;
        log.push_back(shown ? "board shown" : "board hidden");
    }
    void beep() override {
        ++beeps;
        log.push_back("beep");
    }
    void playSound(Sound sound) override {
        sounds.push_back(sound);
        log.push_back("sound " + std::to_string(static_cast<int>(sound)));
    }
    Answer ask(const std::string& caption, const std::string& text, Icon icon, Buttons buttons) override {
        boxes.push_back({caption, text, icon, buttons});
        log.push_back("ask " + caption);
        if (onAsk) onAsk();
        if (buttons == Buttons::Ok) return Answer::Ok;
        if (answers.empty()) return Answer::No;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    Cursor cursor() const override { return cursorShape; }
    void setCursor(Cursor shape) override {
        cursorShape = shape;
        cursors.push_back(shape);
    }
    void repaintWindow() override { ++windowRepaints; }
    void repaintBoard() override { ++boardRepaints; }
    // The fake's time passes at once: each step the game asks for runs as soon as the command
    // that asked is done with the shell, one after the other, with the hooks and the next
    // injected command between two steps (a command that arrives while the game waits). With
    // manualTime the test runs each step itself (step()).
    void schedule(int ms) override {
        if (ms < 0) {
            dueMs.reset();
            return;
        }
        if (ms == 0)
            ++eventPasses;
        else
            waits.push_back(ms);
        dueMs = ms;
        if (game && !manualTime && !draining) {
            draining = true;
            while (dueMs) step();
            draining = false;
        }
    }
    // The step asked for, after what arrives before it; false when none was asked for.
    bool step() {
        if (!dueMs || !game) return false;
        const int ms = *std::exchange(dueMs, std::nullopt);
        if (ms == 0) {
            if (onEvents) onEvents();
        } else {
            if (onWait) onWait();
            if (topTenClosing && onHideScores) std::exchange(onHideScores, nullptr)();
            topTenClosing = false;
        }
        runInjected();
        game->advance();
        return true;
    }
    // The game whose steps this shell runs.
    void attach(Game& played) { game = &played; }
    void openTopTen(const std::string& caption) override {
        ++scoreShows;
        status = caption;
        log.push_back("top ten open");
    }
    void addTopTenPlace(int place, const std::string& name) override {
        topTen.push_back(std::to_string(place) + ". " + name);
    }
    void topTenOpened() override { log.push_back("top ten opened"); }
    void removeTopTenPlace() override {
        if (!topTen.empty()) topTen.pop_back();
        topTenClosing = true;
    }
    void closeTopTen(const std::string& caption) override {
        ++scoreCloses;
        topTen.clear();
        status = caption;
        log.push_back("top ten closed");
    }
    std::string askWinnerName() override {
        ++winnerForms;
        log.push_back("winner form");
        if (onWinnerForm) onWinnerForm();
        return winnerName;
    }
    std::string today() const override { return date; }
    void showSettings(const Settings& s) override {
        shownSettings = s;
        log.push_back("settings shown");
    }
    void showError(const std::string& message) override {
        errors.push_back(message);
        log.push_back("error " + message);
    }
    void tellWhenShown(const std::string& caption, const std::string& text, Icon icon) override {
        told.push_back({caption, text, icon, Buttons::Ok});
    }
    // Keeps one search to go on with, as the window does: a solver is a number here.
    void startSearch(std::uint64_t ticket, const SolverPosition& from, const SearchRun& run) override {
        // As a thread that cannot be created (the kept search may be lost with it).
        if (searchFails) {
            kept.reset();
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        int solver = ++solversMade;
        if (run.goOn && kept && sameSearchPosition(kept->from, from))
            solver = kept->solver;
        else if (run.goOn)
            ++goOnsWithoutKept;
        kept.reset();
        searches.push_back({ticket, from, run.seconds, run, solver});
        searchRunning = true;
        log.push_back(std::string(run.goOn ? "search on " : "search ") + std::to_string(ticket));
    }
    void cancelSearch(bool keep) override {
        if (searchRunning) {
            ++cancels;
            if (keep) kept = Kept{searches.back().from, searches.back().solver};
        }
        searchRunning = false;
        log.push_back(keep ? "cancel search, kept" : "cancel search");
    }
    void dropSearch() override {
        if (kept) ++drops;
        kept.reset();
        log.push_back("drop search");
    }
    // The running search ends by itself: its solver is kept.
    void searchEnded() {
        if (searchRunning) kept = Kept{searches.back().from, searches.back().solver};
        searchRunning = false;
    }
    static bool sameSearchPosition(const SolverPosition& a, const SolverPosition& b) {
        return a.digits == b.digits && a.cols == b.cols && a.fDelete == b.fDelete && a.limit == b.limit &&
               a.paper == b.paper;
    }
    void setBoardBusy(bool busy) override { boardBusy = busy; }
    void showLamp(const Lamp& shown) override {
        if (lamps.empty() || !(lamps.back() == shown)) lamps.push_back(shown);
        lamp = shown;
    }
    std::optional<std::string> chooseFile(FileChoice purpose) override {
        log.push_back(purpose == FileChoice::Save ? "choose save" : "choose open");
        if (onChooseFile) onChooseFile();
        return chosenFile;
    }

    // Forget what was recorded so far (answers, hooks and injected commands stay).
    void clearRecords() {
        statuses.clear();
        log.clear();
        boxes.clear();
        commandChanges.clear();
        cursors.clear();
        waits.clear();
        errors.clear();
        told.clear();
        scoreShows = 0;
        scoreCloses = 0;
        beeps = 0;
        sounds.clear();
        winnerForms = 0;
        eventPasses = 0;
        windowRepaints = 0;
        boardRepaints = 0;
        statRefreshes = 0;
    }

    // Runs once, before the next step, the commands queued by a test.
    std::deque<std::function<void()>> injected;
    void runInjected() {
        if (injected.empty()) return;
        auto f = std::move(injected.front());
        injected.pop_front();
        f();
    }

    std::string status;
    std::vector<std::string> statuses;
    int statRefreshes = 0;
    int shownAll = -1, shownDig = -1, shownMoves = -1, shownScore = -1, shownHints = -1;
    std::string time;
    // The commands as last handed over (as the window is built before that), and each change.
    Commands commands;
    std::vector<Commands> commandChanges;
    std::string newCaption;
    bool clockRunning = false;
    bool boardShown = false;
    int beeps = 0;
    // The sounds asked for, in order.
    std::vector<Sound> sounds;
    std::vector<Box> boxes;
    std::deque<Answer> answers;
    std::function<void()> onAsk;
    std::function<void()> onWait;
    std::function<void()> onEvents;
    std::function<void()> onWinnerForm;
    std::function<void()> onChooseFile;
    // Runs once, in the wait after the first step of the top-ten panel's closing.
    std::function<void()> onHideScores;
    // Everything that has an order worth checking, as short lines ("status ...", "beep", ...).
    std::vector<std::string> log;
    Cursor cursorShape = Cursor::Default;
    std::vector<Cursor> cursors;
    int windowRepaints = 0;
    int boardRepaints = 0;
    // Steps asked for at once (a pass of the machine's play) and after a delay, in ms.
    int eventPasses = 0;
    std::vector<int> waits;
    Game* game = nullptr;
    bool manualTime = false;
    std::optional<int> dueMs;  // the step asked for and not yet run
    bool draining = false;
    // The top-ten panel: the lines on view ("1. name"), its openings and closings.
    std::vector<std::string> topTen;
    bool topTenClosing = false;
    int scoreShows = 0;
    int scoreCloses = 0;
    int winnerForms = 0;
    std::string winnerName = "Тестер";
    std::string date = "17.12.2026";
    Settings shownSettings;
    std::vector<std::string> errors;
    std::vector<Box> told;
    // The file dialog's answer: a path, or nothing as when cancelled.
    std::optional<std::string> chosenFile;

    // Background searches asked for; the test plays the search thread and answers them.
    struct Search {
        std::uint64_t ticket;
        SolverPosition from;
        double seconds;
        SearchRun run;
        int solver;  // the same number for a search that goes on with a kept one
    };
    std::vector<Search> searches;
    bool searchRunning = false;
    bool searchFails = false;  // startSearch throws
    int cancels = 0;
    // The search kept to go on with; kept ones dropped; starts that asked to go on with none kept.
    struct Kept {
        SolverPosition from;
        int solver;
    };
    std::optional<Kept> kept;
    int solversMade = 0;
    int drops = 0;
    int goOnsWithoutKept = 0;
    bool boardBusy = false;
    Lamp lamp;
    std::vector<Lamp> lamps;  // each change of the lamp, in order
};

}  // namespace pipkorn::test
