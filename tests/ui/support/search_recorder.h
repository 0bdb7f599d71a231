// A solve function for the window's search that records each run and searches on until it is
// cancelled where the test asks it to: the tests of the search thread and of what stops it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "core/solver.h"
#include "ui/solve_search.h"

// The nice value of the calling thread (0 where threads have none of their own).
inline int niceOfThisThread() {
#ifdef __linux__
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
#else
    return 0;
#endif
}

// What each run of a search was given, seen from its own thread.
struct Seen {
    const pipkorn::Solver* solver;
    pipkorn::SolverBudget budget;
    int nice;
};

// A solve function that records each run; `searchOn` picks the runs that search until
// cancelled, and the others answer "unknown" at once.
class Recorder {
public:
    using Pick = std::function<bool(const pipkorn::SolverBudget&)>;
    explicit Recorder(Pick searchOn) : searchOn_(std::move(searchOn)) {}

    pipkorn::ui::SolveSearch::SolveFunction function() {
        return [this](const std::shared_ptr<pipkorn::Solver>& solver, const pipkorn::SolverPosition& from,
                      const pipkorn::SolverBudget& budget) {
            // Two runs never search with one solver at once.
            if (inSolve_.fetch_add(1) != 0) overlapped_ = true;
            {
                const std::lock_guard<std::mutex> hold(lock_);
                seen_.push_back({solver.get(), budget, niceOfThisThread()});
                last_ = solver;
            }
            const pipkorn::SolverResult r = searchOn_(budget) ? untilCancelled(*solver, from) : pipkorn::SolverResult{};
            inSolve_.fetch_sub(1);
            return r;
        };
    }
    std::vector<Seen> seen() {
        const std::lock_guard<std::mutex> hold(lock_);
        return seen_;
    }
    std::size_t runs() { return seen().size(); }
    std::weak_ptr<pipkorn::Solver> last() {
        const std::lock_guard<std::mutex> hold(lock_);
        return last_;
    }
    bool overlapped() const { return overlapped_; }

private:
    // The real solver in slices, its lines kept from the game, until it is cancelled: a run that
    // ends only by a cancel, however fast the machine finds a line.
    static pipkorn::SolverResult untilCancelled(pipkorn::Solver& solver, const pipkorn::SolverPosition& from) {
        solver.onProgress([](const pipkorn::SolverProgress&) {});
        pipkorn::SolverBudget slice;
        slice.nodes = 20000;
        for (;;) {
            const pipkorn::SolverResult r = solver.solve(from, slice);
            if (r.cancelled) return r;
        }
    }

    Pick searchOn_;
    std::mutex lock_;
    std::vector<Seen> seen_;
    std::weak_ptr<pipkorn::Solver> last_;
    std::atomic<int> inSolve_{0};
    std::atomic<bool> overlapped_{false};
};
