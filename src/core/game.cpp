// The rules and the course of a game: lay-out, moves, Add, empty rows, undo, hint, automatic play.
#include "core/game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unordered_set>

#include "core/rules.h"
#include "core/scoped_flag.h"
#include "core/snapshot.h"
#include "core/texts.h"
#include "core/version.h"
#include "core/winners.h"

namespace pipkorn {

namespace {

// Keeps nothing and holds no state, so every game without files can share it.
GameFiles& noFiles() {
    static NoFiles files;
    return files;
}

constexpr std::uint16_t kMaxUndo = 65535;
constexpr int kBlinkMs = 90;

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

Game::Game(Shell& shell, GameFiles& files) : shell_(shell), files_(files) {}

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
    startGame(s_.numcols, digits);
}

void Game::startGame(int colCount, const std::vector<std::uint8_t>& digits) {
    Stat(text::StatLayingOut);
    s_.CntScore = 0;
    s_.UndoCounter = 0;
    s_.fplaying = 1;
    s_.fAuto = 0;
    s_.fSelect = 0;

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
    course_ = Course{cols(), s_.fDelete != 0, digits, {}};

    shell_.setBoardShown(true);
    s_.CntDig = s_.CntAll;
    s_.CntMoves = 0;
    s_.CntTimeM = 0;
    s_.CntTimeH = 0;
    s_.CntTimeS = 0;
    shell_.setNewCaption(text::NewGiveUp);
    Stat(text::StatChooseFirst);
    UpdateStat();
    UpdateUndoButton();
    shell_.setClockRunning(true);
    touch();
    ++gameSerial_;
}

// ---- a move ----

void Game::press(MouseButton button, int col, int row) {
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
            const auto crossed = [&](int k) { return KindOf(firstChar(textAt(k))) == CellKind::Crossed; };
            if (!CanPair(s_.firstrow * n + s_.firstcol, DigitOf(firstChar(s_.ffirst)), row * n + col, DigitOf(t), n, crossed)) {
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
    record({false, std::min(a, b), std::max(a, b), s_.fDelete != 0});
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
    const Hold hold(*this);
    shell_.checkShowScores();
    if (!hold.stillCurrent()) return;
    ClearHint();
    if (s_.CntAll + s_.CntDig > maxklet) {
        sound(Sound::Limit);
        shell_.ask(text::CapSorry, text::LimitPrefix + std::to_string(maxklet), Icon::Error, Buttons::Ok);
        return;
    }
    if (s_.fSelect <= 0 && s_.fplaying) {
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
    record({true, -1, -1, s_.fDelete != 0});
}

// ---- empty rows ----

void Game::DeleteEmpty(int row) {
    if (!s_.fDelete) return;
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
    bigButtons_ = true;
    UpdateUndoButton();
    const Hold hold(*this);
    shell_.checkShowScores();
    if (!hold.stillCurrent()) return;
    ClearHint();
    if (s_.fplaying) {
        const Answer answer = shell_.ask(text::CapAttention, text::AskStopGame, Icon::Question, Buttons::YesNo);
        if (answer == Answer::Yes && hold.stillCurrent()) StopPlaying();
    } else {
        InitGame();
        UpdateStat();
        UpdateUndoButton();
    }
}

void Game::StopPlaying() {
    s_.fplaying = 0;
    s_.fAuto = 0;
    shell_.setBoardShown(false);
    shell_.setClockRunning(false);
    s_.UndoCounter = 0;
    UpdateUndoButton();
    Stat(text::StatStopped);
    shell_.setNewCaption(text::NewStopped);
    UpdateStat();
    touch();
    ++gameSerial_;
}

void Game::Winner() {
    if (s_.fAuto) {
        Stat(text::StatAutoWon);
        autoFinished_ = true;
        StopPlaying();
        UpdateStat();
        UpdateUndoButton();
        return;
    }
    Stat(text::StatWon);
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
        InitGame();
        StopPlaying();
        UpdateStat();
        UpdateUndoButton();
    }
    if (placed) EnterWinner(s_.Winners, s_.NewPlace, s_.WinnerName, finalScore, shell_.today());
    shell_.showScores();
}

bool Game::FormCloseQuery() {
    if (!s_.fplaying) return true;
    return shell_.ask(text::CapAttention, text::AskClose, Icon::Question, Buttons::YesNo) == Answer::Yes;
}

void Game::FormClose() {
    endSearch();
    if (s_.fplaying) StopPlaying();
    SaveWinners();
}

// ---- status, statistics, clock ----

void Game::Stat(const std::string& text) {
    status_ = text;
    shell_.setStatus(text);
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
        if (stop && hold.stillCurrent()) StopPlaying();
    }
    shell_.showTime(twoDigits(s_.CntTimeH) + ":" + twoDigits(s_.CntTimeM) + ":" + twoDigits(s_.CntTimeS));
}

// ---- snapshots and undo ----

template <class Put>
void Game::writeSnapshot(Put&& put) const {
    // Line by line in snapshot.h's order: the version, the nine fields, columns, rows, cells.
    put(kSaveVersionText);
    for (int GameState::*field : snapshot::kFields) put(std::to_string(s_.*field));
    put(std::to_string(board_.colCount()));
    put(std::to_string(board_.rowCount()));
    for (int c = 0; c < board_.colCount(); ++c)
        for (int r = 0; r < board_.rowCount(); ++r) put(board_.text(c, r));
}

bool Game::UpdateUndo() {
    // The 16-bit depth cannot overflow within the cell limit; refuse the push if it ever would.
    if (s_.UndoCounter == kMaxUndo) return false;
    const int column = s_.UndoCounter;
    int cursor = 0;
    writeSnapshot([&](std::string_view line) {
        undo_.setText(column, cursor++, line);
        if (undo_.rowCount() < cursor) undo_.setRowCount(cursor);
    });
    ++s_.UndoCounter;
    if (s_.UndoCounter > undo_.colCount()) undo_.setColCount(s_.UndoCounter);
    UpdateUndoButton();
    return true;
}

void Game::RestoreUndo() {
    if (s_.UndoCounter == 0) return;
    --s_.UndoCounter;
    UpdateUndoButton();
    const int column = s_.UndoCounter;
    int cursor = 0;
    auto read = [&]() {
        const std::string_view line = undo_.text(column, cursor++);
        if (undo_.rowCount() < cursor) undo_.setRowCount(cursor);
        return line;
    };
    // Line by line in snapshot.h's order, as writeSnapshot put them.
    read();  // the format version is checked by the loader, not here
    for (int GameState::*field : snapshot::kFields) s_.*field = StrToInt(read());
    board_.setColCount(StrToInt(read()));
    board_.setRowCount(StrToInt(read()));
    for (int c = 0; c < board_.colCount(); ++c)
        for (int r = 0; r < board_.rowCount(); ++r) board_.setText(c, r, read());
    undo_.setColCount(s_.UndoCounter);
}

void Game::MGameUndoClick() {
    const Hold hold(*this);
    shell_.checkShowScores();
    if (!hold.stillCurrent()) return;
    ClearHint();
    if (s_.fSelect > 0 || !s_.fplaying || s_.UndoCounter == 0) return;
    const int h = s_.CntTimeH;
    const int m = s_.CntTimeM;
    const int sec = s_.CntTimeS;
    touch();
    RestoreUndo();
    if (course_ && !course_->moves.empty()) course_->moves.pop_back();
    sound(Sound::Undo);
    // Undo never turns the clock back.
    s_.CntTimeH = h;
    s_.CntTimeM = m;
    s_.CntTimeS = sec;
    UpdateStat();
    UpdateUndoButton();
}

// ---- hint ----

bool Game::findPair(int& first, int& second) const {
    static_assert(kMaxCols <= kMaxScanCols);
    const int n = std::min(s_.CntAll, board_.rowCount() * cols());
    auto live = [&](int k) {
        const CellKind kind = KindOf(firstChar(textAt(k)));
        return kind != CellKind::Crossed && kind != CellKind::Past;  // a selected cell takes part
    };
    auto pairs = [&](int a, int b) {
        const std::string& x = textAt(a);
        const std::string& y = textAt(b);
        return x == y || PairsByValue(CellValue(x), CellValue(y));
    };
    // The scan runs upwards; the pair shown is the topmost, its reading neighbour before the one below.
    bool found = false;
    ScanNeighbours(n, cols(), live, [&](int k, bool, int next, int below) {
        for (int other : {below, next}) {
            if (other >= 0 && pairs(k, other)) {
                first = k;
                second = other;
                found = true;
            }
        }
        return true;
    });
    return found;
}

bool Game::blinkPair(int i, int j) {
    ScopedFlag blinking(blinking_);
    const Hold hold(*this);
    const int n = cols();
    auto setBoth = [&](bool marked) {
        for (int k : {i, j}) {
            const std::string digits = LeaveDigits(textAt(k));
            board_.setText(k % n, k / n, marked ? digits + std::string(CELLhint) : digits);
        }
    };
    for (int blink = 0; blink < 2; ++blink) {
        for (bool marked : {false, true}) {
            shell_.wait(kBlinkMs);
            // Whatever the player did meanwhile (Undo, Add, New, Open...) wins over the blink.
            if (!hold.unchanged()) return false;
            setBoth(marked);
        }
    }
    return true;
}

void Game::markPair(int first, int second) {
    const int n = cols();
    board_.appendText(first % n, first / n, CELLhint);
    board_.appendText(second % n, second / n, CELLhint);
}

void Game::MGameHintClick() {
    runHint();
    refreshWatch();
}

Game::HintRun Game::runHint() {
    if (s_.fSelect > 0 || !s_.fplaying) return HintRun::Refused;
    // A hint pressed again while this one blinks would remove the pair under its feet.
    if (hintRunning_) return HintRun::Refused;
    ScopedFlag running(hintRunning_);

    const bool quiet = s_.fAuto != 0;
    if (!quiet) {
        if (s_.CntAll < 3 || s_.CntDig < 5) {
            shell_.ask(text::CapJoke, text::HintTooFew, Icon::None, Buttons::Ok);
            return HintRun::Refused;
        }
        Stat(text::StatHint);
    }
    s_.fHintFound = 0;
    const Cursor previous = shell_.cursor();
    if (!quiet) shell_.setCursor(Cursor::Busy);
    const Hold hold(*this);
    shell_.checkShowScores();
    if (!hold.stillCurrent() || s_.fSelect > 0) {
        if (!quiet) shell_.setCursor(previous);
        return HintRun::Refused;
    }
    ClearHint();
    int i = 0;
    int j = 0;
    const bool found = findPair(i, j);
    if (!quiet) shell_.setCursor(previous);

    if (!found) {
        if (!quiet) Stat(text::StatNoPair);
        return HintRun::NoPair;
    }
    ++s_.CntHints;
    s_.fHintFound = 1;
    markPair(i, j);
    if (!quiet) sound(Sound::Hint);
    UpdateStat();  // the hint counter is on the panel
    if (!s_.fDeleteH) return HintRun::Marked;
    if (s_.fFlash && !blinkPair(i, j)) return HintRun::Interrupted;
    const int n = cols();
    const int moves = s_.CntMoves;
    const Hold removal(*this);
    CheckCell(i % n, i / n);
    CheckCell(j % n, j / n);
    // The last pair ends the game through Winner, which lets events through on its own.
    return s_.CntMoves != moves || !removal.stillCurrent() ? HintRun::Removed : HintRun::NotRemoved;
}

// ---- automatic play ----

std::uint64_t Game::positionKey() const {
    // FNV-1a over the sequence's texts; the rest of the game does not steer automatic play.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](unsigned char byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (int k = 0; k < s_.CntAll; ++k) {
        for (char c : textAt(k)) mix(static_cast<unsigned char>(c));
        mix('|');
    }
    mix(static_cast<unsigned char>(cols()));
    return h;
}

