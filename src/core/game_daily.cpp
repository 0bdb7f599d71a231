// The puzzle of the day: "Задача дня" lays out the day's puzzle, which depends on the date alone,
// on its own columns and rule for empty rows; its record carries the date and the proven best,
// and its clear is told against that best.
#include "core/daily.h"
#include "core/game.h"
#include "core/texts.h"

namespace pipkorn {

void Game::MGameDailyClick() {
    // A day the history and the command line cannot write has no puzzle that could be told again.
    if (const CalendarDate today = now().date; !IsWritten(today)) {
        shell_.ask(text::CapSorry,
                   text::DailyOutOfRange(text::DateText(kFirstWrittenDate), text::DateText(kLastWrittenDate),
                                         text::DateText(today)),
                   Icon::Information, Buttons::Ok);
        return;
    }
    // New's question; unlike New, a yes goes on to lay out the day's puzzle.
    newGameCommand(true, [this] { layOutDaily(now().date); });
}

void Game::layOutDaily(const CalendarDate& today) {
    if (!daily_ || daily_->date != today) daily_ = std::make_shared<const DailyPuzzle>(MakeDailyPuzzle(today));
    const DailyPuzzle& puzzle = *daily_;
    // The puzzle's columns and rule for empty rows are this game's; the player's stay theirs.
    startGame(puzzle.cols, puzzle.fDelete, puzzle.digits);
    Played& played = *played_;
    played.daily = IsoText(puzzle.date);
    played.bestPairs = puzzle.bestPairs;
    played.bestAdds = puzzle.bestAdds;
    played.settings.numklet = static_cast<std::uint16_t>(puzzle.digits.size());
    played.settings.fRandom = 1;  // drawn numbers, though from the date
    // The panel shows what this game is played with; recordEnd shows the player's again.
    shell_.showSettings(played.settings);
    Stat([date = puzzle.date, pairs = puzzle.bestPairs, adds = puzzle.bestAdds] {
        return text::DailyAsks(text::DateText(date), pairs, adds);
    });
}

text::Caption Game::clearCaption(const std::optional<GameRecord>& kept, text::Text plain) const {
    if (!kept || kept->daily.empty()) return plain;
    return [r = *kept] { return text::DailyCleared(r.pairs, r.adds, r.bestPairs, r.bestAdds, r.helped); };
}

}  // namespace pipkorn
