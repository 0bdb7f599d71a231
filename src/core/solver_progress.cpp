// The solver's budget and its reports.
#include "core/solver_progress.h"

#include <algorithm>
#include <utility>

namespace pipkorn {

void SolveLimits::arm(const SolverBudget& budget, const std::atomic<bool>& cancel) {
    nodes = 0;
    nodeLimit = budget.nodes;
    start = SolverClock::now();
    hasDeadline = budget.seconds > 0;
    deadline = start + std::chrono::duration_cast<SolverClock::duration>(std::chrono::duration<double>(budget.seconds));
    // Also lifts a stop left by an earlier solve; otherwise the depth-first search would give up
    // at its first node.
    setPhase(0, 0);
    cancelled = &cancel;
}

void SolveLimits::setPhase(double until, std::uint64_t nodeShare) {
    phaseNodes = 0;
    hasPhaseDeadline = false;
    // Counted from the solve's start: 1000 nodes at 0.25 end the phase at node 250. At least 1,
    // since 0 means no phase limit.
    if (until > 0 && nodeLimit) phaseNodes = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(static_cast<double>(nodeLimit) * until));
    // The share counts from the nodes already spent: at node 200, a share of 30 ends the phase at
    // 230, before the 250 above.
    if (nodeShare) phaseNodes = phaseNodes ? std::min(phaseNodes, nodes + nodeShare) : nodes + nodeShare;
    if (until > 0 && hasDeadline) {
        hasPhaseDeadline = true;
        phaseDeadline = start + std::chrono::duration_cast<SolverClock::duration>((deadline - start) * until);
    }
    stopped = false;
}

double SolveLimits::secondsLeft() const {
    if (!hasDeadline) return 1e9;
    // The result goes negative once the end has passed.
    const auto end = hasPhaseDeadline ? std::min(phaseDeadline, deadline) : deadline;
    return std::chrono::duration<double>(end - SolverClock::now()).count();
}

void BestLine::forget() {
    report_ = SolverProgress{};
    haveBest_ = false;
    anyBest_ = false;
    bestVersion_ = 0;
    provenShared_ = 0;
}

void BestLine::arm(std::function<void(const SolverProgress&)>& progress, SolverClock::time_point start) {
    progress_ = &progress;
    start_ = start;
    lastReport_ = start;
    nextReport_ = 1u << 18;
    nodesSeen_ = 0;
}

void BestLine::emitLocked() {
    if (!*progress_) return;
    // A line offered without a node count is reported with the count last stored.
    report_.nodes = nodesSeen_.load(std::memory_order_relaxed);
    report_.seconds = std::chrono::duration<double>(SolverClock::now() - start_).count();
    const int proven = provenShared_.load(std::memory_order_relaxed);
    // A found line caps the bound, so a report never shows a lower bound above its own pairs.
    report_.lowerBound = haveBest_ ? std::min(proven, report_.pairs) : proven;
    (*progress_)(report_);
}

void BestLine::emit(std::uint64_t nodes) {
    nodesSeen_.store(nodes, std::memory_order_relaxed);
    // The mutex is not recursive, so offer(), which holds it already, calls emitLocked() instead.
    const std::lock_guard<std::mutex> lock(mutex_);
    emitLocked();
}

void BestLine::reportNowAndThen(std::uint64_t nodes) {
    if (!*progress_) return;
    const auto now = SolverClock::now();
    if (now - lastReport_ < std::chrono::milliseconds(250)) return;
    lastReport_ = now;
    emit(nodes);
}

bool BestLine::offer(const std::vector<SolverMove>& found) {
    const int adds = static_cast<int>(std::count_if(found.begin(), found.end(), [](const SolverMove& m) { return m.add; }));
    const int pairs = static_cast<int>(found.size()) - adds;
    const std::lock_guard<std::mutex> lock(mutex_);
    // Pairs compare first, then Adds: after 25 and 2, both 24 and 9 and 25 and 1 are taken, while
    // an equal line is refused.
    if (haveBest_ && std::make_pair(pairs, adds) >= std::make_pair(report_.pairs, report_.adds)) return false;
    haveBest_ = true;
    report_.best = found;
    report_.pairs = pairs;
    report_.adds = adds;
    bestVersion_.fetch_add(1, std::memory_order_release);
    anyBest_.store(true, std::memory_order_release);
    emitLocked();
    return true;
}

void BestLine::offer(const std::vector<SolverMove>& found, std::uint64_t nodes) {
    nodesSeen_.store(nodes, std::memory_order_relaxed);
    // Puts off the next timed report. Only this overload touches lastReport_, which has no lock
    // and belongs to the caller's thread.
    if (offer(found)) lastReport_ = SolverClock::now();
}

bool BestLine::bestSince(unsigned& version, std::vector<SolverMove>& line) {
    // Costs no lock while nothing has changed, so a search can poll it often.
    if (bestVersion_.load(std::memory_order_acquire) == version) return false;
    const std::lock_guard<std::mutex> lock(mutex_);
    // Read again under the mutex, where offer() raises it, so the number matches the line copied
    // below even if another came in between.
    version = bestVersion_.load(std::memory_order_relaxed);
    if (!haveBest_) return false;
    line = report_.best;
    return true;
}

}  // namespace pipkorn
