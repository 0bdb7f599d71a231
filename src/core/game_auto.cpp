// Automatic play: the machine takes hints until the board is clear or a position comes back, and
// the start and end that automatic play and a shown solution share.
#include "core/game.h"

#include <unordered_set>

#include "core/scoped_flag.h"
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

}  // namespace pipkorn
