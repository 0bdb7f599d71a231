#include "core/results.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "core/texts.h"

namespace pipkorn {

namespace {

bool HasBest(const GameRecord& r) { return r.bestPairs >= 0 && r.bestAdds >= 0; }

bool PlayerCleared(const GameRecord& r) { return r.outcome == GameOutcome::Cleared; }

bool AnyClear(const GameRecord& r) { return r.outcome == GameOutcome::Cleared || r.outcome == GameOutcome::MachineCleared; }

// Of two games of one day with the same mark, is `a` the better to show? The shorter line, then
// the quicker one; a game that was not cleared has no line to compare, so the first one stays.
bool Better(const GameRecord& a, const GameRecord& b) {
    if (!AnyClear(a)) return false;
    return std::tie(a.pairs, a.adds, a.seconds) < std::tie(b.pairs, b.adds, b.seconds);
}

void Count(Totals& t, const GameRecord& r) {
    ++t.played;
    switch (r.outcome) {
        case GameOutcome::Cleared: ++t.cleared; break;
        case GameOutcome::MachineCleared: ++t.machineCleared; break;
        case GameOutcome::GivenUp: ++t.givenUp; break;
        case GameOutcome::TimeUp: ++t.timeUp; break;
    }
    if (!PlayerCleared(r)) return;
    if (!t.bestSeconds || r.seconds < *t.bestSeconds) t.bestSeconds = r.seconds;
    if (!t.bestScore || r.score > *t.bestScore) t.bestScore = r.score;
}

}  // namespace

DayMark MarkOf(const GameRecord& r) {
    if (!AnyClear(r)) return DayMark::Tried;
    if (r.outcome == GameOutcome::MachineCleared || r.helped) return DayMark::SolvedWithHelp;
    // A line shorter than the proven best cannot be; should a record say so, it is at the best.
    if (HasBest(r) && std::tie(r.pairs, r.adds) <= std::tie(r.bestPairs, r.bestAdds)) return DayMark::SolvedAtBest;
    return DayMark::Solved;
}

std::optional<std::pair<int, int>> ChartGame::overBest() const {
    if (game.daily.empty() || !HasBest(game) || !AnyClear(game)) return std::nullopt;
    // Counts are never below zero (the file holds 0 to 2147483647), so the differences fit an int.
    return std::pair{game.pairs - game.bestPairs, game.adds - game.bestAdds};
}

DayMark Results::markOn(const CalendarDate& date) const {
    const DayResult* day = dayResult(date);
    return day ? day->mark : DayMark::NotPlayed;
}

const DayResult* Results::dayResult(const CalendarDate& date) const {
    const auto found = days.find(DaysFromCivil(date));
    return found == days.end() ? nullptr : &found->second;
}

Results Summarise(const std::vector<GameRecord>& records, const CalendarDate& today) {
    Results out;
    // One size's totals are looked up once for a run of games of that size, the usual case.
    BoardSize lastSize{-1, -1};
    Totals* sizeTotals = nullptr;
    for (const GameRecord& r : records) {
        Count(out.all, r);
        const BoardSize size{r.settings.numcols, r.settings.numklet};
        if (!sizeTotals || size != lastSize) {
            sizeTotals = &out.bySize[size];
            lastSize = size;
        }
        Count(*sizeTotals, r);
        if (r.daily.empty()) continue;
        const std::optional<CalendarDate> date = ParseIsoDate(r.daily);
        if (!date) continue;
        const DayMark mark = MarkOf(r);
        auto [day, fresh] = out.days.try_emplace(DaysFromCivil(*date), DayResult{mark, r});
        if (fresh) continue;
        DayResult& kept = day->second;
        if (mark > kept.mark || (mark == kept.mark && Better(r, kept.game))) kept = DayResult{mark, r};
    }

    // Streaks: runs of consecutive days solved without help, the days in order.
    long long runEnd = 0;
    int run = 0;
    for (const auto& [day, result] : out.days) {
        if (!CountsForStreak(result.mark)) {
            run = 0;
            continue;
        }
        run = run > 0 && day == runEnd + 1 ? run + 1 : 1;
        runEnd = day;
        out.longestStreak = std::max(out.longestStreak, run);
    }
    long long from = DaysFromCivil(today);
    if (!CountsForStreak(out.markOn(today))) --from;
    for (long long day = from;; --day) {
        const auto found = out.days.find(day);
        if (found == out.days.end() || !CountsForStreak(found->second.mark)) break;
        ++out.currentStreak;
    }

    const std::size_t first = records.size() > kChartGames ? records.size() - kChartGames : 0;
    out.last.reserve(records.size() - first);
    for (std::size_t i = first; i < records.size(); ++i) out.last.push_back({records[i], PlayerCleared(records[i])});
    return out;
}

std::string ClockText(std::int64_t seconds) {
    const long long s = std::max<long long>(seconds, 0);
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", s / 60, s % 60);
    return text;
}

std::optional<std::string> ShareText(const Results& results, const CalendarDate& date) {
    const DayResult* day = results.dayResult(date);
    if (!day || day->mark < DayMark::SolvedWithHelp) return std::nullopt;
    const GameRecord& g = day->game;
    return text::DailyShared(text::DateText(date), g.pairs, g.adds, day->mark == DayMark::SolvedAtBest,
                             HasBest(g) ? g.bestPairs : -1, g.bestAdds, ClockText(g.seconds),
                             day->mark == DayMark::SolvedWithHelp);
}

}  // namespace pipkorn
