// Benchmarks of the daily puzzle; prints a Markdown section for bench/RESULTS.md.
// Usage: daily_bench [today|year] [--year YYYY] (naming parts runs only those; the year is the
// current one unless given)
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/calendar_date.h"
#include "core/daily.h"

namespace {

using namespace pipkorn;
using Clock = std::chrono::steady_clock;

// Times `MakeDailyPuzzle` on the wall clock and on the thread's CPU clock, and writes the results
// to standard output as Markdown tables. `main` reads the year and the part names, then runs the
// chosen parts in a fixed order. One part times a single date seven times; the other makes each
// date of a year once and gathers worst cases and distributions in the same pass. Both take their
// samples through `timedPuzzle` and judge them with `met`, and they share no mutable state, so
// either can run alone.
constexpr double kTarget = 0.3;  // seconds from the command to the puzzle laid out

// Counts the CPU time of the calling thread alone, so work handed to another thread would not
// show. Only the difference between two calls is used.
double threadCpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Timed {
    DailyPuzzle puzzle;
    double wall = 0;
    double cpu = 0;
};

// The CPU clock is read first and last, so the wall interval lies inside the CPU one. Storing the
// puzzle in `t` counts in both figures.
Timed timedPuzzle(const CalendarDate& date) {
    Timed t;
    const double cpu0 = threadCpu();
    const auto wall0 = Clock::now();
    t.puzzle = MakeDailyPuzzle(date);
    t.wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    t.cpu = threadCpu() - cpu0;
    return t;
}

// Takes a copy, so the caller's samples keep their order. `v` must not be empty. Seven samples
// give index 3, the fourth smallest; an even count gives the upper of the two middle values.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Compares the unrounded time, limit included: 0.3004 s prints as 0.300 s and still counts as not
// met.
const char* met(double seconds) { return seconds <= kTarget ? "yes" : "**no**"; }

void todayFigures() {
    // Read once, so a run that passes midnight goes on timing the same puzzle.
    const CalendarDate today = LocalToday();
    std::vector<double> wall, cpu;
    // Holds the last run after the loop. The table takes the puzzle's own figures from it, and the
    // times from all seven runs.
    Timed t;
    for (int i = 0; i < 7; ++i) {
        t = timedPuzzle(today);
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    std::printf("### Today's puzzle\n\n");
    std::printf("`MakeDailyPuzzle` for today's date, from nothing (it keeps no state between calls), 7 runs.\n\n");
    std::printf("| Date | Cells | Candidate | Pairs | Adds | Nodes (all candidates) | Median wall | Worst wall | Median CPU | Target | Met |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    const double worst = *std::max_element(wall.begin(), wall.end());
    // The target is judged by the worst wall time, not by the median printed beside it.
    std::printf("| %s | %zu | %d | %d | %d | %llu | %.3f s | %.3f s | %.3f s | ≤ %.1f s | %s |\n\n", IsoText(today).c_str(),
                t.puzzle.digits.size(), t.puzzle.candidate, t.puzzle.bestPairs, t.puzzle.bestAdds,
                static_cast<unsigned long long>(t.puzzle.totalNodes), median(wall), worst, median(cpu), kTarget, met(worst));
}

void yearFigures(int year) {
    struct Worst {
        double seconds = 0;
        CalendarDate date;
    };
    Worst wall, cpu;
    int worstCandidate = -1;
    CalendarDate worstCandidateDate;
    std::uint64_t worstNodes = 0;
    CalendarDate worstNodesDate;
    std::uint64_t nodesSum = 0;
    double cpuSum = 0;
    bool withinBudget = true;
    std::map<int, int> byCandidate;
    std::map<int, std::pair<int, int>> pairsByWeekday;  // least and most pairs of the bests
    int days = 0;
    // Runs until `AddDays` leaves the year, so a leap year gives 366 dates with no special case.
    for (CalendarDate date{year, 1, 1}; date.year == year; date = AddDays(date, 1), ++days) {
        const Timed t = timedPuzzle(date);
        const DailyPuzzle& p = t.puzzle;
        // The strict comparison keeps the earliest date when two are equal. `worstCandidate`
        // starts at -1 so that a candidate 0 also records its date.
        if (t.wall > wall.seconds) wall = {t.wall, date};
        if (t.cpu > cpu.seconds) cpu = {t.cpu, date};
        if (p.candidate > worstCandidate) {
            worstCandidate = p.candidate;
            worstCandidateDate = date;
        }
        if (p.totalNodes > worstNodes) {
            worstNodes = p.totalNodes;
            worstNodesDate = date;
        }
        // The budget holds for one candidate, so it is compared with `nodes` and not with
        // `totalNodes`. One date over it makes the answer "no" for the whole year.
        withinBudget = withinBudget && p.nodes <= kDailyNodeBudget;
        nodesSum += p.totalNodes;
        cpuSum += t.cpu;
        ++byCandidate[p.candidate];
        // The first date of a weekday sets both ends of the range, and later dates widen it: bests
        // of 24, 27 and 23 pairs give {24, 24}, {24, 27} and then {23, 27}.
        auto [at, fresh] = pairsByWeekday.try_emplace(Weekday(date), p.bestPairs, p.bestPairs);
        if (!fresh) at->second = {std::min(at->second.first, p.bestPairs), std::max(at->second.second, p.bestPairs)};
    }
    std::printf("### A year of dates (%d)\n\n", year);
    std::printf("Every date of the year made once, each from nothing; the node budget is %llu a candidate.\n\n",
                static_cast<unsigned long long>(kDailyNodeBudget));
    std::printf("| Dates | Every puzzle proven within the budget | Worst wall | Worst CPU | Mean CPU | Worst candidate | Worst nodes | Nodes/s (CPU) | Target | Met |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    std::printf("| %d | %s | %.3f s (%s) | %.3f s (%s) | %.4f s | %d (%s) | %llu (%s) | %.2f M | ≤ %.1f s | %s |\n\n", days,
                withinBudget ? "yes" : "**no**", wall.seconds, IsoText(wall.date).c_str(), cpu.seconds,
                IsoText(cpu.date).c_str(), cpuSum / days, worstCandidate, IsoText(worstCandidateDate).c_str(),
                static_cast<unsigned long long>(worstNodes), IsoText(worstNodesDate).c_str(),
                static_cast<double>(nodesSum) / cpuSum / 1e6, kTarget, met(wall.seconds));
    std::printf("Dates by the candidate taken:\n\n| Candidate |");
    // The map is ordered by candidate, so this row and the row of counts below list the columns in
    // the same order.
    for (const auto& [candidate, count] : byCandidate) std::printf(" %d |", candidate);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < byCandidate.size(); ++i) std::printf("---|");
    std::printf("\n| Dates |");
    for (const auto& [candidate, count] : byCandidate) std::printf(" %d |", count);
    std::printf("\n\nThe best's pairs by weekday (least to most):\n\n| Mon | Tue | Wed | Thu | Fri | Sat | Sun |\n");
    std::printf("|---|---|---|---|---|---|---|\n|");
    // A whole year has at least 52 of each weekday, so `operator[]` finds entries the loop made
    // and adds no empty ones.
    for (int weekday = 1; weekday <= 7; ++weekday)
        std::printf(" %d–%d |", pairsByWeekday[weekday].first, pairsByWeekday[weekday].second);
    std::printf("\n\n");
}

}  // namespace

int main(int argc, char** argv) {
    int year = LocalToday().year;
    std::vector<std::string> parts;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--year") == 0 && i + 1 < argc) {
            year = std::atoi(argv[++i]);
            // `atoi` gives 0 for text that is not a number, so the lower bound rejects that as
            // well.
            if (year < 1 || year > 9999) {
                std::fprintf(stderr, "daily_bench: --year takes 1 to 9999, not \"%s\"\n", argv[i]);
                return 2;
            }
        } else {
            parts.emplace_back(argv[i]);
        }
    }
    // With no part named, both parts run.
    auto want = [&](const char* part) { return parts.empty() || std::find(parts.begin(), parts.end(), part) != parts.end(); };
    std::printf("## The daily puzzle\n\n");
    std::printf("Written by `build-bench/bench/daily_bench` (Release).\n\n");
    if (want("today")) todayFigures();
    if (want("year")) yearFigures(year);
    return 0;
}
