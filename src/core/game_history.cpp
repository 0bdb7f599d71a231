// The player's history: each game, from its lay-out to its end, as one GameRecord handed to
// GameFiles::appendRecord. A game ends in StopPlaying (given up), Winner (cleared by the player
// or the machine) or at the clock's limit; a game in which no move was made leaves no record.
#include "core/game.h"

namespace pipkorn {

void Game::beginRecord() {
    played_ = Played{};
    // The player's settings, with the columns and the rule for empty rows the game is played with.
    played_->settings = s_;
    played_->settings.numcols = static_cast<std::uint16_t>(cols());
    played_->settings.fDelete = s_.params.fDelete;
    played_->hintsBefore = s_.CntHints;
}

std::optional<GameRecord> Game::recordEnd(GameOutcome outcome) {
    if (!played_) return std::nullopt;
    const Played p = std::move(*played_);
    played_.reset();
    if (!p.daily.empty()) shell_.showSettings(s_);
    // A board laid out and replaced untouched is no game the player played.
    if (!p.moved) return std::nullopt;

    GameRecord r;
    r.when = RecordTimeText(now());
    r.daily = p.daily;
    r.settings = p.settings;
    r.outcome = outcome;
    r.pairs = s_.CntMoves;
    r.adds = p.adds;
    r.hints = s_.CntHints - p.hintsBefore;
    r.helped = p.helped || r.hints > 0;
    r.seconds = s_.CntTimeH * 3600 + s_.CntTimeM * 60 + s_.CntTimeS;
    r.score = s_.CntScore;
    r.bestPairs = p.bestPairs;
    r.bestAdds = p.bestAdds;
    if (auto problem = files_.appendRecord(r); problem && !historyProblemTold_) {
        historyProblemTold_ = true;
        historyProblem_ = std::move(problem);
        wake();
    }
    return r;
}

void Game::tellHistoryProblem() {
    if (!historyProblem_) return;
    const FileProblem problem = *std::exchange(historyProblem_, std::nullopt);
    showFileProblem(problem);
}

}  // namespace pipkorn
