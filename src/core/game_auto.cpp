// Automatic play: the machine takes hints until the board is clear or a position comes back, and
// the start and end that automatic play and a shown solution share.
#include "core/game.h"
#include "core/rules.h"

#include "core/texts.h"

namespace pipkorn {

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
    giveWay();
    // Started from inside a hint's blink it would run its passes under the blinking pair.
    if (s_.fSelect > 0 || !s_.fplaying || busy() || hintRunning_) return;
    startMachinePlay(text::StatAuto, false);
}

void Game::machineStep() {
    // The player may stop the game, open another or save new settings between two steps;
    // the machine then ends at once and leaves the new state alone.
    if (!machine_->hold.stillCurrent()) {
        finishMachinePlay();
        return;
    }
    if (machine_->solution) {
        solutionMove();
        return;
    }
    // A pass: the top-ten panel opened meanwhile closes first, then the hints.
    onBoard([this](const Hold&) {
        if (!machine_) return;
        if (!machine_->hold.stillCurrent()) {
            finishMachinePlay();
            return;
        }
        s_.fHintFound = 1;
        autoHints();
    });
}

bool Game::autoGoesOn(HintRun run) {
    // A run that refused, or found a pair it could not take away, would be asked again and
    // again without end: the automatic player gives up instead.
    if (!machine_->hold.stillCurrent() || run == HintRun::Refused || run == HintRun::NotRemoved ||
        run == HintRun::Marked) {
        finishMachinePlay();
        return false;
    }
    return true;
}

void Game::autoHints() {
    while (s_.fHintFound == 1) {
        const HintRun run = runHint();
        if (run == HintRun::Waiting) return;  // the blink's end comes back here
        if (!autoGoesOn(run)) return;
    }
    shell_.repaintBoard();
    if (!CanAdd(s_.CntAll, s_.CntDig, maxklet)) {
        finishMachinePlay();
        return;
    }
    nextClick();
    // With empty rows taken out the sequence can shrink as fast as Add grows it, and play
    // then goes round the same positions for ever: stop at the first repeat.
    if (!machine_->hold.stillCurrent() || !machine_->seen.insert(positionKey()).second) finishMachinePlay();
    // Otherwise the next pass is the next step.
}

void Game::startMachinePlay(text::Text status, bool solution) {
    Stat(status);
    shell_.repaintWindow();
    shell_.setCursor(Cursor::AppStarting);
    autoFinished_ = false;
    if (played_) played_->helped = true;
    s_.fAuto = 1;
    // Automatic play's own rule: the pair each hint finds is crossed out.
    s_.params.fDeleteH = 1;
    machinePlaying_ = true;
    bigButtons_ = false;
    UpdateUndoButton();
    setNewCaption(text::NewStop);
    // The lamp waits for the machine: a search on every move would only slow it down.
    if (search_ && !search_->forPlayer) endSearch();
    watched_.reset();
    if (prefs_.watch) setLamp(LampAnswer::Unknown, solution ? text::LampPausedShow : text::LampPaused);
    machine_.emplace(Machine{solution, Hold(*this), {}, solution ? solutionStep() : -1, {}});
    wake();
}

void Game::finishMachinePlay() {
    const Hold hold = machine_->hold;
    machine_.reset();
    machinePlaying_ = false;
    // A board the machine cleared keeps its big buttons away until "Начнём!" (or "Стоп!") is pressed.
    if (!autoFinished_) bigButtons_ = true;
    if (autoFinished_) {
        Stat(machineCleared_);
    } else if (hold.stillCurrent()) {
        Stat(text::StatAutoGaveUp);
        setNewCaption(text::NewGiveUp);
    }
    UpdateUndoButton();
    if (autoFinished_ && prefs_.sound)
        sound(Sound::MachineWin);
    else
        shell_.beep();
    s_.fAuto = 0;
    // Hinted cells are crossed out again as the player chose.
    s_.params.fDeleteH = s_.fDeleteH;
    shell_.setCursor(Cursor::Default);
    refreshWatch();
    wake();
}

}  // namespace pipkorn
