// Shell: the only way the game reaches the window. The core decides; the shell shows.
//
// Time: the game never waits. What it does over time (automatic play, a shown solution, the hint's
// blink, the top-ten panel's animation, the replay) is a state of Game moved on one step at a time:
// the game asks for its next step with schedule(ms), and the shell calls Game::advance() once that
// time has passed, never while a modal box or dialog is open.
//
// Re-entry: only the modal calls (ask, showError, chooseFile, askWinnerName) let the window's
// events through. Any command may then run inside the call and re-enter Game: stop the game, lay
// out or open another, take a move back, add, save new settings. So a Game command takes a
// Game::Hold before such a call and asks it right after: when the game is no longer the same
// (stillCurrent), the command ends without touching the game. The other calls only show state and
// never let events through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pipkorn {

struct GameState;
struct Settings;
struct SolverPosition;

// What the game's commands can do now, handed to the window whole whenever it changes; the
// window maps it onto its menu items, tool buttons and big buttons.
struct Commands {
    bool undo = false;    // Undo: a move to take back
    bool play = false;    // Add, the hint, automatic play, the solution: a game, no cell selected
    bool replay = false;  // the replay: a game in play
    // Automatic play or a shown solution runs: the menu items and tool buttons of Undo, Add, the
    // hint and automatic play are hidden.
    bool machinePlaying = false;
    // The big buttons "Отменить ход" and "Добавить" are shown: hidden while the machine plays
    // and after it cleared the board, back with the next "Начнём!" (also pressed as "Стоп!").
    bool bigButtons = true;
    bool operator==(const Commands&) const = default;
};

enum class Icon { None, Information, Question, Error };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };
enum class Cursor { Default, Busy, AppStarting };
enum class FileChoice { Open, Save };

// How a background search runs.
struct SearchRun {
    double seconds = 0;
    int threads = 1;          // as SolverBudget::threads: 0 for every core
    bool background = false;  // at the machine's lowest priority, behind everything else
    bool goOn = false;        // goes on with the kept search of this position
    bool operator==(const SearchRun&) const = default;
};

// What the lamp says of the position in play.
enum class LampAnswer { Cleared, Impossible, Unknown, Searching };
struct Lamp {
    bool on = false;  // "Следить за решаемостью" is checked; the lamp is shown
    LampAnswer answer = LampAnswer::Unknown;
    std::string words;  // its tool-tip
    bool operator==(const Lamp&) const = default;
};

// The moments that have a sound of their own.
enum class Sound {
    Pair,        // a pair crossed out
    Refused,     // a pair refused, or a selection cancelled (the beep when sound is off)
    Add,         // the remaining digits copied to the end
    Undo,        // a move taken back
    Hint,        // a hint marked on the board
    PlayerWin,   // the player cleared the board: a short fanfare
    MachineWin,  // automatic play or a shown solution cleared it
    Limit,       // Add refused at the cell limit
};

class Shell {
public:
    virtual ~Shell() = default;

    // Stat: the status caption LabelStat.
    virtual void setStatus(const std::string& text) = 0;
    // UpdateStat: the five counters of the statistics panel.
    virtual void showStatistics(const GameState& state) = 0;
    // LabelTime, written by the clock tick.
    virtual void showTime(const std::string& text) = 0;
    virtual void showCommands(const Commands& commands) = 0;
    // Caption of the main button ButtonNew.
    virtual void setNewCaption(const std::string& text) = 0;
    // Timer1, the one-second game clock.
    virtual void setClockRunning(bool running) = 0;
    // The settings panel: the settings in force.
    virtual void showSettings(const Settings& settings) = 0;
    // Show the board (accepting clicks, top-left cell current) or hide it.
    virtual void setBoardShown(bool shown) = 0;
    virtual void beep() = 0;
    // One of the game's sounds. The game asks only while "Звук" is on; the call returns at once
    // and plays nothing where no sound can be played.
    virtual void playSound(Sound sound) = 0;
    // A modal message box; returns the button pressed.
    virtual Answer ask(const std::string& caption, const std::string& text, Icon icon, Buttons buttons) = 0;
    // The general error box (caption the program's title, error icon), the message given the
    // box's full stop.
    virtual void showError(const std::string& message) = 0;
    // A box shown once the window is on screen; nothing is shown or let through now.
    virtual void tellWhenShown(const std::string& caption, const std::string& text, Icon icon) = 0;
    // The file dialog to open or to save a game: the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> chooseFile(FileChoice purpose) = 0;
    virtual Cursor cursor() const = 0;
    virtual void setCursor(Cursor shape) = 0;
    virtual void repaintWindow() = 0;
    virtual void repaintBoard() = 0;
    // Game::advance() once, ms milliseconds from now (0: as soon as the window's pending events
    // are handled), and not while a modal box or dialog is open. One step is pending at a time: a
    // new call puts the pending one off; a negative ms drops it (nothing runs on time any more).
    virtual void schedule(int ms) = 0;

    // The top-ten panel, drawn in place of the game area. Game keeps its state and moves its
    // animation one place a step; these calls only draw a step.
    // Opening: the game area (the board's panel, the big buttons, the statistics) hidden, the
    // close button out of sight beyond the right edge, `caption` on the status line.
    virtual void openTopTen(const std::string& caption) = 0;
    // One step in: the line of `place` (1 first) with the winner's name, the close button a step in.
    virtual void addTopTenPlace(int place, const std::string& name) = 0;
    // The opening done: the close button where the open panel keeps it.
    virtual void topTenOpened() = 0;
    // One step out: the last line taken away, the close button a step out.
    virtual void removeTopTenPlace() = 0;
    // Closed: any line left taken away, the game area back with `caption` on the status line,
    // the close button out of sight.
    virtual void closeTopTen(const std::string& caption) = 0;
    // The winner's form, shown modally: the name typed (empty when none).
    virtual std::string askWinnerName() = 0;
    // Today's date as the top ten writes it.
    virtual std::string today() const = 0;

    // The search for a line that clears the board, run off the window's thread as `run` says.
    // startSearch returns at once; the search's reports come back later, from the event loop, as
    // Game::SearchProgress and Game::SearchAnswered with this ticket. A new search or
    // cancelSearch ends the one before, and nothing more of that one arrives.
    //
    // One search is kept at a time, to go on with later: the one that ended by itself (until the
    // next startSearch or dropSearch), or the one cancelled with `keep`. startSearch with
    // `run.goOn` goes on with the kept search when it was for the same position; any other start
    // drops it and searches afresh.
    virtual void startSearch(std::uint64_t ticket, const SolverPosition& from, const SearchRun& run) = 0;
    virtual void cancelSearch(bool keep) = 0;
    // Frees the kept search.
    virtual void dropSearch() = 0;
    // A busy cursor over the board while the player waits for a search; the rest of the
    // window stays at the player's service.
    virtual void setBoardBusy(bool busy) = 0;
    // The lamp and the check mark of "Следить за решаемостью".
    virtual void showLamp(const Lamp& lamp) = 0;
};

}  // namespace pipkorn
