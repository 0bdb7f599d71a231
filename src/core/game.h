// Game: the rules, the course of a game, undo, hint and automatic play.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/catalogue.h"
#include "core/convert.h"
#include "core/course.h"
#include "core/game_files.h"
#include "core/game_record.h"
#include "core/game_state.h"
#include "core/local_time.h"
#include "core/shell.h"
#include "core/solver.h"
#include "core/timings.h"
#include "core/undo_store.h"

namespace pipkorn {

// Value of a cell text by its digits, as the hint compares cells.
int CellValue(std::string_view text);
// One number of a random lay-out: uniform over 1..99, multiples of ten drawn again.
int DrawNumber(std::mt19937& rng);

// The position of a board as the solver reads it; none while a cell is selected (as the hint
// refuses one). Hint marks are read as their digits.
std::optional<SolverPosition> PositionOf(const Board& board, const GameState& state);

enum class MouseButton { Left, Right, Middle };

class CourseReplay;
struct DailyPuzzle;
// Deletes a CourseReplay where it is a complete type (game_replay.cpp), so that game.h needs
// only its name.
struct CourseReplayDelete {
    void operator()(CourseReplay* replay) const;
};

class Game {
public:
    // A game whose settings, top ten and saved games go nowhere.
    explicit Game(Shell& shell);
    Game(Shell& shell, GameFiles& files);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Read only: the game changes by its commands alone. Tests and benchmarks that need a
    // position lay it out through GameAccess (tests/common/game_access.h).
    const GameState& state() const { return s_; }
    const Board& board() const { return board_; }
    const UndoStore& undoStore() const { return undo_; }

    // Commands. A new lay-out at once, with no question: the headless game's New (pipkorn-solve,
    // benchmarks, tests), which the window's New reaches after its question.
    void InitGame();
    // A mouse button pressed on a board cell (the window's Grid1MouseDown): it ends a replay or
    // a shown solution and does nothing else; it stops a search and is then taken as a move.
    void press(MouseButton button, int col, int row);
    void MGameNewClick();
    void MGameNextClick();
    void MGameUndoClick();
    void MGameHintClick();
    void MGameAutoClick();
    // One second of the game clock (the window's Timer1Timer).
    void tick();
    // One step of what the game does over time, when the time it asked for with
    // Shell::schedule has passed: the panel's animation first, then a blink, then the machine's
    // play, then the replay; each does one pass of its work and asks for the next step.
    void advance();
    // The close question; true when the window may close.
    bool FormCloseQuery();
    // Closing: a running game is stopped and the top ten written.
    void FormClose();
    // Debug mode, decided once from the command line.
    void setTestMode(bool on) { s_.fTest = on; }
    // The language changed: the status line, ButtonNew's caption and the lamp's words are shown
    // again in the language now in force. Nothing of the game changes.
    void languageChanged();

    // ---- the top-ten panel (game_top_ten.cpp) ----

    // "Десятка лучших" (F3): opens the panel; the panel's controls wait for a moving panel.
    void MGameWinnersClick();
    // "Продолжим !": closes the open panel, unless it is still moving.
    void ButtonCloseWinClick();
    // The tool button: opens the panel, or closes it while it is open.
    void ToolButtonScoreClick();
    // True while the panel's opening or closing is under way.
    bool scoresMoving() const { return scoresRunning_ != 0 && scoresRunning_ == scoresSerial_; }

    // ---- the flows that reach the files (game_flows.cpp) ----

    // Start: the settings file found or created, the settings and the top ten read from it.
    // A file that cannot be used is told once; the game then keeps nothing. Either way the
    // commands' first state is shown.
    void LoadSettingsAndWinners();
    // The settings dialog's "сохранить": the running game stopped (after a question), the
    // settings written and read back. True when the dialog may close.
    bool SaveSettings(const Settings& next);
    // "Сохранить игру" and "Открыть игру".
    void MFileSaveClick();
    void MFileOpenClick();

    // Opening: replaces the running game by a snapshot whose lines were checked beforehand.
    // Head lines (2 to 12) that are no numbers throw ConvertError before anything changes.
    // The course, when given, was checked to lead to the snapshot; new moves extend it.
    void OpenSnapshot(const std::vector<std::string>& lines, std::optional<Course> course = std::nullopt);

    // ---- the course (game_course.cpp) ----

