// The solver run off the window's thread: one search at a time, its reports queued back, and one
// ended search kept to go on with.
#include "ui/solve_search.h"

#include <QMetaObject>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace pipkorn::ui {

namespace {

struct Stopped {};

// The calling thread yields to everything else on the machine. Linux keeps a nice value for each
// thread, so the window's thread stays as it was; threads the solver starts from here inherit it.
// (QThread's priorities change nothing under the normal scheduling policy; nice does.)
void lowerThisThread() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}

}  // namespace

SolveSearch::SolveSearch(QObject* parent) : QObject(parent) {}

SolveSearch::~SolveSearch() {
    cancel();
    drop();
    // The queued reports name this object; none may run once it is gone.
    reap(true);
}

void SolveSearch::start(quint64 ticket, const SolverPosition& from, const SearchRun& how) {
    cancel();
    reap(false);
    // Made before anything is recorded: if any of it throws, no search is said to run and the
    // kept one stays as it was.
    const bool goOn = how.goOn && kept_.solver && kept_.from == from;
    Run run;
    run.from = from;
    run.solver = goOn ? kept_.solver : std::make_shared<Solver>();
    run.flags = std::make_shared<Flags>();
    // The cancelled run it goes on from, until its solve has returned.
    std::shared_ptr<Flags> ahead = goOn ? kept_.flags : nullptr;
    run.thread = std::thread([this, solver = run.solver, flags = run.flags, ahead, from, how, ticket,
                              solve = solve_] {
        if (how.background) lowerThisThread();
        SolverResult result;
        result.cancelled = true;
        try {
            if (ahead) ahead->done.wait(false);
            // The solver may carry the cancel of the run before. A cancel of this run that came
            // meanwhile is either seen here or comes after the rearm (the fences order the two
            // flags), so it is never lost.
            solver->rearm();
            std::atomic_thread_fence(std::memory_order_seq_cst);
            if (flags->stopped.load(std::memory_order_relaxed)) throw Stopped{};
            solver->onProgress([this, ticket](const SolverProgress& p) {
                QMetaObject::invokeMethod(
                    this,
                    [this, ticket, p] {
                        if (ticket == ticket_) emit progress(ticket, p);
                    },
                    Qt::QueuedConnection);
            });
            SolverBudget budget;
            budget.seconds = how.seconds;
            budget.threads = how.threads;
            result = solve ? solve(solver, from, budget) : solver->solve(from, budget);
        } catch (const Stopped&) {
        } catch (...) {
            // Out of memory, most likely: the answer is "unknown" and the game goes on.
            result = SolverResult{};
        }
        flags->done.store(true);
        flags->done.notify_all();
        auto report = [this, ticket](SolverResult answer) {
            QMetaObject::invokeMethod(
                this,
                [this, ticket, answer = std::move(answer)] {
                    if (ticket != ticket_) {
                        // A cancelled run: its thread and tables go now, not at the next search.
                        reap(false);
                        return;
                    }
                    ticket_ = 0;
                    if (current_.thread.joinable()) current_.thread.join();
                    // Kept until the next search or drop, for a search of its position to go on.
                    drop();
                    kept_ = std::move(current_);
                    current_ = Run{};
                    emit finished(ticket, answer);
                },
                Qt::QueuedConnection);
        };
        try {
            report(std::move(result));
        } catch (...) {
            // No memory for the line found: the bare answer still ends the search.
            try {
                report(SolverResult{});
            } catch (...) {
            }
        }
    });
    // The kept search is now the new run's, or dropped for it.
    drop();
    current_ = std::move(run);
    ticket_ = ticket;
}

void SolveSearch::cancel(bool keep) {
    ticket_ = 0;
    if (!current_.solver) return;
    current_.flags->stopped.store(true, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    current_.solver->cancel();
    // The GUI thread never waits for it: the run ends on its own and is joined later.
    if (keep) {
        drop();
        kept_ = std::move(current_);
    } else {
        // Its solver is the thread's alone now, and goes with it.
        current_.solver.reset();
        ending_.push_back(std::move(current_));
    }
    current_ = Run{};
}

void SolveSearch::drop() {
    kept_.solver.reset();
    if (kept_.thread.joinable()) ending_.push_back(std::move(kept_));
    kept_ = Run{};
}

void SolveSearch::reap(bool all) {
    std::erase_if(ending_, [all](Run& run) {
        if (!all && !run.flags->done.load()) return false;
        if (run.thread.joinable()) run.thread.join();
        return true;
    });
}

}  // namespace pipkorn::ui