void Game::MGameAutoClick() {
    // Started from inside a hint's blink it would run its passes under the blinking pair.
    if (s_.fSelect > 0 || !s_.fplaying || busy() || hintRunning_) return;
    ScopedFlag running(autoRunning_);
    startMachinePlay(text::StatAuto);

    // The player may stop the game, open another or save new settings whenever events are
    // handled; automatic play then ends at once and leaves the new state alone.
    const Hold hold(*this);
    std::unordered_set<std::uint64_t> seen;
    for (bool playing = true; playing;) {
        shell_.processEvents();
        if (!hold.stillCurrent()) break;
        s_.fHintFound = 1;
        while (s_.fHintFound == 1) {
            const HintRun run = runHint();
            if (!hold.stillCurrent()) {
                playing = false;
                break;
            }
            // A run that refused, or found a pair it could not take away, would be asked
            // again and again without end: the automatic player gives up instead.
            if (run == HintRun::Refused || run == HintRun::NotRemoved || run == HintRun::Marked) {
                playing = false;
                break;
            }
        }
        if (!playing) break;
        shell_.repaintBoard();
        if (s_.CntAll + s_.CntDig > maxklet) break;
        MGameNextClick();
        if (!hold.stillCurrent()) break;
        // With empty rows taken out the sequence can shrink as fast as Add grows it, and
        // play then goes round the same positions for ever: stop at the first repeat.
        if (!seen.insert(positionKey()).second) break;
    }

    finishMachinePlay(hold);
}

