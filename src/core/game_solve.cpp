// The solution commands, the background search behind them, and the lamp that watches whether
// the board can still be cleared. One search runs at a time: the player's (F6, Shift+F6) or the
// lamp's; its reports carry the ticket it was started with, so a report of a search since ended
// is never taken. A search that stops without the last word on its position is kept by the
// shell while the position stands, and the next search of it goes on from there.
#include <string>

#include "core/game.h"
#include "core/rules.h"
#include "core/texts.h"

namespace pipkorn {

namespace {

struct Length {
    int pairs = 0;
    int adds = 0;
    // Fewer pairs first, then fewer Adds: what the solver makes shortest.
    bool shorterThan(const Length& other) const {
        return pairs != other.pairs ? pairs < other.pairs : adds < other.adds;
    }
};

Length lengthOf(const std::vector<SolverMove>& moves, std::size_t from = 0) {
    Length length;
    for (std::size_t k = from; k < moves.size(); ++k) (moves[k].add ? length.adds : length.pairs)++;
    return length;
}

}  // namespace

std::optional<SolverPosition> PositionOf(const Board& board, const GameState& state) {
    if (state.fSelect > 0) return std::nullopt;
    SolverPosition pos;
    pos.cols = board.colCount();
    pos.fDelete = state.params.fDelete != 0;
    pos.limit = maxklet;
    for (int k = 0; k < state.CntAll; ++k) {
        const char first = firstChar(board.text(k % pos.cols, k / pos.cols));
        switch (KindOf(first)) {
            case CellKind::Live: pos.digits.push_back(static_cast<std::uint8_t>(DigitOf(first))); break;
            case CellKind::Crossed: pos.digits.push_back(0); break;
            default: return std::nullopt;  // a selection, or a board the game could not have made
        }
    }
    return pos;
}

std::optional<SolverPosition> Game::SolvePosition() const {
    if (!s_.fplaying || s_.fSelect > 0) return std::nullopt;
    return PositionOf(board_, s_);
}

std::optional<SolverPosition> Game::playedPosition() const {
    if (!s_.fplaying || s_.fSelect == 0) return SolvePosition();
    // Selecting a cell is no move: the selected cells are read as their digits.
    Board board = board_;
    board.setText(s_.firstcol, s_.firstrow, s_.ffirst);
    if (s_.fSelect > 1) board.setText(s_.secondcol, s_.secondrow, s_.fsecond);
    GameState state = s_;
    state.fSelect = 0;
    return PositionOf(board, state);
}

int Game::solutionStep() const {
    if (!solution_) return -1;
    const std::optional<SolverPosition> now = playedPosition();
    if (!now || now->cols != solution_->start.cols || now->fDelete != solution_->start.fDelete) return -1;
    for (std::size_t k = 0; k < solution_->before.size(); ++k)
        if (solution_->before[k] == now->digits) return static_cast<int>(k);
    return -1;
}

bool Game::acceptLine(const SolverPosition& from, const std::vector<SolverMove>& moves, bool proven) {
    if (const int step = solutionStep(); step >= 0) {
        const Length kept = lengthOf(solution_->moves, static_cast<std::size_t>(step));
        const Length offered = lengthOf(moves);
        // A proof makes a line of the same length better news; nothing beats a proven one.
        if (solution_->proven || kept.shorterThan(offered)) return false;
        if (!offered.shorterThan(kept) && !proven) return false;
    }
    Solution line{from, moves, {}, proven};
    SolverPosition walk = from;
    for (const SolverMove& move : moves) {
        line.before.push_back(walk.digits);
        // A line the game cannot play is no answer at all.
        if (!PlayLine(walk, {move})) return false;
    }
    for (std::uint8_t digit : walk.digits)
        if (digit != 0) return false;
    solution_ = std::move(line);
    return true;
}

void Game::showLine(int step) {
    const Length left = lengthOf(solution_->moves, static_cast<std::size_t>(step));
    if (solution_->moves[static_cast<std::size_t>(step)].add)
        Stat([left] { return text::SolveAddNext(left.pairs, left.adds); });
    else
        Stat([left, proven = solution_->proven] { return text::SolvedStatus(left.pairs, left.adds, proven); });
}

void Game::markSolutionStep(int step, bool counted) {
    const SolverMove& move = solution_->moves[static_cast<std::size_t>(step)];
    ClearHint();
    if (counted) ++s_.CntHints;
    s_.fHintFound = move.add ? 0 : 1;
    if (!move.add) markPair(move.first, move.second);
    // A move marked again, for a shorter line found meanwhile, is no new hint.
    if (counted) sound(Sound::Hint);
    showLine(step);
    UpdateStat();
}

void Game::MGameSolveClick() { solveCommand(false); }

void Game::MGameSolveShowClick() { solveCommand(true); }

void Game::solveCommand(bool show) {
    if (replay_) EndReplay();
    if (searching()) {
        // Pressed again while the player's search runs: it goes on. A show plays the best line
        // known at once, or the line the search finds.
        if (show && solutionStep() >= 0) {
            endSearch();
            playSolution();
        } else if (show) {
            search_->show = true;
        }
        return;
    }
    if (s_.fSelect > 0 || !s_.fplaying || busy() || hintRunning_) return;
    onBoard([this, show](const Hold& hold) {
        if (!hold.unchanged()) return;
        const int step = solutionStep();
        if (step >= 0 && show) {
            playSolution();
            return;
        }
        if (step >= 0) {
            markSolutionStep(step, true);
            // A line not proven shortest may have a shorter one: the search looks for it.
            if (solution_->proven) return;
        }
        const std::optional<SolverPosition> from = SolvePosition();
        if (!from) return;
        if (!startSearch(*from, true, show)) return;
        if (step >= 0)
            search_->marked = true;
        else
            Stat(search_->run.goOn ? text::SearchGoesOn : text::StatSolving);
    });
}

bool Game::StopSearch() {
    if (!searching()) return false;
    endSearch();
    // The best line found so far stays; its next move is marked already.
    if (const int step = solutionStep(); step >= 0)
        showLine(step);
    else
        Stat(text::StatSolveCancelled);
    watched_.reset();
    refreshWatch();
    return true;
}

bool Game::startSearch(const SolverPosition& from, bool forPlayer, bool show, bool background) {
    // A search of this same position is kept, and the new one goes on from it.
    endSearch();
    // What can throw (a copy, the shell's thread) comes before anything is recorded: a search
    // that cannot start leaves the game as it was, with the answer "unknown".
    Search started;
    started.ticket = searchTickets_ + 1;
    started.from = from;
    started.forPlayer = forPlayer;
    started.show = show;
    started.run.goOn = kept_ && kept_->from == from;
    if (started.run.goOn) started.before = kept_->searched;
    // The player waits for this one and gets every core; the lamp keeps to one, so that the game
    // stays smooth on a small machine.
    started.run.threads = forPlayer ? 0 : 1;
    started.run.background = background;
    if (background) started.before.lampWentOn = true;
    started.run.seconds = forPlayer     ? timing::SolveSeconds
                          : background ? timing::WatchCapSeconds - started.before.seconds
                                       : timing::WatchSeconds;
    try {
        shell_.startSearch(started.ticket, from, started.run);
    } catch (...) {
        // Whatever the shell kept may have gone with the start.
        kept_.reset();
        shell_.dropSearch();
        if (forPlayer && solutionStep() < 0) Stat([] { return text::SolveUnknown(); });
        if (prefs_.watch) {
            watched_ = from;
            lampFromResult(SolverResult{});
        }
        return false;
    }
    // The shell goes on with its kept search, or dropped it for this one.
    kept_.reset();
    searchTickets_ = started.ticket;
    search_ = std::move(started);
    if (forPlayer) shell_.setBoardBusy(true);
    if (prefs_.watch) {
        watched_ = from;
        if (solutionStep() >= 0)
            lampFromLine();
        else
            setLamp(LampAnswer::Searching, search_->run.goOn ? text::SearchGoesOn : text::LampSearching);
    }
    return true;
}

void Game::endSearch() {
    if (!search_) return;
    const Search ended = std::move(*search_);
    search_.reset();
    if (ended.forPlayer) shell_.setBoardBusy(false);
    // Kept while its position stands, for the next search of it to go on with.
    const std::optional<SolverPosition> now = playedPosition();
    const bool keep = now && *now == ended.from;
    shell_.cancelSearch(keep);
    if (keep) {
        Searched searched = ended.before;
        searched.seconds += ended.spent;
        kept_ = KeptSearch{ended.from, searched};
    } else {
        kept_.reset();
    }
}

void Game::forgetStaleSearch() {
    if (!kept_) return;
    const std::optional<SolverPosition> now = playedPosition();
    if (now && *now == kept_->from) return;
    kept_.reset();
    shell_.dropSearch();
}

bool Game::lampGoesOn(const SolverPosition& from) {
    if (!prefs_.watch || s_.fAuto || blink_ || hintRunning_ || replay_ || solutionStep() >= 0) return false;
    if (!kept_ || kept_->from != from || kept_->searched.lampWentOn) return false;
    if (kept_->searched.seconds >= timing::WatchCapSeconds) return false;
    return startSearch(from, false, false, true);
}

bool Game::stopLampGoingOn() {
    if (!search_ || !search_->run.background) return false;
    endSearch();
    lampFromResult(SolverResult{});
    return true;
}

void Game::SearchProgress(std::uint64_t ticket, const SolverProgress& progress) {
    if (!search_ || search_->ticket != ticket) return;
    search_->spent = progress.seconds;
    const std::optional<SolverPosition> now = playedPosition();
    // Left meanwhile by a way that did not stop the search: its answer will say so.
    if (!now || *now != search_->from || busy() || replay_) return;
    Search& search = *search_;
    if (search.forPlayer && s_.fSelect > 0) return;
    if (!progress.best.empty() && acceptLine(search.from, progress.best, false)) {
        if (search.forPlayer && !search.show) {
            markSolutionStep(0, !search.marked);
            search.marked = true;
        }
        if (prefs_.watch) lampFromLine();
        // The lamp knows: its background search rests, kept for F6 to go on with.
        if (search.run.background) {
            endSearch();
            return;
        }
    }
    if (search.forPlayer && (search.show || solutionStep() < 0))
        Stat([goOn = search.run.goOn, seconds = progress.seconds] { return text::SolvingFor(goOn, seconds); });
}

void Game::SearchAnswered(std::uint64_t ticket, const SolverResult& result) {
    if (!search_ || search_->ticket != ticket) return;
    const Search ended = *search_;
    if (ended.forPlayer) shell_.setBoardBusy(false);
    search_.reset();  // it has ended: nothing to cancel

    const std::optional<SolverPosition> now = playedPosition();
    const bool stands = now && *now == ended.from;
    const bool left = !stands || busy() || replay_;
    // The shell keeps the search that ended; the game keeps it while it may still tell more.
    const bool last = result.answer == SolverAnswer::Impossible ||
                      (result.answer == SolverAnswer::Cleared && result.provenShortest);
    Searched searched = ended.before;
    searched.seconds += result.cancelled ? ended.spent : ended.run.seconds;
    if (stands && !last) {
        kept_ = KeptSearch{ended.from, searched};
    } else {
        kept_.reset();
        shell_.dropSearch();
    }
    if (left || (ended.forPlayer && s_.fSelect > 0)) {
        if (ended.forPlayer) Stat(text::StatSolveCancelled);
        watched_.reset();
        refreshWatch();
        return;
    }
    if (result.answer == SolverAnswer::Cleared) acceptLine(ended.from, result.moves, result.provenShortest);
    if (result.answer == SolverAnswer::Impossible) solution_.reset();
    const int step = solutionStep();

    if (prefs_.watch) {
        watched_ = ended.from;
        // Red only on a proof; without a line the lamp searches on, once a position.
        if (result.answer == SolverAnswer::Impossible || !lampGoesOn(ended.from)) lampFromResult(result);
    }
    if (!ended.forPlayer) return;
    if (step >= 0 && ended.show) {
        playSolution();
    } else if (step >= 0) {
        markSolutionStep(step, !ended.marked);
    } else if (result.answer == SolverAnswer::Impossible) {
        Stat(text::StatChooseFirst);
        shell_.ask(text::CapNoSolution, text::NoSolution, Icon::Information, Buttons::Ok);
    } else {
        Stat([seconds = static_cast<int>(searched.seconds)] { return text::SolveUnknown(seconds); });
    }
}

void Game::playSolution() {
    if (solutionStep() < 0) return;
    startMachinePlay(text::StatShowing, true);
}

void Game::solutionMove() {
    Machine& m = *machine_;
    // As in automatic play: whatever the player did between two steps (Stop, Open, new
    // settings, a move of their own) ends the show and leaves the new state alone.
    const int step = solutionStep();
    if (!s_.fAuto || step < 0 || step != m.expected) {
        finishMachinePlay();
        return;
    }
    m.move = solution_->moves[static_cast<std::size_t>(step)];
    if (m.move.add) {
        if (!CanAdd(s_.CntAll, s_.CntDig, maxklet)) {
            finishMachinePlay();
            return;
        }
        nextClick();
        solutionMoved();
        return;
    }
    ClearHint();
    markPair(m.move.first, m.move.second);
    ++s_.CntHints;
    UpdateStat();
    if (s_.fFlash) {
        startBlink(m.move.first, m.move.second, BlinkFor::Solution);
        return;
    }
    solutionMoved();
}

void Game::solutionMoved() {
    Machine& m = *machine_;
    auto ours = [&] { return s_.fAuto && m.hold.stillCurrent(); };
    if (ours() && !m.move.add) {
        const int n = cols();
        CheckCell(m.move.first % n, m.move.first / n);
        CheckCell(m.move.second % n, m.move.second / n);
    }
    if (!ours()) {
        finishMachinePlay();
        return;
    }
    shell_.repaintBoard();
    m.expected = solutionStep();
    if (m.expected < 0) finishMachinePlay();
}

// ---- the lamp ----

void Game::MGameWatchClick(bool on) {
    prefs_.watch = on;
    watched_.reset();
    if (on) {
        if (searching()) setLamp(LampAnswer::Searching, text::LampSearching);
        refreshWatch();
    } else {
        if (search_ && !search_->forPlayer) endSearch();
        setLamp(LampAnswer::Unknown, text::LampOff);
    }
    // The choice outlives the game, unless the player was told at start that nothing is kept.
    if (filesBroken_) return;
    if (const auto problem = files_.savePreferences(prefs_)) showFileProblem(*problem);
}

void Game::refreshWatch() {
    forgetStaleSearch();
    // Automatic play, a shown solution, a hint and a replay run without the lamp; it looks
    // again when they end.
    if (!prefs_.watch || s_.fAuto || blink_ || hintRunning_ || replay_) return;
    // The player's search speaks for the lamp too.
    if (searching()) return;
    const std::optional<SolverPosition> now = playedPosition();
    if (!now) {
        endSearch();
        watched_.reset();
        setLamp(LampAnswer::Unknown, text::LampNoGame);
        return;
    }
    if (watched_ && *watched_ == *now) return;
    watched_ = now;
    if (solutionStep() >= 0) {
        endSearch();
        lampFromLine();
        return;
    }
    startSearch(*now, false, false);
}

void Game::setLamp(LampAnswer answer, text::Caption words) {
    lampWords_ = std::move(words);
    lamp_ = Lamp{prefs_.watch, answer, lampWords_()};
    shell_.showLamp(lamp_);
}

void Game::lampFromLine() {
    const int step = solutionStep();
    const Length left = lengthOf(solution_->moves, static_cast<std::size_t>(step));
    setLamp(LampAnswer::Cleared, [left, proven = solution_->proven] { return text::LampCleared(left.pairs, left.adds, proven); });
}

void Game::lampFromResult(const SolverResult& result) {
    if (solutionStep() >= 0)
        lampFromLine();
    else if (result.answer == SolverAnswer::Impossible)
        setLamp(LampAnswer::Impossible, text::LampImpossible);
    else
        setLamp(LampAnswer::Unknown, text::LampUnknown);
}

}  // namespace pipkorn
