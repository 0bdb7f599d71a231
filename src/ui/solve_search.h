// The solver run off the window's thread: one search at a time, its reports queued back.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "core/solver.h"

namespace pipkorn::ui {

class SolveSearch : public QObject {
    Q_OBJECT

public:
    explicit SolveSearch(QObject* parent = nullptr);
    ~SolveSearch() override;

    // Starts a search under the caller's ticket; a running one is cancelled first.
    void start(quint64 ticket, const SolverPosition& from, double seconds);
    // Tells the running search to stop and returns without waiting for it; nothing more of it
    // arrives.
    void cancel();
    bool running() const { return ticket_ != 0; }

    // How a run searches: the solver's own solve unless another is put in (a test makes it throw,
    // or watches the solver's lifetime). Whatever it throws is answered as "unknown".
    using SolveFunction = std::function<SolverResult(const std::shared_ptr<Solver>&, const SolverPosition&,
                                                     const SolverBudget&)>;
    void setSolveFunction(SolveFunction solve) { solve_ = std::move(solve); }

signals:
    // Now and then, and whenever a better line was found.
    void progress(quint64 ticket, const pipkorn::SolverProgress& progress);
    void finished(quint64 ticket, const pipkorn::SolverResult& result);

private:
    struct Run {
        std::thread thread;
        std::shared_ptr<Solver> solver;
        std::shared_ptr<std::atomic<bool>> done;
    };
    // Joins the cancelled runs that have ended (a cancelled solver returns within milliseconds).
    void reap(bool all);

    Run current_;
    std::vector<Run> ending_;
    // The running search's ticket; 0 when none runs.
    quint64 ticket_ = 0;
    SolveFunction solve_;
};

}  // namespace pipkorn::ui