void Game::startMachinePlay(const char* status) {
    Stat(status);
    shell_.repaintWindow();
    shell_.setCursor(Cursor::AppStarting);
    autoFinished_ = false;
    s_.fAuto = 1;
    autoSavedDeleteH_ = s_.fDeleteH;
    s_.fDeleteH = 1;
    machinePlaying_ = true;
    bigButtons_ = false;
    UpdateUndoButton();
    shell_.setNewCaption(text::NewStop);
    // The lamp waits for the machine: a search on every move would only slow it down.
    if (search_ && !search_->forPlayer) endSearch();
    watched_.reset();
    if (prefs_.watch) setLamp(LampAnswer::Unknown, text::LampPaused);
}

void Game::finishMachinePlay(const Hold& hold) {
    machinePlaying_ = false;
    // A board the machine cleared keeps its big buttons away until "Начнём!" (or "Стоп!") is pressed.
    if (!autoFinished_) bigButtons_ = true;
    if (autoFinished_) {
        Stat(text::StatAutoCleared);
    } else if (hold.stillCurrent()) {
        Stat(text::StatAutoGaveUp);
        shell_.setNewCaption(text::NewGiveUp);
    }
    UpdateUndoButton();
    if (autoFinished_ && prefs_.sound)
        sound(Sound::MachineWin);
    else
        shell_.beep();
    s_.fAuto = 0;
    s_.fDeleteH = autoSavedDeleteH_;
    shell_.setCursor(Cursor::Default);
    refreshWatch();
}

