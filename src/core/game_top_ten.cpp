// The top-ten panel: when it opens and closes, the caption it puts back, and its animation, one
// place a step with a wait between two steps. The window draws each step and decides nothing.
#include "core/game.h"

#include "core/texts.h"

namespace pipkorn {

void Game::MGameWinnersClick() {
    if (!scoresMoving()) ShowScores();
}

void Game::ButtonCloseWinClick() {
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
    const std::uint64_t mine = ++scoresSerial_;
    scoresRunning_ = mine;
    // Whatever the status line shows comes back when the panel closes.
    s_.SavedStat = statusLine_;
    statusLine_ = text::StatTopTen;
    shell_.openTopTen(text::StatTopTen);
    for (int place = 1; place <= static_cast<int>(s_.Winners.size()); ++place) {
        shell_.addTopTenPlace(place, s_.Winners[place - 1].Name);
        ++scoresPlaces_;
        shell_.wait(TopTenStepMs);
        if (scoresSerial_ != mine) return;  // closed while it opened
    }
    scoresRunning_ = 0;
    shell_.topTenOpened();
}

void Game::HideScores() {
    if (!s_.fScores) return;
    s_.fScores = false;
    const std::uint64_t mine = ++scoresSerial_;
    scoresRunning_ = mine;
    while (scoresPlaces_ > 0) {
        --scoresPlaces_;
        shell_.removeTopTenPlace();
        shell_.wait(TopTenStepMs);
        if (scoresSerial_ != mine) return;  // finished at once by a game command meanwhile
    }
    scoresRunning_ = 0;
    statusLine_ = s_.SavedStat;
    shell_.closeTopTen(s_.SavedStat);
}

void Game::CheckShowScores() {
    if (scoresMoving())
        closeScoresNow();
    else if (s_.fScores)
        HideScores();
}

void Game::closeScoresNow() {
    // Only reached while an animation runs, so the status line still shows the panel's caption.
    ++scoresSerial_;
    scoresRunning_ = 0;
    s_.fScores = false;
    scoresPlaces_ = 0;
    statusLine_ = s_.SavedStat;
    shell_.closeTopTen(s_.SavedStat);
}

}  // namespace pipkorn
