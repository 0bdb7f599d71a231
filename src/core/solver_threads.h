// The solver's other threads: beams of their own on the same position, beside the caller's.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "core/solver.h"
#include "core/solver_beam.h"
#include "core/solver_progress.h"

namespace pipkorn {

class SolverHelpers {
public:
    // The beams' widths and order, from the solve's plan.
    struct Plan {
        int firstWidth = 0;
        int perParent = 0;
        int maxWidth = 0;
    };

    SolverHelpers() = default;
    SolverHelpers(const SolverHelpers&) = delete;
    SolverHelpers& operator=(const SolverHelpers&) = delete;

    // Starts count - 1 threads on `pos` (kept helpers beyond that give their buffers back), each
    // offering its lines to `best` until stop() or a cancel. Nothing while threads run already.
    void start(int count, const Plan& plan, const SolverPosition& pos, const std::atomic<bool>& cancelled, BestLine& best);
    // Stops and joins every thread.
    void stop();

    // Forgets their beams (another position).
    void forget() { helpers_.clear(); }
    // A new solve counts its own nodes.
    void restartNodes() {
        for (auto& h : helpers_) h->nodes = 0;
    }
    std::uint64_t nodes() const;
    std::size_t memoryBytes() const;

private:
    // Kept between solves, so that a search that goes on goes on in every thread.
    struct Helper {
        BeamSearch beam;
        int width = 0;
        int round = 0;
        std::uint64_t nodes = 0;  // of the current solve
    };

    void loop(Helper& h, int index, const Plan& plan, const SolverPosition& pos, const std::atomic<bool>& cancelled,
              BestLine& best);

    std::vector<std::unique_ptr<Helper>> helpers_;
    std::vector<std::thread> threads_;
    std::atomic<bool> stop_{false};
};

}  // namespace pipkorn
