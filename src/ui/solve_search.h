// The solver run off the window's thread: one search at a time, its reports queued back, and one
// ended search kept to go on with.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "core/shell.h"
#include "core/solver.h"

namespace pipkorn::ui {

class SolveSearch : public QObject {
    Q_OBJECT

public:
    explicit SolveSearch(QObject* parent = nullptr);
    ~SolveSearch() override;

    // Starts a search under the caller's ticket; a running one is cancelled first. With
    // `run.goOn` and a kept search of the same position, it goes on with that search's solver;
    // otherwise the kept search is dropped and a new solver starts. A background run lowers its
    // thread's priority to the machine's lowest.
    void start(quint64 ticket, const SolverPosition& from, const SearchRun& run);
    // Tells the running search to stop and returns without waiting for it; nothing more of it
    // arrives. With `keep` its solver is kept to go on with.
    void cancel(bool keep = false);
    // Lets the kept search go (its tables go as soon as its thread has ended).
    void drop();
    bool running() const { return ticket_ != 0; }
    bool keeps() const { return kept_.solver != nullptr; }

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
    struct Flags {
        std::atomic<bool> stopped{false};  // cancelled, perhaps before its solve began
        std::atomic<bool> done{false};     // its solve has returned (notified)
    };
    struct Run {
        std::thread thread;
        std::shared_ptr<Solver> solver;
        std::shared_ptr<Flags> flags;
        SolverPosition from;
    };
    // Joins the cancelled runs that have ended (a cancelled solver returns within milliseconds).
    void reap(bool all);

    Run current_;
    // The search kept to go on with: one that ended, or one cancelled with keep (its thread may
    // still be ending; the run that goes on with it waits for that on its own thread).
    Run kept_;
    std::vector<Run> ending_;
    // The running search's ticket; 0 when none runs.
    quint64 ticket_ = 0;
    SolveFunction solve_;
};

}  // namespace pipkorn::ui
