// The hint: the topmost pair on the board, shown blinking and marked, or crossed out at once with
// "Удалять подсказанные"; also the pair marking the solution commands share.
#include "core/game.h"

#include <algorithm>

#include "core/convert.h"
#include "core/rules.h"
#include "core/texts.h"

namespace pipkorn {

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

void Game::startBlink(int i, int j, BlinkFor owner) {
    blink_.emplace(Blink{i, j, 0, Hold(*this), owner});
    wake();
}

void Game::blinkStep() {
    Blink& b = *blink_;
    const Blink done = b;
    // Whatever the player did meanwhile (Undo, Add, New, Open...) wins over the blink.
    const bool whole = b.hold.unchanged();
    if (whole) {
        const int n = cols();
        const bool marked = b.phase % 2 == 1;
        for (int k : {b.i, b.j}) {
            const std::string digits = LeaveDigits(textAt(k));
            board_.setText(k % n, k / n, marked ? digits + std::string(CELLhint) : digits);
        }
        if (++b.phase < 4) return;
    }
    blink_.reset();
    if (done.owner == BlinkFor::Hint) {
        hintEnded(whole ? removeHintPair(done.i, done.j) : HintRun::Interrupted);
    } else if (whole) {
        solutionMoved();
    } else {
        finishMachinePlay();
    }
}

void Game::markPair(int first, int second) {
    const int n = cols();
    board_.appendText(first % n, first / n, CELLhint);
    board_.appendText(second % n, second / n, CELLhint);
}

void Game::MGameHintClick() {
    giveWay();
    if (runHint() != HintRun::Waiting) refreshWatch();
}

Game::HintRun Game::runHint() {
    if (s_.fSelect > 0 || !s_.fplaying) return HintRun::Refused;
    // A hint pressed again while this one blinks would remove the pair under its feet.
    if (hintRunning_) return HintRun::Refused;

    const bool quiet = s_.fAuto != 0;
    if (!quiet) {
        if (s_.CntAll < 3 || s_.CntDig < 5) {
            shell_.ask(text::CapJoke, text::HintTooFew, Icon::None, Buttons::Ok);
            return HintRun::Refused;
        }
        Stat(text::StatHint);
    }
    s_.fHintFound = 0;
    hintRunning_ = true;
    const Cursor previous = shell_.cursor();
    if (!quiet) shell_.setCursor(Cursor::Busy);
    if (panelInTheWay()) {
        onBoard([this, previous](const Hold& hold) {
            if (const HintRun run = hintOnBoard(hold, previous); run != HintRun::Waiting) hintEnded(run);
        });
        return HintRun::Waiting;
    }
    HintRun run = HintRun::Refused;
    onBoard([&](const Hold& hold) { run = hintOnBoard(hold, previous); });
    if (run != HintRun::Waiting) hintRunning_ = false;
    return run;
}

Game::HintRun Game::hintOnBoard(const Hold& hold, Cursor previous) {
    const bool quiet = s_.fAuto != 0;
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
    if (!s_.params.fDeleteH) return HintRun::Marked;
    if (s_.fFlash) {
        startBlink(i, j, BlinkFor::Hint);
        return HintRun::Waiting;
    }
    return removeHintPair(i, j);
}

Game::HintRun Game::removeHintPair(int i, int j) {
    const int n = cols();
    const int moves = s_.CntMoves;
    const Hold removal(*this);
    CheckCell(i % n, i / n);
    CheckCell(j % n, j / n);
    // The last pair ends the game through Winner, which lets events through on its own.
    return s_.CntMoves != moves || !removal.stillCurrent() ? HintRun::Removed : HintRun::NotRemoved;
}

void Game::hintEnded(HintRun run) {
    hintRunning_ = false;
    if (machine_ && !machine_->solution) {
        if (autoGoesOn(run)) autoHints();
        return;
    }
    refreshWatch();
}

}  // namespace pipkorn