    // The lay-out this game started from and every move since, the ones taken back by Undo
    // left out. None after opening a file without one, or once it grew past kMaxCourseMoves.
    const std::optional<Course>& course() const { return course_; }
    // The course to save beside these snapshot lines: only one that leads to them.
    std::optional<Course> CourseForSave(const std::vector<std::string>& snapshot) const;
    // For the headless game that replays a course: its lay-out in place of any game (false,
    // and nothing changed, when it is no lay-out the game could make), then one move at a
    // time by the rules, with nothing shown and no undo step (false, and nothing changed, when
    // the position does not allow the move).
    bool LayOutCourse(const Course& course);
    bool PlayCourseMove(const CourseMove& move);

    // New settings take effect (the caller stopped the running game first); numcols is kept
    // to kMinCols..kMaxCols and numklet to kMinKlet..kMaxKlet. The stopped game in hand counts
    // as played by their two rules from here (GameState::params). The headless game's settings
    // (pipkorn-solve); the window's come through SaveSettings.
    void ApplySettings(const Settings& settings);

    // Where each new game takes its fresh random seed (by default the system's entropy mixed
    // with the clock); pipkorn-solve, CourseReplay and tests put in a source of their own to
    // replay a game.
    void setSeedSource(std::function<std::uint32_t()> source) { seedSource_ = std::move(source); }

    // The six settings as the player chose them, whatever the game in hand is played with
    // (GameState::params).
    const Settings& playerSettings() const { return s_; }
    // True while automatic play, a shown solution or the hint's blink runs.
    bool busy() const { return machine_.has_value() || blink_.has_value(); }
    // Columns the game in play counts by: the board's own, which is numcols unless a game
    // saved under another column setting was opened.
    int cols() const { return board_.colCount(); }

    // ---- the player's history (game_history.cpp) ----

    // The local time as the game reads it: when a game ended, and today for the daily puzzle.
    LocalTime now() const { return clock_ ? clock_() : LocalNow(); }

    // ---- the daily puzzle (game_daily.cpp) ----

    // "Задача дня": after New's question when a game runs, lays out today's puzzle on its own
    // columns and rule for empty rows, which that game alone holds; the player's settings stay.
    void MGameDailyClick();

    // ---- the solution and the replay (game_solve.cpp, game_replay.cpp) ----

    // "Решение": marks the next move of the line known for this position, as a hint; with no
    // line known, or one not proven shortest, a search runs in the background (Shell::startSearch)
    // and marks the first move of each better line it reports.
    void MGameSolveClick();
    // "Показать решение": plays the best line known as automatic play plays, each move
    // undoable; with none known, plays the line a search finds.
    void MGameSolveShowClick();
    // Esc: a search (the player's, or the lamp's background run), a replay or a shown solution
    // stops where it stands (the solution's moves so far stay and can be undone). True when one did.
    bool escape();
    // Esc on the board: what runs stops (escape); the selection is dropped, as a right click
    // drops it, unless Esc ended something the player was watching.
    void escapeOnBoard();
    // Every command but the solution commands, the replay and the two switches comes here first:
    // a search stops, keeping its best line (the lamp's first second alone runs on), and a replay
    // ends with the present shown again.
    // The window's own commands (the settings dialog, help, exit) ask it too.
    void giveWay();
    bool searching() const { return search_ && search_->forPlayer; }
    // The reports of the search started under `ticket`; those of an ended search are dropped.
    void SearchProgress(std::uint64_t ticket, const SolverProgress& progress);
    void SearchAnswered(std::uint64_t ticket, const SolverResult& result);
    // Where a search starts: the running game's position; none without a game or with a cell selected.
    std::optional<SolverPosition> SolvePosition() const;

    // "Следить за решаемостью": the lamp on or off, kept in the settings file.
    void MGameWatchClick(bool on);
    // "Звук": the game's sounds on or off, kept in the settings file.
    void MGameSoundClick(bool on);
    // "Вид / Оформление": keeps the skin chosen (the window shows it); outside the range, classic.
    void MViewSkinClick(int skin);
    const Preferences& preferences() const { return prefs_; }

    // "Повтор партии": shows the course of the game from its lay-out to the present, one frame
    // per ReplayStep, and changes nothing of the game. A game with no course that leads to its
    // position (one opened from a file without it) shows the undo store's snapshots instead.
    // False when refused.
    bool MGameReplayClick();
    bool replaying() const { return replay_.has_value(); }
    // Milliseconds between two frames.
    int replayPace() const { return s_.fFlash ? timing::ReplayFlashFrameMs : timing::ReplayFrameMs; }
    // The board to show: a replay's frame while one runs, else the game's own.
    const Board& shownBoard() const { return replay_ ? replay_->frame : board_; }

private:
    friend struct GameAccess;

    // ---- the work behind the commands; tests reach it through GameAccess ----

    // Board operations
    void AdvanceTail();
    void ClearHint();

