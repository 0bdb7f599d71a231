// A Shell that shows nothing and answers every question with Yes, for tests that need a Game.
#pragma once

#include "core/shell.h"

namespace pipkorn::test {

// Lets a Game run with no window behind it: the calls that would show, sound, wait or handle
// events return at once. The cursor is the one thing kept, so code that saves and restores its
// shape gets back what it set.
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
    Answer ask(const std::string&, const std::string&, Icon, Buttons buttons) override {
        // A question with only an Ok button gets Ok, as Yes is not among its choices; no new
        // record is ever made either.
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    Cursor cursor() const override { return cursor_; }
    void setCursor(Cursor shape) override { cursor_ = shape; }
    void repaintWindow() override {}
    void repaintBoard() override {}
    void processEvents() override {}
    void wait(int) override {}
    void checkShowScores() override {}
    bool makeNewRecord(int) override { return false; }
    void showWinnerForm() override {}
    void updateHighScore(int, bool) override {}

private:
    Cursor cursor_ = Cursor::Default;
};

}  // namespace pipkorn::test
