// A shell that shows nothing, so benchmarks measure the game alone.
#pragma once

#include "core/shell.h"

namespace pipkorn::bench {

// Lets a game run with no window behind it: the calls that would show, enable or repaint something
// return at once, and so do `wait` and `processEvents`. Calls that need a result get a fixed one,
// with `ask` answering No and `makeNewRecord` false. It keeps no state, so `cursor` stays Default
// whatever `setCursor` was given.
class NullShell : public Shell {
public:
    void setStatus(const std::string&) override {}
    void showStatistics(const GameState&) override {}
    void showTime(const std::string&) override {}
    void setEnabled(Control, bool) override {}
    void setVisible(Control, bool) override {}
    void setNewCaption(const std::string&) override {}
    void setClockRunning(bool) override {}
    void setBoardShown(bool) override {}
    void beep() override {}
    Answer ask(const std::string&, const std::string&, Icon, Buttons) override { return Answer::No; }
    Cursor cursor() const override { return Cursor::Default; }
    void setCursor(Cursor) override {}
    void repaintWindow() override {}
    void repaintBoard() override {}
    void processEvents() override {}
    void wait(int) override {}
    void checkShowScores() override {}
    bool makeNewRecord(int) override { return false; }
    void showWinnerForm() override {}
    void updateHighScore(int, bool) override {}
};

}  // namespace pipkorn::bench
