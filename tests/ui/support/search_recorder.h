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
// cancelled, and the others answer "unknown" at once. What it records is shared with the
// function, so a cancelled run whose thread ends after the test is over still has it.
class Recorder {
public:
    using Pick = std::function<bool(const pipkorn::SolverBudget&)>;
    explicit Recorder(Pick searchOn) : state_(std::make_shared<State>()) { state_->searchOn = std::move(searchOn); }

    pipkorn::ui::SolveSearch::SolveFunction function() {
        return [state = state_](const std::shared_ptr<pipkorn::Solver>& solver, const pipkorn::SolverPosition& from,
                                const pipkorn::SolverBudget& budget) {
            // Two runs never search with one solver at once.
            if (state->inSolve.fetch_add(1) != 0) state->overlapped = true;
            {
                const std::lock_guard<std::mutex> hold(state->lock);
                state->seen.push_back({solver.get(), budget, niceOfThisThread()});
                state->last = solver;
            }
            const pipkorn::SolverResult r =
                state->searchOn(budget) ? untilCancelled(*solver, from) : pipkorn::SolverResult{};
            state->inSolve.fetch_sub(1);
            return r;
        };
    }
    std::vector<Seen> seen() {
        const std::lock_guard<std::mutex> hold(state_->lock);
        return state_->seen;
    }
    std::size_t runs() { return seen().size(); }
    std::weak_ptr<pipkorn::Solver> last() {
        const std::lock_guard<std::mutex> hold(state_->lock);
        return state_->last;
    }
    bool overlapped() const { return state_->overlapped; }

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

    struct State {
        Pick searchOn;
        std::mutex lock;
        std::vector<Seen> seen;
        std::weak_ptr<pipkorn::Solver> last;
        std::atomic<int> inSolve{0};
        std::atomic<bool> overlapped{false};
    };
    std::shared_ptr<State> state_;
};