    // Rules
    void CheckCell(int col, int row);
    void AddNumbers();
    void DeleteEmpty(int row);
    void StopPlaying();
    void Winner();

    // Refresh of the window
    // The status caption, kept to be made again in another language.
    void Stat(text::Caption caption);
    void UpdateStat();
    void UpdateUndoButton();

    // Snapshots and the undo stack. UpdateUndo returns false when the stack is full.
    bool UpdateUndo();
    void RestoreUndo();

    // Opens the top-ten panel with the table as it stands; a panel still closing is closed at
    // once first.
    void ShowScores();
    void HideScores();

    // The settings as the file holds them take effect and are shown.
    void LoadSettings();
    // The top ten to the settings file; a problem is shown once.
    void SaveWinners();

    // Saving: the undo-store column of a fresh snapshot, every row of the store, with the
    // game and its undo depth left as they were. Empty when nothing can be saved.
    std::vector<std::string> SnapshotForSave();

    // The player's search stops, keeping the best line found. True when one was running.
    bool StopSearch();

    // The replay's next frame; false once the present was shown (the replay has then ended).
    bool ReplayStep();
    // Ends a running replay: the present position is shown again, the clock goes on.
    void EndReplay();

    // One more row of cells past the tail, as the tail reaches the board's last row.
    void AddRowToGrid();
    // A refused selection: the refusal heard, the selected cells shown as they were, none selected.
    void Otboy();

    // A hold on the game a piece of work belongs to: taken by a command before a modal call
    // (see Shell), or before it waits for the top-ten panel to close, and asked afterwards; kept
    // by a timed state and asked at each of its steps. Whatever ran meanwhile may have stopped
    // the game, laid out or opened another (both bump gameSerial_) or changed the position
    // (changeSerial_).
    class Hold {
    public:
        explicit Hold(const Game& game)
            : game_(&game), gameSerial_(game.gameSerial_), changeSerial_(game.changeSerial_) {}
        // The game the command began in is still the one in hand, in the same running state.
        bool stillCurrent() const { return game_->gameSerial_ == gameSerial_; }
        // ...and nothing changed its position either.
        bool unchanged() const { return stillCurrent() && game_->changeSerial_ == changeSerial_; }

    private:
        const Game* game_;
        std::uint64_t gameSerial_;
        std::uint64_t changeSerial_;
    };

    // How one run of the hint ended; automatic play decides on it. Waiting: the panel's closing
    // or the blink comes first, and hintEnded gets the end.
    enum class HintRun { Refused, NoPair, Marked, Interrupted, Removed, NotRemoved, Waiting };
    HintRun runHint();
    // Add without giving way first: the machine's own.
    void nextClick();
    // Ends a shown solution where it stands; true when one ran.
    bool stopShow();
    // The commands' work once the board is back (see onBoard).
    void addOnBoard();
    void undoOnBoard();
    HintRun hintOnBoard(const Hold& hold, Cursor previous);
    // Takes the pair the hint marked (and blinked), as "Удалять подсказанные" asks.
    HintRun removeHintPair(int i, int j);
    void hintEnded(HintRun run);

    // A command finds the board back first: a moving top-ten panel is closed on the spot, an
    // open one with its animation, after which `rest` runs (a later command that closes the
    // panel at once lets it run at the next step). `rest` gets the command's hold.
    void onBoard(std::function<void(const Hold&)> rest);
    // True when onBoard would wait for the panel's closing animation.
    bool panelInTheWay() const { return s_.fScores && scoresPlaces_ > 0 && !scoresMoving(); }
    // Asks the shell for the next step of whatever runs on time; nothing while advance() runs,
    // which asks once at its end.
    void wake();
    // The step of a blink, the machine's play or the replay, in that order.
    void stepHeldUp();

    const std::string& textAt(int index) const { return board_.text(index % cols(), index / cols()); }
    bool findPair(int& first, int& second) const;
    // Writes a new lay-out of these digits on a board of `colCount` columns, played with the
    // rule for empty rows `fDelete`, and starts its course.
    void startGame(int colCount, bool fDelete, const std::vector<std::uint8_t>& digits);
    // Crosses out the cells at two sequence indices, takes out rows left empty, and puts the
    // pair on the course.
    void takePair(int a, int b);
    // A move onto the course, which is given up once it is too long.
    void record(const CourseMove& move);
    // Puts the hint mark on the cells at two sequence indices.
    void markPair(int first, int second);
    // The blink of a marked pair: four steps, the mark off and on twice; for the hint or for a
    // shown solution's move. A change of position meanwhile cuts it short.
    enum class BlinkFor { Hint, Solution };
    void startBlink(int i, int j, BlinkFor owner);
    void blinkStep();
    void touch() { ++changeSerial_; }
    // Fingerprint of the sequence, to see automatic play come back to a position.
    std::uint64_t positionKey() const;
    template <class Put>
    void writeSnapshot(Put&& put) const;
    // The steps automatic play and a shown solution share: the controls hidden and put back.
    void startMachinePlay(text::Text status, bool solution);
    void finishMachinePlay();
    // One step of the machine's play: a pass of automatic play, a move of the shown solution.
    void machineStep();
    // Automatic play's pass: hints until none is left (a blink takes steps of its own), then Add.
    void autoHints();
    // False when automatic play ended on this run of the hint.
    bool autoGoesOn(HintRun run);
    void solutionMove();
    // After a move of the shown solution: the next one, or the end.
    void solutionMoved();

