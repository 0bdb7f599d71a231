// The solver: the shortest line of moves that clears the board from a position.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/rules.h"

namespace pipkorn {

// A position as the solver reads it: the sequence's digits in reading order, 0 for a crossed-out cell.
struct SolverPosition {
    std::vector<std::uint8_t> digits;
    int cols = 9;
    bool fDelete = false;
    int limit = maxklet;
    // Add only when no pair is left, as on paper.
    bool paper = false;
    bool operator==(const SolverPosition&) const = default;
};

// One move: a pair of sequence indices (first < second) as the board stands at that move, or Add.
struct SolverMove {
    bool add = false;
    int first = -1;
    int second = -1;
    bool operator==(const SolverMove&) const = default;
};

struct SolverBudget {
    // 0: no limit. Counts the caller's thread's nodes: the other threads stop when it does.
    std::uint64_t nodes = 0;
    double seconds = 0;  // 0: no limit
    // Search threads: 1 keeps to the caller's thread; 0 takes every core the machine has (at
    // most 8). The others run beams of their own scores and ties beside it, and their lines go
    // into the one best line. With 1 thread and a node budget, a search is deterministic: the
    // same position and budget give the same line and the same nodes.
    int threads = 1;
};

enum class SolverAnswer { Cleared, Impossible, Unknown };

struct SolverResult {
    SolverAnswer answer = SolverAnswer::Unknown;
    bool provenShortest = false;
    std::vector<SolverMove> moves;
    int pairs = 0;
    int adds = 0;
    // No line from the position has fewer pairs than this (searched or counted).
    int lowerBound = 0;
    // Of this solve alone (every thread's nodes), also when it went on from an earlier one.
    std::uint64_t nodes = 0;
    double seconds = 0;
    bool cancelled = false;
};

struct SolverProgress {
    std::uint64_t nodes = 0;
    double seconds = 0;
    // The best line so far (empty when none yet) and its figures.
    std::vector<SolverMove> best;
    int pairs = 0;
    int adds = 0;
    // No line has fewer pairs than this.
    int lowerBound = 0;
};

class Solver {
public:
    // The table of failed positions grows from 1 MiB as it fills, up to 2^tableBits entries of
    // 16 bytes (32 MiB by default); then new entries replace old ones.
    explicit Solver(int tableBits = 21);
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Called now and then (the best line so far in `best`), and whenever a better line is found,
    // from one of the search's threads at a time; never with a worse line than an earlier call.
    void onProgress(std::function<void(const SolverProgress&)> callback) { progress_ = std::move(callback); }

    // Runs on the caller's thread (and budget.threads - 1 more, joined before it returns) until
    // answered, out of budget or cancelled. An anytime search: first any line (beam searches; a
    // small position tries the proof at once), then shorter ones, then the proof that the best is
    // shortest. Whenever it stops, the result carries the best line found: Cleared as soon as
    // there is one, provenShortest only with the proof; Impossible only with a proof, never from
    // a search that was cut.
    //
    // A search that goes on: solve() called again on this Solver with the same position (the
    // same digits, columns, rules and limit) after one that returned without its answer (Unknown,
    // or Cleared without provenShortest: out of budget, or cancelled and then rearm()ed) goes on
    // from where that one stopped, with its table, beams, bound and best line, and spends the new
    // budget from there; its result's nodes and seconds are its own. After an answer (Impossible,
    // or provenShortest) the same position gets that answer again at once. Another position
    // starts afresh, as a new Solver would.
    SolverResult solve(const SolverPosition& position, const SolverBudget& budget);

    // Safe from any thread; the running solve returns what it has within a few milliseconds.
    // A cancel holds until rearm(): one that comes before solve() has begun is kept, and every
    // later solve() returns at once (what was searched is kept for a solve after rearm()).
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    // Lifts a cancel so that the next solve() runs: a search that goes on with a solver kept
    // from an earlier run. Only while no solve() runs, from the thread that will call it.
    void rearm() { cancelled_.store(false, std::memory_order_relaxed); }

    // Bytes the solver holds (the table, the search stacks and every thread's beam buffers), for
    // the memory figures; all threads' beams together stay within 128 MiB, the table within
    // 2^tableBits entries.
    std::size_t memoryBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::function<void(const SolverProgress&)> progress_;
    std::atomic<bool> cancelled_{false};
};

// Fewest pairs any line from this position can have: each pair takes two digits of one class
// (1-9, 2-8, 3-7, 4-6, 5-5), so a class of odd count needs an Add, made while its digit is live.
int PairsLowerBound(const std::vector<std::uint8_t>& digits);

// Plays a line on a copy of the position by the solver's rules; false at the first illegal move.
// Leaves the position after the last move in `position`.
bool PlayLine(SolverPosition& position, const std::vector<SolverMove>& line);

}  // namespace pipkorn