// ---- sounds ----

void Game::sound(Sound what) {
    if (!prefs_.sound) return;
    // Automatic play without flashing makes its moves faster than a sound lasts; it stays quiet
    // until it ends. With flashing, each move waits long enough for its one sound.
    if (s_.fAuto && !s_.fFlash && (what == Sound::Pair || what == Sound::Add)) return;
    shell_.playSound(what);
}

// ---- saving, opening, settings ----

std::vector<std::string> Game::SnapshotForSave() {
    std::vector<std::string> lines;
    if (!s_.fplaying || s_.fSelect > 0) return lines;
    if (!UpdateUndo()) {
        // A full stack leaves no column to write through; the snapshot alone is the file.
        writeSnapshot([&](std::string_view line) { lines.emplace_back(line); });
        return lines;
    }
    const int column = s_.UndoCounter - 1;
    lines.reserve(undo_.rowCount());
    for (int r = 0; r < undo_.rowCount(); ++r) lines.emplace_back(undo_.text(column, r));
    RestoreUndo();
    return lines;
}

void Game::OpenSnapshot(const std::vector<std::string>& lines, std::optional<Course> course) {
    // A head line that is no number fails here, before the running game is given up.
    // Empty lines go into the store as one blank, and lines past the end read as empty.
    auto stored = [&](std::size_t n) {
        if (n >= lines.size()) return std::string_view();
        return lines[n].empty() ? std::string_view(" ") : std::string_view(lines[n]);
    };
    for (int n = snapshot::kVersionLine + 1; n < snapshot::kFirstCellLine; ++n)
        StrToInt(stored(static_cast<std::size_t>(n)));
    StopPlaying();
    InitGame();
    undo_.setColCount(1);
    undo_.setRowCount(static_cast<int>(lines.size()) + 2);
    undo_.clearColumn(0);
    for (std::size_t r = 0; r < lines.size(); ++r)
        undo_.setText(0, static_cast<int>(r), stored(r));
    s_.UndoCounter = 1;
    RestoreUndo();
    course_ = std::move(course);
    UpdateStat();
    touch();
}

void Game::ApplySettings(const Settings& settings) {
    // Out-of-range values come in as the dialog read them; the game plays within the limits.
    s_.numcols = std::clamp<std::uint16_t>(settings.numcols, kMinCols, kMaxCols);
    s_.numklet = std::clamp<std::uint16_t>(settings.numklet, kMinKlet, kMaxKlet);
    s_.fRandom = settings.fRandom;
    s_.fDelete = settings.fDelete;
    s_.fDeleteH = settings.fDeleteH;
    s_.fFlash = settings.fFlash;
    // Automatic play puts back the fDeleteH it found; after new settings that is the new one.
    autoSavedDeleteH_ = settings.fDeleteH;
}

}  // namespace pipkorn