    // A line found by the solver and the position before each of its moves.
    struct Solution {
        SolverPosition start;
        std::vector<SolverMove> moves;
        std::vector<std::vector<std::uint8_t>> before;
        bool proven = false;
    };
    // The position in play, a selected cell read as its digit; none without a game.
    std::optional<SolverPosition> playedPosition() const;
    // Index of the line's move to play from the current position; -1 when off the line.
    int solutionStep() const;
    // Marks the move as a hint; `counted` adds it to the hints (once for each request).
    void markSolutionStep(int step, bool counted);
    void solveCommand(bool show);
    void playSolution();
    // Keeps a line for `from` when the game can play it and it is no longer than the one kept.
    bool acceptLine(const SolverPosition& from, const std::vector<SolverMove>& moves, bool proven);
    void showLine(int step);

    // What was searched on a position before: seconds (those of runs that ended by themselves,
    // and of a cancelled one as far as its reports went), and whether the lamp went on.
    struct Searched {
        double seconds = 0;
        bool lampWentOn = false;
    };
    // The one search at a time: for the player (F6, Shift+F6) or for the lamp.
    struct Search {
        std::uint64_t ticket = 0;
        SolverPosition from;
        bool forPlayer = false;
        bool show = false;    // play the line once the search ends
        bool marked = false;  // a line was marked and counted as a hint
        SearchRun run;        // as the shell was asked to run it
        Searched before;      // on this position, before this run
        double spent = 0;     // seconds of this run, as far as its reports went
    };
    // The search the shell keeps to go on with (Shell::startSearch), and its position.
    struct KeptSearch {
        SolverPosition from;
        Searched searched;
    };
    // False when the shell could not start it: nothing changed but the status and the lamp,
    // which say "unknown". `background`: the lamp's search after its first second.
    bool startSearch(const SolverPosition& from, bool forPlayer, bool show, bool background = false);
    // Cancels the running search; the shell keeps it while its position stands.
    void endSearch();
    // The kept search goes when the position it was for is left.
    void forgetStaleSearch();
    // After a search that ended without an answer: the lamp goes on in the background, when it
    // has not yet on this position. True when it did.
    bool lampGoesOn(const SolverPosition& from);
    // Any command stops the lamp's background search (its search is kept); true when one ran.
    bool stopLampGoingOn();
    // The lamp: after every change of position a short search, unless a line is known; paused
    // while the machine plays or the past is shown.
    void refreshWatch();
    void setLamp(LampAnswer answer, text::Caption words);
    // ButtonNew's caption, kept as Stat keeps the status.
    void setNewCaption(text::Caption caption);
    void lampFromLine();
    void lampFromResult(const SolverResult& result);
    // Asks the shell for a sound while "Звук" is on.
    void sound(Sound what);

    // Cells of the board from column `column` of the undo store.
    void readSnapshotBoard(int column, Board& board) const;

    // Automatic play or a shown solution under way.
    struct Machine {
        bool solution = false;
        Hold hold;  // the game played
        std::unordered_set<std::uint64_t> seen;  // automatic play: positions after each Add
        int expected = -1;  // a shown solution: the move of the line to play next
        SolverMove move;    // ...and the one being played
    };
    struct Blink {
        int i = 0;
        int j = 0;
        int phase = 0;  // steps done, of four
        Hold hold;      // the position blinked on
        BlinkFor owner = BlinkFor::Hint;
    };

    struct Replay {
        Hold hold;  // the game replayed
        int frames = 0;  // frames before the present: the course's moves, or the undo depth
        text::Caption status;  // the caption to put back
        int shown = 0;   // frames shown so far
        Board frame;
        // The course played from its lay-out, one move a frame; without it the undo store's
        // snapshots are the frames.
        std::unique_ptr<CourseReplay, CourseReplayDelete> course;
    };

