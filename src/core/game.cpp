// The rules and the course of a game: lay-out, moves, Add, empty rows, the end of a game, the
// status line and the clock. The hint, automatic play, and the snapshots and undo have files of
// their own (game_hint.cpp, game_auto.cpp, game_undo.cpp).
#include "core/game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/rules.h"
#include "core/scoped_flag.h"
#include "core/texts.h"
#include "core/winners.h"

namespace pipkorn {

namespace {

// Keeps nothing and holds no state, so every game without files can share it.
GameFiles& noFiles() {
    static NoFiles files;
    return files;
}


std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

int DrawNumber(std::mt19937& rng) {
    std::uniform_int_distribution<int> draw(0, 98);
    for (;;) {
        const int number = draw(rng) + 1;
        if (number % 10 != 0) return number;
    }
}

int CellValue(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        value = std::min(value * 10 + (c - '0'), 1000000);  // only small sums matter
    }
    return value;
}

Game::Game(Shell& shell) : Game(shell, noFiles()) {}

Game::Game(Shell& shell, GameFiles& files) : shell_(shell), files_(files), status_(text::StatStart), statusLine_(text::StatStart), newCaption_(text::NewAtStart) {}

// ---- board operations ----

void Game::AddRowToGrid() {
    const int row = board_.rowCount();
    board_.setRowCount(row + 1);
    // The board's own width: an opened game may carry another column count than the setting.
    for (int c = 0; c < cols(); ++c) board_.setText(c, row, CELLnot);
}

void Game::AdvanceTail() {
    ++s_.CntAll;
    if (++s_.LastX >= cols()) {
        s_.LastX = 0;
        ++s_.LastY;
        AddRowToGrid();
    }
}

void Game::ClearHint() {
    for (int r = 0; r <= s_.LastY; ++r) {
        for (int c = 0; c < cols(); ++c) {
            std::string t = board_.text(c, r);
            if (!HasHintMark(t)) continue;
            t.pop_back();
            board_.setText(c, r, t);
        }
    }
}

// ---- a new game ----

void Game::InitGame() {
    if (seedSource_) {
        rng_.seed(seedSource_());
    } else {
        const auto now = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
        rng_.seed(std::random_device{}() ^ now);
    }
    // The numbers' digits up to numklet cells: in order or drawn, the last number cut short.
    const std::size_t cells = std::max<std::size_t>(s_.numklet, 1);
    std::vector<std::uint8_t> digits;
    for (int counter = 0; digits.size() < cells;) {
        const int number = s_.fRandom ? DrawNumber(rng_) : ++counter;
        // Up to 99 only the multiples of ten hold a 0; a longer in-order run than the
        // settings allow must not write a live "0" either.
        const std::string text = std::to_string(number);
        if (text.find('0') != std::string::npos) continue;
        for (std::size_t d = 0; d < text.size() && digits.size() < cells; ++d)
            digits.push_back(static_cast<std::uint8_t>(text[d] - '0'));
    }
    startGame(s_.numcols, s_.fDelete != 0, digits);
}

void Game::startGame(int colCount, bool fDelete, const std::vector<std::uint8_t>& digits) {
    Stat(text::StatLayingOut);
    s_.CntScore = 0;
    s_.UndoCounter = 0;
    s_.fplaying = 1;
    s_.fAuto = 0;
    s_.fSelect = 0;
    s_.params.fDelete = fDelete ? 1 : 0;

    board_.setColCount(colCount);
    board_.setRowCount(1);
    for (int c = 0; c < cols(); ++c) board_.setText(c, 0, CELLnot);
    AddRowToGrid();

    s_.LastX = 0;
    s_.LastY = 0;
    s_.CntAll = 1;
    for (std::size_t d = 0; d < digits.size(); ++d) {
        if (d > 0) AdvanceTail();
        board_.setText(s_.LastX, s_.LastY, std::string(1, static_cast<char>('0' + digits[d])));
    }
    course_ = Course{cols(), fDelete, digits, {}};
    beginRecord();

    shell_.setBoardShown(true);
    s_.CntDig = s_.CntAll;
    s_.CntMoves = 0;
    s_.CntTimeM = 0;
    s_.CntTimeH = 0;
    s_.CntTimeS = 0;
    setNewCaption(text::NewGiveUp);
    Stat(text::StatChooseFirst);
    UpdateStat();
    UpdateUndoButton();
    shell_.setClockRunning(true);
    touch();
    ++gameSerial_;
}

// ---- a move ----

void Game::press(MouseButton button, int col, int row) {
    // The player was looking at the past, or at the machine's play: the click only ends it.
    if (replay_) {
        EndReplay();
        return;
    }
    if (stopShow()) return;
    StopSearch();
    // A click while automatic play or a blink waits would act on a pair they are working on.
    if (!s_.fplaying || busy()) return;
    if (button == MouseButton::Right) {
        if (s_.fSelect > 0) Otboy();
        return;
    }
    if (button != MouseButton::Left) return;
    if (col < 0 || row < 0 || col >= board_.colCount() || row >= board_.rowCount()) return;
    CheckCell(col, row);
}

void Game::CheckCell(int col, int row) {
    touch();
    const char t = firstChar(board_.text(col, row));
    const bool quiet = s_.fAuto != 0;

    if (s_.fSelect == 0) {
        if (isLiveDigit(t)) {
            s_.fSelect = 1;
            s_.ffirst = std::string(1, t);
            board_.setText(col, row, CELL1st);
            s_.firstcol = col;
            s_.firstrow = row;
            if (!quiet) Stat(text::StatChooseSecond);
            UpdateUndoButton();
        }
    } else if (s_.fSelect == 1) {
        ClearHint();
        UpdateUndoButton();
        if ((col == s_.firstcol && row == s_.firstrow) || !isLiveDigit(t)) {
            Otboy();
        } else {
            s_.fSelect = 2;
            s_.secondcol = col;
            s_.secondrow = row;
            s_.fsecond = std::string(1, t);
            board_.setText(col, row, CELL2nd);
            if (!quiet) Stat(text::StatChecking);

            const int n = cols();
            const auto text = [&](int k) -> const std::string& { return textAt(k); };
            if (!CanPairTexts(s_.firstrow * n + s_.firstcol, firstChar(s_.ffirst), row * n + col, t, n, text)) {
                Otboy();
            } else {
                board_.setText(s_.firstcol, s_.firstrow, s_.ffirst);
                board_.setText(s_.secondcol, s_.secondrow, s_.fsecond);
                UpdateUndo();
                s_.fSelect = 0;
                if (!quiet) Stat(text::StatRemovingRows);
                takePair(s_.firstrow * n + s_.firstcol, row * n + col);
                if (!quiet) Stat(text::StatChooseFirst);
                // The pair that clears the board sounds as the win instead.
                if (s_.CntDig != 0) sound(Sound::Pair);
            }
            UpdateUndoButton();
        }
    }

    UpdateStat();
    // A stopped game (one the automatic player finished) is never won a second time.
    if (s_.CntDig == 0 && s_.fplaying) Winner();
}

void Game::takePair(int a, int b) {
    record({false, std::min(a, b), std::max(a, b), s_.params.fDelete != 0});
    const int n = cols();
    ++s_.CntMoves;
    s_.CntDig -= 2;
    board_.setText(a % n, a / n, "0");
    board_.setText(b % n, b / n, "0");
    ++s_.CntScore;
    if (a / n == b / n) {
        DeleteEmpty(a / n);
    } else {
        // The lower row first, so taking it out does not move the upper one.
        DeleteEmpty(std::max(a, b) / n);
        DeleteEmpty(std::min(a, b) / n);
    }
}

void Game::Otboy() {
    if (prefs_.sound)
        sound(Sound::Refused);
    else
        shell_.beep();
    if (s_.fSelect > 0) board_.setText(s_.firstcol, s_.firstrow, s_.ffirst);
    if (s_.fSelect > 1) board_.setText(s_.secondcol, s_.secondrow, s_.fsecond);
    s_.fSelect = 0;
    UpdateUndoButton();
    Stat(text::StatChooseFirst);
}

// ---- Add ----

void Game::MGameNextClick() {
    giveWay();
    nextClick();
}

void Game::nextClick() {
    onBoard([this](const Hold& hold) {
        if (hold.stillCurrent()) addOnBoard();
    });
}

void Game::addOnBoard() {
    ClearHint();
    if (!CanAdd(s_.CntAll, s_.CntDig, maxklet)) {
        sound(Sound::Limit);
        shell_.ask(text::CapSorry, text::Limit(maxklet), Icon::Error, Buttons::Ok);
        return;
    }
    // A board with no digit has nothing to add: no step to take back, no move for the course.
    if (s_.fSelect <= 0 && s_.fplaying && s_.CntDig > 0) {
        UpdateUndo();
        AddNumbers();
        sound(Sound::Add);
        UpdateStat();
        touch();
    }
}

void Game::AddNumbers() {
    const int endX = s_.LastX;
    const int endY = s_.LastY;
    for (int r = 0; r <= endY; ++r) {
        for (int c = 0; c < cols() && (r < endY || c <= endX); ++c) {
            if (!isLiveText(board_.text(c, r))) continue;
            const std::string copy = board_.text(c, r);  // AdvanceTail may grow the board
            AdvanceTail();
            ++s_.CntDig;
            board_.setText(s_.LastX, s_.LastY, copy);
        }
    }
    record({true, -1, -1, s_.params.fDelete != 0});
}

// ---- empty rows ----

void Game::DeleteEmpty(int row) {
    if (!s_.params.fDelete) return;
    const int n = cols();
    for (int c = 0; c < n; ++c)
        if (isLiveText(board_.text(c, row))) return;

    if (row < s_.LastY) {
        s_.CntAll -= n;
    } else {
        s_.CntAll -= s_.LastX + 1;
        s_.LastX = n - 1;
    }
    --s_.LastY;
    const int rows = board_.rowCount();
    for (int c = 0; c < n; ++c)
        for (int r = row + 1; r < rows; ++r) board_.setText(c, r - 1, board_.text(c, r));
    board_.setRowCount(rows - 1);
}

// ---- game flow ----

void Game::MGameNewClick() {
    newGameCommand(false, [this] { InitGame(); });
}

void Game::newGameCommand(bool layOutAfterStop, std::function<void()> layOut) {
    giveWay();
    bigButtons_ = true;
    UpdateUndoButton();
    onBoard([this, layOutAfterStop, layOut = std::move(layOut)](const Hold& hold) {
        if (!hold.stillCurrent()) return;
        ClearHint();
        if (s_.fplaying) {
            const Answer answer = shell_.ask(text::CapAttention, text::AskStopGame, Icon::Question, Buttons::YesNo);
            if (answer != Answer::Yes || !hold.stillCurrent()) return;
            StopPlaying();
            if (!layOutAfterStop) return;
        }
        layOut();
        UpdateStat();
        UpdateUndoButton();
    });
}

void Game::StopPlaying() {
    // Stopped while it ran: given up (Winner and the clock's limit have ended its record already).
    recordEnd(GameOutcome::GivenUp);
    s_.fplaying = 0;
    s_.fAuto = 0;
    shell_.setBoardShown(false);
    shell_.setClockRunning(false);
    s_.UndoCounter = 0;
    UpdateUndoButton();
    Stat(text::StatStopped);
    setNewCaption(text::NewStopped);
    UpdateStat();
    touch();
    ++gameSerial_;
}

void Game::Winner() {
    const std::optional<GameRecord> kept = recordEnd(s_.fAuto ? GameOutcome::MachineCleared : GameOutcome::Cleared);
    if (s_.fAuto) {
        Stat(text::StatAutoWon);
        machineCleared_ = clearCaption(kept, text::StatAutoCleared);
        autoFinished_ = true;
        StopPlaying();
        UpdateStat();
        UpdateUndoButton();
        return;
    }
    const text::Caption caption = clearCaption(kept, text::StatWon);
    Stat(caption);
    // Before the winner's form, which waits for the player.
    sound(Sound::PlayerWin);
    const int finalScore = s_.CntScore;
    const int place = MakeNewRecord(s_.Winners, finalScore);
    const bool placed = place != 0;
    if (placed) s_.NewPlace = place;
    const Hold hold(*this);
    if (placed) s_.WinnerName = shell_.askWinnerName();
    // The win stands and earns its entry, but a game stopped meanwhile is not reset again.
    if (hold.stillCurrent()) {
        StopPlaying();
        // A fresh lay-out resets the panel's counters; the clock label keeps the won game's time.
        // It is no game of the player's and leaves no record.
        InitGame();
        played_.reset();
        StopPlaying();
        // A daily puzzle's line against the best stays, and comes back when the panel closes.
        if (caption() != text::StatWon) Stat(caption);
        UpdateStat();
        UpdateUndoButton();
    }
    if (placed) EnterWinner(s_.Winners, s_.NewPlace, s_.WinnerName, finalScore, shell_.today());
    ShowScores();
}

bool Game::FormCloseQuery() {
    if (!s_.fplaying) return true;
    return shell_.ask(text::CapAttention, text::AskClose, Icon::Question, Buttons::YesNo) == Answer::Yes;
}

void Game::FormClose() {
    endSearch();
    if (s_.fplaying) StopPlaying();
    // No step comes after closing: a history that could not take the last game says so now.
    tellHistoryProblem();
    SaveWinners();
}

// ---- status, statistics, clock ----

void Game::Stat(text::Caption caption) {
    status_ = caption;
    showStatusLine(std::move(caption));
}

void Game::showStatusLine(text::Caption caption) {
    statusLine_ = std::move(caption);
    shell_.setStatus(statusLine_());
}

void Game::setNewCaption(text::Caption caption) {
    newCaption_ = std::move(caption);
    shell_.setNewCaption(newCaption_());
}

void Game::languageChanged() {
    shell_.setStatus(statusLine_());
    shell_.setNewCaption(newCaption_());
    if (!lampWords_) return;
    lamp_.words = lampWords_();
    shell_.showLamp(lamp_);
}

void Game::UpdateStat() {
    shell_.showStatistics(s_);
    // The lamp sits on the statistics panel and speaks of the same moment.
    refreshWatch();
}

void Game::UpdateUndoButton() {
    Commands c;
    c.undo = s_.UndoCounter > 0;
    c.play = s_.fSelect < 1 && s_.fplaying > 0;
    c.replay = s_.fplaying > 0;
    c.machinePlaying = machinePlaying_;
    c.bigButtons = bigButtons_;
    shell_.showCommands(c);
}

void Game::tick() {
    if (!s_.fplaying) return;  // a tick already queued when the game stopped
    if (replay_) return;       // nor does one queued before a replay stopped the clock
    if (++s_.CntTimeS >= 60) {
        s_.CntTimeS = 0;
        ++s_.CntTimeM;
    }
    if (s_.CntTimeM >= 60) {
        s_.CntTimeM = 0;
        ++s_.CntTimeH;
    }
    if (s_.CntTimeH == 100 && !askingHours_) {
        const Hold hold(*this);
        bool stop = false;
        {
            ScopedFlag asking(askingHours_);
            stop = shell_.ask(text::CapHours, text::AskHours, Icon::Error, Buttons::YesNo) == Answer::Yes;
        }
        // The answer is about the game that was asked of, not one started meanwhile.
        if (stop && hold.stillCurrent()) {
            recordEnd(GameOutcome::TimeUp);
            StopPlaying();
        }
    }
    shell_.showTime(twoDigits(s_.CntTimeH) + ":" + twoDigits(s_.CntTimeM) + ":" + twoDigits(s_.CntTimeS));
}

// ---- what a command interrupts ----

void Game::giveWay() {
    StopSearch();
    stopLampGoingOn();
    if (replay_) EndReplay();
}

bool Game::stopShow() {
    if (!machine_ || !machine_->solution) return false;
    finishMachinePlay();
    wake();
    return true;
}

bool Game::escape() {
    if (replay_) {
        EndReplay();
        return true;
    }
    return StopSearch() || stopLampGoingOn() || stopShow();
}

void Game::escapeOnBoard() {
    // The lamp's search runs unseen: an Esc that stops only it still drops the selection in sight.
    const bool watched = replay_ || searching() || (machine_ && machine_->solution);
    if (escape() && watched) return;
    press(MouseButton::Right, -1, -1);
}

// ---- time ----

void Game::advance() {
    if (advancing_) return;
    {
        ScopedFlag advancing(advancing_);
        if (historyProblem_) {
            tellHistoryProblem();
        } else if (readyAfterScores_) {
            std::exchange(readyAfterScores_, nullptr)();
        } else if (scoresMoving()) {
            const bool commandWaits = afterScores_ != nullptr;
            scoresStep();
            // What the animation held up goes on at once, as if it had waited for the panel
            // (a command that waited has gone on already).
            if (!scoresMoving() && !commandWaits) stepHeldUp();
        } else {
            stepHeldUp();
        }
    }
    wake();
}

void Game::stepHeldUp() {
    if (blink_)
        blinkStep();
    else if (machine_)
        machineStep();
    else if (replay_)
        ReplayStep();
}

void Game::wake() {
    if (advancing_) return;
    if (historyProblem_ || readyAfterScores_) {
        shell_.schedule(0);
    } else if (scoresMoving()) {
        shell_.schedule(timing::TopTenStepMs);
    } else if (blink_) {
        shell_.schedule(timing::BlinkStepMs);
    } else if (machine_) {
        shell_.schedule(0);
    } else if (replay_) {
        shell_.schedule(replayPace());
    } else {
        shell_.schedule(-1);
    }
}

// ---- sounds ----

void Game::sound(Sound what) {
    if (!prefs_.sound) return;
    // Automatic play without flashing makes its moves faster than a sound lasts; it stays quiet
    // until it ends. With flashing, each move waits long enough for its one sound.
    if (s_.fAuto && !s_.fFlash && (what == Sound::Pair || what == Sound::Add)) return;
    shell_.playSound(what);
}

// ---- settings ----

void Game::ApplySettings(const Settings& settings) {
    // Out-of-range values come in as the dialog read them; the game plays within the limits.
    s_.numcols = std::clamp<std::uint16_t>(settings.numcols, kMinCols, kMaxCols);
    s_.numklet = std::clamp<std::uint16_t>(settings.numklet, kMinKlet, kMaxKlet);
    s_.fRandom = settings.fRandom;
    s_.fDelete = settings.fDelete;
    s_.fDeleteH = settings.fDeleteH;
    s_.fFlash = settings.fFlash;
    s_.params = {s_.fDelete, s_.fDeleteH};
}

}  // namespace pipkorn
