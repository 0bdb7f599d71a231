// A long history for the results window's figures: a year of daily puzzles among 100,000 games.
#pragma once

#include <random>
#include <vector>

#include "core/calendar_date.h"
#include "core/game_record.h"

namespace pipkorn::bench {

inline constexpr int kHistoryGames = 100000;
inline constexpr int kDailyDays = 365;

// The same history every time: plain games of four board sizes with every outcome, then a daily
// game on each of the year's days up to `today`, interleaved with the last plain ones.
inline std::vector<GameRecord> LongHistory(const CalendarDate& today) {
    std::mt19937 rng(2026);
    const Settings sizes[] = {{9, 27, 0, 1, 0, 0}, {5, 20, 0, 1, 0, 0}, {10, 40, 1, 0, 0, 0}, {20, 100, 0, 1, 0, 0}};
    const GameOutcome outcomes[] = {GameOutcome::Cleared, GameOutcome::Cleared, GameOutcome::GivenUp,
                                    GameOutcome::MachineCleared, GameOutcome::Cleared, GameOutcome::TimeUp};
    std::vector<GameRecord> out;
    out.reserve(kHistoryGames);
    const int plain = kHistoryGames - kDailyDays;
    for (int i = 0; i < plain; ++i) {
        GameRecord r;
        const CalendarDate day = AddDays(today, -(plain - i) / 200 - 1);
        r.when = IsoText(day) + " 12:34:56";
        r.settings = sizes[rng() % 4];
        r.outcome = outcomes[rng() % 6];
        r.helped = rng() % 5 == 0;
        r.pairs = 20 + int(rng() % 40);
        r.adds = int(rng() % 4);
        r.hints = r.helped ? 1 + int(rng() % 5) : 0;
        r.seconds = 60 + int(rng() % 1200);
        r.score = r.pairs;
        out.push_back(std::move(r));
    }
    for (int d = kDailyDays - 1; d >= 0; --d) {
        GameRecord r;
        const CalendarDate day = AddDays(today, -d);
        r.when = IsoText(day) + " 20:00:00";
        r.daily = IsoText(day);
        r.outcome = rng() % 7 ? GameOutcome::Cleared : GameOutcome::GivenUp;
        r.helped = rng() % 6 == 0;
        r.bestPairs = 24 + int(rng() % 4);
        r.bestAdds = int(rng() % 2);
        r.pairs = r.bestPairs + (rng() % 3 ? 0 : int(rng() % 4));
        r.adds = r.bestAdds + int(rng() % 2);
        r.seconds = 90 + int(rng() % 600);
        r.score = r.pairs;
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace pipkorn::bench