    // The top-ten panel closed without its animation.
    void closeScoresNow();
    void scoresStep();
    // The status line: the game's caption, or the panel's in its place.
    void showStatusLine(text::Caption caption);

    // The general error box for a file that could not be used.
    void showFileProblem(const FileProblem& problem);

    // The game in play as its record will tell it, from its lay-out (or opening) to its end.
    struct Played {
        Settings settings;   // what it was laid out under
        std::string daily;   // the daily puzzle's date, "YYYY-MM-DD"; empty for any other game
        int bestPairs = -1;  // the daily puzzle's proven best line
        int bestAdds = -1;
        int hintsBefore = 0;  // CntHints counts over the session
        int adds = 0;         // Adds in the line played, those taken back left out
        bool moved = false;   // a pair or an Add was played, even one taken back since
        bool helped = false;  // a hint, a marked move of the solution, the machine's play
    };
    // A new record for the game just laid out.
    void beginRecord();
    // The game in play ends: the panel shows the player's settings again after a daily puzzle,
    // and its record goes to the history unless no move was made. The record, when one was kept.
    std::optional<GameRecord> recordEnd(GameOutcome outcome);
    // A history that could not be written is told once a run, at the next step (never inside the
    // command that ended the game).
    void tellHistoryProblem();
    // New and "Задача дня": the question when a game runs, which a yes stops (and then lays out
    // only with `layOutAfterStop`), else the lay-out.
    void newGameCommand(bool layOutAfterStop, std::function<void()> layOut);
    // Today's puzzle in place of any game, and what the day asks on the status line.
    void layOutDaily(const CalendarDate& today);
    // What the status line says of a clear: a daily puzzle's line against the best, else `plain`.
    text::Caption clearCaption(const std::optional<GameRecord>& kept, text::Text plain) const;

    Shell& shell_;
    GameFiles& files_;
    // The settings file could not be used at start: nothing is written until settings are saved.
    bool filesBroken_ = false;
    GameState s_;
    Board board_;
    UndoStore undo_;
    std::optional<Course> course_;

    // Bumped by everything that changes the game under a waiting hint or automatic play,
    // so they can tell that the board they looked at is gone.
    std::uint64_t changeSerial_ = 0;
    // Bumped whenever a game ends or another takes its place.
    std::uint64_t gameSerial_ = 0;
    // What UpdateUndoButton hands over beside the state: the machine playing, the big buttons.
    bool machinePlaying_ = false;
    bool bigButtons_ = true;
    bool autoFinished_ = false;  // the automatic player removed the last pair itself
    bool hintRunning_ = false;
    Cursor hintCursor_ = Cursor::Default;  // the cursor the running hint put back
    std::optional<Machine> machine_;
    std::optional<Blink> blink_;
    // A command waiting for the top-ten panel to close; ready, one whose panel was closed at once.
    std::function<void()> afterScores_;
    std::function<void()> readyAfterScores_;
    bool advancing_ = false;
    bool askingHours_ = false;
    std::optional<Solution> solution_;
    std::optional<Search> search_;
    std::optional<KeptSearch> kept_;
    std::uint64_t searchTickets_ = 0;
    Preferences prefs_;
    Lamp lamp_;
    // The lamp's words as the shell was last given them; none before the lamp was first shown.
    text::Caption lampWords_;
    // The position the lamp speaks of.
    std::optional<SolverPosition> watched_;
    std::optional<Replay> replay_;
    text::Caption status_;  // the status caption last set
    // What the status line shows: the caption last set, or the top-ten panel's; the window
    // starts with StatStart.
    text::Caption statusLine_;
    // ButtonNew's caption; the window starts with NewAtStart.
    text::Caption newCaption_;
    // The top-ten panel: the places on view, and a serial bumped by every change of its state,
    // so a waiting animation can tell it is over (scoresRunning_ is the one under way, 0 for none).
    int scoresPlaces_ = 0;
    std::uint64_t scoresSerial_ = 0;
    std::uint64_t scoresRunning_ = 0;
    std::mt19937 rng_;
    std::function<std::uint32_t()> seedSource_;
    // Where the game reads the local time; none: the computer's clock. Tests put in their own.
    std::function<LocalTime()> clock_;
    std::optional<Played> played_;
    std::optional<FileProblem> historyProblem_;  // waiting to be told
    bool historyProblemTold_ = false;
    // The last day's puzzle, made once a day: the command lays it out again at once.
    std::shared_ptr<const DailyPuzzle> daily_;
    // The caption finishMachinePlay shows for the machine's clear.
    text::Caption machineCleared_;
};

}  // namespace pipkorn
