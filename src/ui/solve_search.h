// The solver run off the window's thread: one search at a time, its answer queued back.
#pragma once

#include <QObject>

#include <memory>
#include <thread>

#include "core/solver.h"

namespace pipkorn::ui {

class SolveSearch : public QObject {
    Q_OBJECT

public:
    // Time the solver may take; its memory is bounded by the table it is made with.
    static constexpr double kBudgetSeconds = 5.0;

    explicit SolveSearch(QObject* parent = nullptr);
    ~SolveSearch() override;

    // Starts a search (a running one is cancelled first).
    void start(const SolverPosition& from);
    // Stops the running search at once; its answer never arrives.
    void cancel();
    bool running() const { return running_; }

signals:
    // Seconds the running search has taken so far.
    void progress(double seconds);
    void finished(const pipkorn::SolverPosition& from, const pipkorn::SolverResult& result);

private:
    std::thread worker_;
    std::shared_ptr<Solver> solver_;
    // Tells a queued answer of a search since cancelled from the running one's.
    quint64 ticket_ = 0;
    bool running_ = false;
};

}  // namespace pipkorn::ui
