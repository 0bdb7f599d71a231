// The top-ten panel: when it opens and closes, the caption it puts back, and its animation, one
// place a step. The window draws each step and decides nothing.
#include "core/game.h"

#include "core/texts.h"

namespace pipkorn {

void Game::MGameWinnersClick() {
    giveWay();
    if (!scoresMoving()) ShowScores();
}

void Game::ButtonCloseWinClick() {
    giveWay();
    if (!scoresMoving()) HideScores();
}

void Game::ToolButtonScoreClick() {
    if (s_.fScores)
        ButtonCloseWinClick();
    else
        MGameWinnersClick();
}

void Game::ShowScores() {
    if (s_.fScores) return;
    if (scoresMoving()) closeScoresNow();  // a closing still under way ends at once
    s_.fScores = true;
    scoresRunning_ = ++scoresSerial_;
    // Whatever the status line shows comes back when the panel closes.
    s_.SavedStat = statusLine_;
    statusLine_ = text::StatTopTen;
    shell_.openTopTen(text::StatTopTen);
    scoresPlaces_ = 0;
    if (s_.Winners.empty()) {
        scoresRunning_ = 0;
        shell_.topTenOpened();
        return;
    }
    shell_.addTopTenPlace(1, s_.Winners[0].Name);
    scoresPlaces_ = 1;
    wake();
}

void Game::HideScores() {
    if (!s_.fScores) return;
    s_.fScores = false;
    scoresRunning_ = ++scoresSerial_;
    if (scoresPlaces_ > 0) {
        --scoresPlaces_;
        shell_.removeTopTenPlace();
        wake();
        return;
    }
    closeScoresNow();
}

// One step of the panel's animation: the next place in, or the last one out.
void Game::scoresStep() {
    if (s_.fScores) {
        if (scoresPlaces_ < static_cast<int>(s_.Winners.size())) {
            ++scoresPlaces_;
            shell_.addTopTenPlace(scoresPlaces_, s_.Winners[scoresPlaces_ - 1].Name);
            return;
        }
        scoresRunning_ = 0;
        shell_.topTenOpened();
        return;
    }
    if (scoresPlaces_ > 0) {
        --scoresPlaces_;
        shell_.removeTopTenPlace();
        return;
    }
    closeScoresNow();
}

void Game::closeScoresNow() {
    // Reached while the panel moves or closes, so the status line still shows the panel's caption.
    ++scoresSerial_;
    scoresRunning_ = 0;
    s_.fScores = false;
    scoresPlaces_ = 0;
    statusLine_ = s_.SavedStat;
    shell_.closeTopTen(s_.SavedStat());
    if (afterScores_) {
        if (advancing_) {
            // The panel's own last step: the command that waited for it goes on now.
            std::exchange(afterScores_, nullptr)();
        } else {
            // Closed at once by another command: the waiting one goes on after it, at the next step.
            readyAfterScores_ = std::exchange(afterScores_, nullptr);
            wake();
        }
    }
}

void Game::onBoard(std::function<void(const Hold&)> rest) {
    const Hold hold(*this);
    if (scoresMoving()) {
        closeScoresNow();
    } else if (s_.fScores && scoresPlaces_ == 0) {
        HideScores();  // no line to take away: closed at once
    } else if (s_.fScores) {
        // One command waits at a time; one already waiting goes on first.
        if (afterScores_) readyAfterScores_ = std::exchange(afterScores_, nullptr);
        afterScores_ = [hold, rest = std::move(rest)] { rest(hold); };
        HideScores();
        return;
    }
    rest(hold);
}

}  // namespace pipkorn
