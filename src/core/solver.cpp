// The solver: its face to the game, and the rules it replays a line by. Its rooms: the table
// (solver_table.h), the depth-first search (solver_search.cpp), the budget and the reports
// (solver_progress), the other threads (solver_threads), the beam (solver_beam) and the phases
// that drive them (solver_phases.cpp).
#include "core/solver.h"

#include <algorithm>

#include "core/rules.h"
#include "core/sequence.h"
#include "core/solver_impl.h"

namespace pipkorn {

using namespace sequence;

Solver::Solver(int tableBits) : impl_(std::make_unique<Impl>(std::max(tableBits, 4))) {}

Solver::~Solver() = default;

SolverResult Solver::solve(const SolverPosition& position, const SolverBudget& budget) {
    return impl_->solve(position, budget, cancelled_, progress_);
}

std::size_t Solver::memoryBytes() const { return impl_->memoryBytes(); }

std::size_t Solver::Impl::memoryBytes() const {
    std::size_t bytes = table.memoryBytes();
    for (const auto& s : seqs) bytes += s.capacity();
    for (const auto& m : moves) bytes += m.capacity() * sizeof(SolverMove);
    return bytes + helpers.memoryBytes() + beam.memoryBytes();
}

int PairsLowerBound(const std::vector<std::uint8_t>& digits) {
    const Census census = censusOf(digits);
    return pairsBound(census.live, census.odd);
}

bool PlayLine(SolverPosition& position, const std::vector<SolverMove>& line) {
    Seq& s = position.digits;
    for (const SolverMove& m : line) {
        const int n = static_cast<int>(s.size());
        if (m.add) {
            if (!addFits(n, liveOf(s), position.limit, position.paper, position.paper && anyPair(s, position.cols)))
                return false;
            applyAdd(s);
            continue;
        }
        if (m.first < 0 || m.second >= n || m.first >= m.second) return false;
        if (s[m.first] == 0 || s[m.second] == 0) return false;
        if (!CanPair(m.first, s[m.first], m.second, s[m.second], position.cols, [&](int i) { return s[i] == 0; }))
            return false;
        applyPair(s, position.cols, position.fDelete, m.first, m.second);
    }
    return true;
}

}  // namespace pipkorn
