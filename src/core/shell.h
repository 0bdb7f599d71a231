// Shell: the only way the game reaches the window. The core decides; the shell shows.
//
// Re-entry: processEvents, wait, ask, checkShowScores, showWinnerForm and updateHighScore let
// the window's events through (a modal box, a wait, the top-ten panel's animation). Any command
// may then run inside the call and re-enter Game: stop the game, lay out or open another, take a
// move back, add, save new settings. So a Game command takes a Game::Hold before such a call and
// asks it right after: when the game is no longer the same (stillCurrent) or, for work on a
// position it looked at, no longer unchanged, the command ends without touching the game. The
// other calls only show state and never let events through.
#pragma once

#include <string>

namespace pipkorn {

struct GameState;

// Controls whose enabled or visible state the game sets (the rest never change).
enum class Control {
    MGameUndo, ToolButtonUndo, ButtonUndo,
    MGameNext, ToolButtonNext, ButtonNext,
    MGameHint, ToolButtonHint,
    MGameAuto, ToolButtonAuto,
    MGameSolve, MGameSolveShow, MGameReplay,
};

enum class Icon { None, Information, Question, Error };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };
enum class Cursor { Default, Busy, AppStarting };

class Shell {
public:
    virtual ~Shell() = default;

    // Stat: the status caption LabelStat.
    virtual void setStatus(const std::string& text) = 0;
    // UpdateStat: the five counters of the statistics panel.
    virtual void showStatistics(const GameState& state) = 0;
    // LabelTime, written by the clock tick.
    virtual void showTime(const std::string& text) = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    // Caption of the main button ButtonNew.
    virtual void setNewCaption(const std::string& text) = 0;
    // Timer1, the one-second game clock.
    virtual void setClockRunning(bool running) = 0;
    // Show the board (accepting clicks, top-left cell current) or hide it.
    virtual void setBoardShown(bool shown) = 0;
    virtual void beep() = 0;
    // A modal message box; returns the button pressed.
    virtual Answer ask(const std::string& caption, const std::string& text, Icon icon, Buttons buttons) = 0;
    virtual Cursor cursor() const = 0;
    virtual void setCursor(Cursor shape) = 0;
    virtual void repaintWindow() = 0;
    virtual void repaintBoard() = 0;
    // Handle all pending window events.
    virtual void processEvents() = 0;
    // Wait at least ms milliseconds while handling window events.
    virtual void wait(int ms) = 0;

    // Top ten. CheckShowScores: close the panel when it is shown.
    virtual void checkShowScores() = 0;
    // MakeNewRecord: does this final score earn a place (and which, in NewPlace)?
    virtual bool makeNewRecord(int finalScore) = 0;
    // The winner's form, shown modally; it sets WinnerName.
    virtual void showWinnerForm() = 0;
    // UpdateHighScore: enter the winner when placed, then show the panel in any case.
    virtual void updateHighScore(int finalScore, bool placed) = 0;
};

}  // namespace pipkorn
