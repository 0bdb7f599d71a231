// The puzzle of the day: a lay-out that depends on the date alone, and its proven shortest line,
// found by a small exact search of its own (docs/FILES.md writes the procedure down).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/calendar_date.h"
#include "core/solver.h"

namespace pipkorn {

// Every daily puzzle has these columns and takes empty rows out.
inline constexpr int kDailyCols = 9;
inline constexpr bool kDailyDelete = true;
// The nodes one candidate's search may visit before the candidate is passed over.
inline constexpr std::uint64_t kDailyNodeBudget = 10'000;
// Candidates tried before a date is refused (MakeDailyPuzzle throws); the years measured in the
// benchmark never came near it.
inline constexpr int kDailyMaxCandidates = 1000;

struct DailyPuzzle {
    CalendarDate date;
    int cols = kDailyCols;
    bool fDelete = kDailyDelete;
    std::vector<std::uint8_t> digits;  // the lay-out in reading order
    std::vector<SolverMove> best;      // a shortest line: fewest pairs, then fewest Adds
    int bestPairs = 0;
    int bestAdds = 0;
    int candidate = 0;             // which of the date's candidates was taken, from 0
    std::uint64_t nodes = 0;       // the taken candidate's search
    std::uint64_t totalNodes = 0;  // every candidate's search, the taken one's included
};

// Deterministic: the same date gives the same puzzle on every machine and in every time zone.
// Throws std::runtime_error when none of kDailyMaxCandidates candidates is proven.
DailyPuzzle MakeDailyPuzzle(const CalendarDate& date);

// The cells of a daily lay-out on a weekday, 1 Monday .. 7 Sunday.
int DailyCells(int weekday);

// The seed of a date: the number YYYYMMDD.
std::uint64_t DailySeed(const CalendarDate& date);

// The date's candidate lay-outs, one after the other, drawn from one SplitMix64 stream.
class DailyCandidates {
public:
    explicit DailyCandidates(const CalendarDate& date);
    std::vector<std::uint8_t> next();

private:
    std::uint64_t state_;
    int cells_;
};

// One output of SplitMix64, advancing its state.
std::uint64_t SplitMix64(std::uint64_t& state);
// A number 1..99 that is not a multiple of ten, from one output: uniform over the 90 of them.
int DailyNumber(std::uint64_t draw);

struct DailyProof {
    bool proven = false;  // a shortest line was found and proven within the budget
    std::vector<SolverMove> line;
    int pairs = 0;
    int adds = 0;
    std::uint64_t nodes = 0;
};

// The daily puzzle's exact search: the line of fewest pairs, then fewest Adds, from a lay-out,
// by the game's rules (1000 cells at most, Add at any time). Counts its nodes across all its
// rounds and gives up, unproven, past nodeBudget.
DailyProof ProveShortest(const std::vector<std::uint8_t>& digits, int cols, bool fDelete, std::uint64_t nodeBudget);

}  // namespace pipkorn
