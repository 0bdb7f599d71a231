// FakeShell: records what the game shows and answers its questions from a script.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/shell.h"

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
    void setEnabled(Control c, bool on) override { enabled[c] = on; }
    void setVisible(Control c, bool on) override { visible[c] = on; }
    void setNewCaption(const std::string& text) override { newCaption = text; }
    void setClockRunning(bool running) override { clockRunning = running; }
    void setBoardShown(bool shown) override { boardShown = shown; }
    void beep() override { ++beeps; }
    Answer ask(const std::string& caption, const std::string& text, Icon icon, Buttons buttons) override {
        boxes.push_back({caption, text, icon, buttons});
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
    void processEvents() override {
        ++eventPasses;
        runInjected();
    }
    void wait(int ms) override {
        waits.push_back(ms);
        runInjected();
    }
    void checkShowScores() override { scoresShown = false; }
    bool makeNewRecord(int score) override {
        recordAsked.push_back(score);
        return placeFound;
    }
    void showWinnerForm() override { ++winnerForms; }
    void updateHighScore(int score, bool placed) override {
        highScores.push_back({score, placed});
        scoresShown = true;
    }

    // Runs once, at the next event pass or wait, the commands queued by a test.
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
    std::map<Control, bool> enabled;
    std::map<Control, bool> visible;
    std::string newCaption;
    bool clockRunning = false;
    bool boardShown = false;
    int beeps = 0;
    std::vector<Box> boxes;
    std::deque<Answer> answers;
    std::function<void()> onAsk;
    Cursor cursorShape = Cursor::Default;
    std::vector<Cursor> cursors;
    int windowRepaints = 0;
    int boardRepaints = 0;
    int eventPasses = 0;
    std::vector<int> waits;
    bool scoresShown = false;
    bool placeFound = false;
    std::vector<int> recordAsked;
    int winnerForms = 0;
    std::vector<std::pair<int, bool>> highScores;
};

}  // namespace pipkorn::test
