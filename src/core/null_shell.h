// A shell that shows nothing: the game played headless, by benchmarks, fuzzing and tests.
#pragma once

#include "core/game.h"
#include "core/shell.h"

namespace pipkorn {

class NullShell : public Shell {
public:
    // How Yes/No questions are answered; OK boxes are always acknowledged.
    explicit NullShell(Answer yesNo = Answer::No) : yesNo_(yesNo) {}

    void setStatus(const std::string&) override {}
    void showStatistics(const GameState&) override {}
    void showTime(const std::string&) override {}
    void showCommands(const Commands&) override {}
    void setNewCaption(const std::string&) override {}
    void setClockRunning(bool) override {}
    void showSettings(const Settings&) override {}
    void setBoardShown(bool) override {}
    void beep() override {}
    void playSound(Sound) override {}
    Answer ask(const std::string&, const std::string&, Icon, Buttons buttons) override {
        return buttons == Buttons::Ok ? Answer::Ok : yesNo_;
    }
    void showError(const std::string&) override {}
    void tellWhenShown(const std::string&, const std::string&, Icon) override {}
    std::optional<std::string> chooseFile(FileChoice) override { return std::nullopt; }
    Cursor cursor() const override { return cursor_; }
    void setCursor(Cursor shape) override { cursor_ = shape; }
    void repaintWindow() override {}
    void repaintBoard() override {}
    // Headless time passes at once: the step asked for is due when settle() runs.
    void schedule(int ms) override { due_ = ms >= 0; }
    // Runs the game's steps one after the other until it asks for none: automatic play, a
    // shown solution, a blink or the panel's animation ends before this returns.
    void settle(Game& game) {
        while (due_) {
            due_ = false;
            game.advance();
        }
    }
    void openTopTen(const std::string&) override {}
    void addTopTenPlace(int, const std::string&) override {}
    void topTenOpened() override {}
    void removeTopTenPlace() override {}
    void closeTopTen(const std::string&) override {}
    std::string askWinnerName() override { return {}; }
    std::string today() const override { return {}; }
    // Headless games never search in the background.
    void startSearch(std::uint64_t, const SolverPosition&, const SearchRun&) override {}
    void cancelSearch(bool) override {}
    void dropSearch() override {}
    void setBoardBusy(bool) override {}
    void showLamp(const Lamp&) override {}

private:
    Answer yesNo_;
    bool due_ = false;
    Cursor cursor_ = Cursor::Default;
};

}  // namespace pipkorn
