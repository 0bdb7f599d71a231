// The solution commands: the solver's line marked move by move, or played as automatic play plays.
#include <string>

#include "core/game.h"
#include "core/texts.h"

namespace pipkorn {

namespace {

bool samePosition(const SolverPosition& a, const SolverPosition& b) {
    return a.cols == b.cols && a.fDelete == b.fDelete && a.limit == b.limit && a.paper == b.paper &&
           a.digits == b.digits;
}

}  // namespace

std::optional<SolverPosition> Game::SolvePosition() const {
    if (!s_.fplaying || s_.fSelect > 0) return std::nullopt;
    return PositionOf(board_, s_);
}

int Game::solutionStep() const {
    if (!solution_) return -1;
    const std::optional<SolverPosition> now = SolvePosition();
    if (!now || now->cols != solution_->start.cols || now->fDelete != solution_->start.fDelete) return -1;
    // A shortest line never comes back to a position, so the match is the one step.
    for (std::size_t k = 0; k < solution_->before.size(); ++k)
        if (solution_->before[k] == now->digits) return static_cast<int>(k);
    return -1;
}

void Game::markSolutionStep(int step) {
    const SolverMove& move = solution_->moves[static_cast<std::size_t>(step)];
    const int left = static_cast<int>(solution_->moves.size()) - step;
    ClearHint();
    ++s_.CntHints;
    if (move.add) {
        s_.fHintFound = 0;
        Stat(text::StatSolveAddNext + text::Moves(left));
    } else {
        s_.fHintFound = 1;
        const int n = cols();
        board_.appendText(move.first % n, move.first / n, CELLhint);
        board_.appendText(move.second % n, move.second / n, CELLhint);
        const char* fewest = solution_->proven ? text::StatSolvedProven : text::StatSolvedMaybe;
        Stat(text::StatSolvedPrefix + text::Moves(left) + fewest);
    }
    UpdateStat();
}

Game::SolveRun Game::MGameSolveClick() {
    if (s_.fSelect > 0 || !s_.fplaying || busy() || hintRunning_ || replay_) return SolveRun::Refused;
    shell_.checkShowScores();
    const int step = solutionStep();
    if (step < 0) return SolveRun::Search;
    markSolutionStep(step);
    return SolveRun::Marked;
}

bool Game::TakeSolution(const SolverPosition& from, const SolverResult& result, bool mark) {
    const std::optional<SolverPosition> now = SolvePosition();
    if (!now || !samePosition(*now, from) || busy() || replay_) return false;
    switch (result.answer) {
    case SolverAnswer::Cleared: {
        Solution line{from, result.moves, {}, result.provenShortest};
        SolverPosition walk = from;
        for (const SolverMove& move : result.moves) {
            line.before.push_back(walk.digits);
            if (!PlayLine(walk, {move})) {
                // A line the game cannot play is no answer at all.
                Stat(text::StatSolveUnknown);
                return true;
            }
        }
        solution_ = std::move(line);
        if (mark) markSolutionStep(0);
        return true;
    }
    case SolverAnswer::Impossible:
        solution_.reset();
        Stat(text::StatChooseFirst);
        shell_.ask(text::CapNoSolution, text::NoSolution, Icon::Information, Buttons::Ok);
        return true;
    case SolverAnswer::Unknown:
        Stat(text::StatSolveUnknown);
        return true;
    }
    return true;
}

Game::SolveRun Game::MGameSolveShowClick() {
    if (s_.fSelect > 0 || !s_.fplaying || busy() || hintRunning_ || replay_) return SolveRun::Refused;
    int step = solutionStep();
    if (step < 0) return SolveRun::Search;

    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{autoRunning_};
    autoRunning_ = true;
    startMachinePlay(text::StatShowing);

    // As in automatic play: whatever the player does while events are handled (Stop, Open, new
    // settings) ends the show at once and leaves the new state alone.
    const Hold hold(*this);
    auto ours = [&] { return s_.fAuto && hold.stillCurrent(); };
    const int n = cols();
    for (; step >= 0; step = solutionStep()) {
        shell_.processEvents();
        if (!ours() || solutionStep() != step) break;
        const SolverMove move = solution_->moves[static_cast<std::size_t>(step)];
        if (move.add) {
            if (s_.CntAll + s_.CntDig > maxklet) break;
            MGameNextClick();
        } else {
            ClearHint();
            board_.appendText(move.first % n, move.first / n, CELLhint);
            board_.appendText(move.second % n, move.second / n, CELLhint);
            ++s_.CntHints;
            UpdateStat();
            if (s_.fFlash && !blinkPair(move.first, move.second)) break;
            if (!ours()) break;
            CheckCell(move.first % n, move.first / n);
            CheckCell(move.second % n, move.second / n);
        }
        if (!ours()) break;
        shell_.repaintBoard();
    }
    finishMachinePlay(hold);
    return SolveRun::Played;
}

}  // namespace pipkorn
