// The solver's budget and its reports: the limits of one solve and its phases, and the best line
// of all the search's threads with the progress reports that show it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "core/solver.h"

namespace pipkorn {

using SolverClock = std::chrono::steady_clock;

// The limits of one solve on the caller's thread: its nodes, the clock, the phase it is in, cancel.
struct SolveLimits {
    std::uint64_t nodes = 0;
    std::uint64_t nodeLimit = 0;
    SolverClock::time_point start;
    SolverClock::time_point deadline;
    bool hasDeadline = false;
    // Set by the depth-first search once the phase is over; a new phase lifts it.
    bool stopped = false;
    const std::atomic<bool>* cancelled = nullptr;
    // A phase of the search may end before the whole budget does.
    std::uint64_t phaseNodes = 0;
    SolverClock::time_point phaseDeadline;
    bool hasPhaseDeadline = false;

    // Starts the clock of a solve under `budget`, with no phase.
    void arm(const SolverBudget& budget, const std::atomic<bool>& cancel);

    double elapsed() const { return std::chrono::duration<double>(SolverClock::now() - start).count(); }
    bool isCancelled() const { return cancelled->load(std::memory_order_relaxed); }

    bool budgetOver() const {
        return isCancelled() || (nodeLimit && nodes >= nodeLimit) || (hasDeadline && SolverClock::now() >= deadline);
    }

    // The current phase ends at `until` of the whole budget (0: runs to its end), or sooner after
    // `nodeShare` more nodes (0: no share).
    void setPhase(double until, std::uint64_t nodeShare);

    bool phaseOver() const {
        return budgetOver() || (phaseNodes && nodes >= phaseNodes) ||
               (hasPhaseDeadline && SolverClock::now() >= phaseDeadline);
    }

    // Seconds left of the phase, or of the budget; a large figure when neither has a deadline.
    double secondsLeft() const;
};

// The best line of all the search's threads. Every report goes out under the mutex, so the
// callback is called from one thread at a time, and always with the best line known: a report
// never shows a line worse than an earlier one. The reports' timing is the caller's thread's.
class BestLine {
public:
    // Forgets the line and the bound (another position).
    void forget();
    // A solve begins at `start`, reporting to `progress`.
    void arm(std::function<void(const SolverProgress&)>& progress, SolverClock::time_point start);

    // Takes a line when it is the first or has fewer pairs, or as many and fewer Adds; reports it.
    // From any thread.
    bool offer(const std::vector<SolverMove>& found);
    // The same from the caller's thread, whose `nodes` go with the report.
    void offer(const std::vector<SolverMove>& found, std::uint64_t nodes);
    // The best line into `line` when it changed since `version`.
    bool bestSince(unsigned& version, std::vector<SolverMove>& line);
    // Whether any thread has found a line.
    bool any() const { return anyBest_.load(std::memory_order_relaxed); }

    // No line has fewer pairs than this.
    void setProven(int pairs) { provenShared_.store(pairs, std::memory_order_relaxed); }
    int proven() const { return provenShared_.load(std::memory_order_relaxed); }

    // Reports when a quarter of a second has passed since the last report.
    void reportNowAndThen(std::uint64_t nodes);
    // Reports every 2^18 nodes of the depth-first search.
    void reportByNodes(std::uint64_t nodes) {
        if (nodes >= nextReport_ && *progress_) {
            nextReport_ = nodes + (1u << 18);
            lastReport_ = SolverClock::now();
            emit(nodes);
        }
    }

private:
    void emit(std::uint64_t nodes);
    void emitLocked();

    std::function<void(const SolverProgress&)>* progress_ = nullptr;
    SolverClock::time_point start_;
    SolverClock::time_point lastReport_;
    std::uint64_t nextReport_ = 0;
    std::mutex mutex_;
    SolverProgress report_;  // guarded by mutex_, as haveBest_ is
    bool haveBest_ = false;
    std::atomic<bool> anyBest_{false};
    std::atomic<unsigned> bestVersion_{0};
    std::atomic<int> provenShared_{0};
    std::atomic<std::uint64_t> nodesSeen_{0};
};

}  // namespace pipkorn
