// The player's record summed up from the history: the daily calendar's marks, the streaks, the
// totals for each board size and the last games for the chart. Pure functions of the records and
// of today's date, so the window and the tests see the same figures.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar_date.h"
#include "core/game_record.h"

namespace pipkorn {

// A day of the daily calendar, worst to best; a day shows the best mark of its games.
enum class DayMark { NotPlayed = 0, Tried, SolvedWithHelp, Solved, SolvedAtBest };

// One daily game's mark: a clear by the player at the proven best line, any other clear by the
// player, a clear with help (a hint, automatic play, a shown solution, or the machine clearing
// it), and a game that ended without a clear.
DayMark MarkOf(const GameRecord& record);
// A day that keeps a streak: solved without help, at the best or not.
constexpr bool CountsForStreak(DayMark mark) { return mark == DayMark::Solved || mark == DayMark::SolvedAtBest; }

// The best game of one day's daily puzzle: its mark and the record that earned it (among games of
// the same mark, the shorter line, then the quicker clear).
struct DayResult {
    DayMark mark = DayMark::NotPlayed;
    GameRecord game;
};

// The totals of one board size (columns and cells at the start) or of every game.
struct Totals {
    int played = 0;
    int cleared = 0;         // by the player, with or without help
    int machineCleared = 0;  // by automatic play or a shown solution
    int givenUp = 0;
    int timeUp = 0;
    // Over the games the player cleared, as the top ten counts them: the least time, the most
    // points; none while no game of the size was cleared.
    std::optional<int> bestSeconds;
    std::optional<int> bestScore;
};

struct BoardSize {
    int cols = 0;
    int cells = 0;
    auto operator<=>(const BoardSize&) const = default;
};

// One game of the chart: its record and whether the player won it (cleared it themself).
struct ChartGame {
    GameRecord game;
    bool won = false;
    // The daily puzzle's line against its best: pairs and Adds over the proven best line, for a
    // cleared daily game; none for any other.
    std::optional<std::pair<int, int>> overBest() const;
};

inline constexpr int kChartGames = 100;

struct Results {
    // Every day with a daily game, by the day's number (DaysFromCivil).
    std::map<long long, DayResult> days;
    int currentStreak = 0;
    int longestStreak = 0;
    Totals all;
    std::map<BoardSize, Totals> bySize;
    // The last kChartGames games, oldest first.
    std::vector<ChartGame> last;

    DayMark markOn(const CalendarDate& date) const;
    // Today's daily result, when today's puzzle was played.
    const DayResult* dayResult(const CalendarDate& date) const;
};

// Sums up the history (oldest record first, as the file keeps them) as it stands on `today`. The
// current streak counts back from today, or from yesterday while today's puzzle is not solved
// without help; a day not solved so breaks it. A record with a date it cannot read counts in the
// totals and the chart, not in the calendar.
Results Summarise(const std::vector<GameRecord>& records, const CalendarDate& today);

// "03:12", or "1:03:12" from an hour on; the hours run on past a day ("596523:14:07"). In 64
// bits, for a scale rounded up past the largest time a record holds, or a sum of times.
std::string ClockText(std::int64_t seconds);
// The line to share for a day's daily result, without anything of the player's own:
// "Пипкорн, задача дня 18.12.2026: 25 пар и 1 добавление (лучшее — 25 и 1), 03:12, без подсказок".
// None for a day whose puzzle was not cleared.
std::optional<std::string> ShareText(const Results& results, const CalendarDate& date);

}  // namespace pipkorn
