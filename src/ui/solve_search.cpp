// The solver run off the window's thread: one search at a time, its reports queued back.
#include "ui/solve_search.h"

#include <QMetaObject>

namespace pipkorn::ui {

SolveSearch::SolveSearch(QObject* parent) : QObject(parent) {}

SolveSearch::~SolveSearch() {
    cancel();
    // The queued reports name this object; none may run once it is gone.
    reap(true);
}

void SolveSearch::start(quint64 ticket, const SolverPosition& from, double seconds) {
    cancel();
    reap(false);
    // Made before anything is recorded: if either throws, no search is said to run.
    Run run;
    run.solver = std::make_shared<Solver>();
    run.done = std::make_shared<std::atomic<bool>>(false);
    run.solver->onProgress([this, ticket](const SolverProgress& p) {
        QMetaObject::invokeMethod(
            this,
            [this, ticket, p] {
                if (ticket == ticket_) emit progress(ticket, p);
            },
            Qt::QueuedConnection);
    });
    run.thread = std::thread([this, solver = run.solver, done = run.done, from, seconds, ticket, solve = solve_] {
        SolverResult result;
        try {
            SolverBudget budget;
            budget.seconds = seconds;
            result = solve ? solve(solver, from, budget) : solver->solve(from, budget);
        } catch (...) {
            // Out of memory, most likely: the answer is "unknown" and the game goes on.
            result = SolverResult{};
        }
        done->store(true);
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
    current_ = std::move(run);
    ticket_ = ticket;
}

void SolveSearch::cancel() {
    ticket_ = 0;
    if (!current_.solver) return;
    current_.solver->cancel();
    // The GUI thread never waits for it: the run ends on its own and is joined later. Its solver
    // is the thread's alone now, and goes with it.
    current_.solver.reset();
    ending_.push_back(std::move(current_));
    current_ = Run{};
}

void SolveSearch::reap(bool all) {
    std::erase_if(ending_, [all](Run& run) {
        if (!all && !run.done->load()) return false;
        if (run.thread.joinable()) run.thread.join();
        return true;
    });
}

}  // namespace pipkorn::ui
