// Finished games as the history keeps them, for the tests of what is summed up from it.
#pragma once

#include <cstdint>
#include <string>

#include "core/calendar_date.h"
#include "core/game_record.h"

namespace pipkorn {

// A daily puzzle's game on `day`, ended at `time`, its proven best 25 pairs and 1 Add; its score
// is its pairs.
inline GameRecord DailyGame(const CalendarDate& day, GameOutcome outcome, bool helped, int pairs, int adds, int seconds,
                            const char* time = "21:05:00") {
    GameRecord r;
    r.when = IsoText(day) + " " + time;
    r.daily = IsoText(day);
    r.outcome = outcome;
    r.helped = helped;
    r.pairs = pairs;
    r.adds = adds;
    r.score = pairs;
    r.seconds = seconds;
    r.bestPairs = 25;
    r.bestAdds = 1;
    return r;
}

// Any other game, of `cols` columns and `cells` cells at the start; its pairs are its score.
inline GameRecord PlainGame(int cols, int cells, GameOutcome outcome, int seconds, int score, const std::string& when) {
    GameRecord r;
    r.when = when;
    r.settings.numcols = static_cast<std::uint16_t>(cols);
    r.settings.numklet = static_cast<std::uint16_t>(cells);
    r.outcome = outcome;
    r.seconds = seconds;
    r.score = score;
    r.pairs = score;
    return r;
}

}  // namespace pipkorn
