// The solver's state behind Solver: the position, the budget, the best line, the table and the
// depth-first search over it, the beam and the other threads; the phases (Run) drive them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/sequence.h"
#include "core/solver.h"
#include "core/solver_beam.h"
#include "core/solver_progress.h"
#include "core/solver_table.h"
#include "core/solver_threads.h"

namespace pipkorn {

struct Solver::Impl {
    // Both where Run is a complete type (solver_phases.cpp).
    explicit Impl(int maxBits);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    SolverResult solve(const SolverPosition& position, const SolverBudget& budget, const std::atomic<bool>& cancel,
                       std::function<void(const SolverProgress&)>& onProgress);
    std::size_t memoryBytes() const;

    SolverPosition pos;
    SolveLimits limits;
    BestLine best;
    SolverTable table;
    BeamSearch beam;
    SolverHelpers helpers;

    // ---- the depth-first search (solver_search.cpp) ----
    enum class Outcome { Found, Failed, FailedExact, Stopped };
    // A line of at most `pairs` pairs and `adds` Adds into `line` (Found), or why there is none:
    // FailedExact when the failure holds for any budget.
    Outcome search(int pairs, int adds, std::vector<SolverMove>& line);
    // The least budget beyond the current one that a cut-off branch of the last search would need.
    int minExcess = 0;

private:
    // Readies the search state for a solve of `position` under `budget`; `fresh`: forgets what
    // earlier solves learnt (another position), else keeps it for a search that goes on.
    void begin(const SolverPosition& position, const SolverBudget& budget, const std::atomic<bool>& cancel,
               std::function<void(const SolverProgress&)>& onProgress, bool fresh);

    bool dfs(std::size_t d, int pairs, int adds, bool& exact);
    void ensureDepth(std::size_t d);
    void checkStop() {
        if (limits.phaseOver()) limits.stopped = true;
        best.reportByNodes(limits.nodes);
    }

    std::vector<sequence::Seq> seqs;  // the position at each depth
    std::vector<std::vector<SolverMove>> moves;
    std::vector<SolverMove> path;

    struct Run;
    // The search kept after a solve that ended without its answer, for the same position.
    std::unique_ptr<Run> run;
    SolverPosition runPosition;
};

}  // namespace pipkorn
