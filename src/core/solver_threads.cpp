// The solver's other threads.
#include "core/solver_threads.h"

#include <algorithm>
#include <functional>

namespace pipkorn {

void SolverHelpers::start(int count, const Plan& plan, const SolverPosition& pos, const std::atomic<bool>& cancelled,
                          BestLine& best) {
    const int helpers = count - 1;
    // Helpers kept from a solve with more threads give their buffers back.
    if (static_cast<int>(helpers_.size()) > std::max(0, helpers)) helpers_.resize(static_cast<std::size_t>(std::max(0, helpers)));
    if (helpers <= 0 || !threads_.empty()) return;
    while (static_cast<int>(helpers_.size()) < helpers) helpers_.push_back(std::make_unique<Helper>());
    stop_ = false;
    for (int i = 0; i < helpers; ++i) {
        Helper* h = helpers_[static_cast<std::size_t>(i)].get();
        threads_.emplace_back([this, h, i, plan, &pos, &cancelled, &best] {
            try {
                loop(*h, i + 1, plan, pos, cancelled, best);
            } catch (...) {
                // Out of memory: this thread's beams end, the others' go on.
                h->beam.forget();
            }
        });
    }
}

void SolverHelpers::stop() {
    stop_ = true;
    for (auto& t : threads_) t.join();
    threads_.clear();
}

std::uint64_t SolverHelpers::nodes() const {
    std::uint64_t sum = 0;
    for (const auto& h : helpers_) sum += h->nodes;
    return sum;
}

std::size_t SolverHelpers::memoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& h : helpers_) bytes += h->beam.memoryBytes();
    return bytes;
}

// Beams of the thread's own scores and random ties, of growing width, each line found offered to
// the common best. It reads only the position, its own state and the atomics.
void SolverHelpers::loop(Helper& h, int index, const Plan& plan, const SolverPosition& pos,
                         const std::atomic<bool>& cancelled, BestLine& best) {
    std::vector<SolverMove> found;
    const std::function<bool()> over = [this, &cancelled] {
        return stop_.load(std::memory_order_relaxed) || cancelled.load(std::memory_order_relaxed);
    };
    if (h.beam.paused() && h.beam.resume(pos, over, h.nodes, found)) best.offer(found);
    // Between the caller's thread's widths (100, 300, 900...) and ahead of them; the score for
    // shorter lines alone (the other dies on most positions of some hundred digits).
    h.width = std::min(h.width == 0 ? plan.firstWidth * 6 * index : h.width, plan.maxWidth);
    while (!over()) {
        BeamSearch::Config c;
        c.width = h.width;
        c.plain = h.round % 2 == 0;
        c.perParent = c.plain ? 0 : plan.perParent + index;
        // At the widest, random ties for beams that differ.
        if (h.width == plan.maxWidth) c.seed = (static_cast<std::uint64_t>(index) << 32) + static_cast<std::uint64_t>(h.round) + 1;
        if (h.beam.run(pos, c, over, h.nodes, found)) best.offer(found);
        if (h.beam.paused()) return;
        if (++h.round % 2 == 0) h.width = std::min(plan.maxWidth, h.width * 3);
    }
}

}  // namespace pipkorn
