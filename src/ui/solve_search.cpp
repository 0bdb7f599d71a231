// The solver run off the window's thread: one search at a time, its answer queued back.
#include "ui/solve_search.h"

#include <QMetaObject>

namespace pipkorn::ui {

SolveSearch::SolveSearch(QObject* parent) : QObject(parent) {}

SolveSearch::~SolveSearch() { cancel(); }

void SolveSearch::start(const SolverPosition& from) {
    cancel();
    const quint64 ticket = ++ticket_;
    running_ = true;
    auto solver = std::make_shared<Solver>();
    solver_ = solver;
    solver->onProgress([this, ticket](const SolverProgress& p) {
        const double seconds = p.seconds;
        QMetaObject::invokeMethod(
            this,
            [this, ticket, seconds] {
                if (ticket == ticket_ && running_) emit progress(seconds);
            },
            Qt::QueuedConnection);
    });
    worker_ = std::thread([this, solver, from, ticket] {
        SolverBudget budget;
        budget.seconds = kBudgetSeconds;
        const SolverResult result = solver->solve(from, budget);
        QMetaObject::invokeMethod(
            this,
            [this, ticket, from, result] {
                if (ticket != ticket_ || !running_) return;
                running_ = false;
                if (worker_.joinable()) worker_.join();
                solver_.reset();
                emit finished(from, result);
            },
            Qt::QueuedConnection);
    });
}

void SolveSearch::cancel() {
    ++ticket_;
    running_ = false;
    if (solver_) solver_->cancel();
    // The solver answers a cancel within milliseconds.
    if (worker_.joinable()) worker_.join();
    solver_.reset();
}

}  // namespace pipkorn::ui
