// The solver's depth-first search: a line within a budget of pairs and Adds, over the table of
// positions already shown to fail within some budget. Deepening on the budget (the phases) makes
// the first line it finds a shortest one.
#include <algorithm>
#include <array>

#include "core/rules.h"
#include "core/solver_impl.h"

namespace pipkorn {

using namespace sequence;

namespace {

constexpr std::uint16_t kUnbounded = SolverTable::kUnbounded;

}  // namespace

void Solver::Impl::ensureDepth(std::size_t d) {
    while (seqs.size() <= d + 1) {
        seqs.emplace_back();
        seqs.back().reserve(static_cast<std::size_t>(pos.limit + pos.cols) * 2);
        moves.emplace_back();
    }
    if (path.size() <= d) path.resize(d + 1);
}

// True when a line of at most `pairs` pairs and `adds` Adds clears the position at depth d;
// path[0..d) holds the moves to it. `exact` comes back true when a failure holds for any budget.
bool Solver::Impl::dfs(std::size_t d, int pairs, int adds, bool& exact) {
    ++limits.nodes;
    // The clock is read every 1024 nodes; a node budget holds to the node.
    if ((limits.nodes & 1023) == 0 || (limits.nodeLimit && limits.nodes >= limits.nodeLimit) ||
        (limits.phaseNodes && limits.nodes >= limits.phaseNodes))
        checkStop();
    if (limits.stopped) {
        exact = false;
        return false;
    }
    ensureDepth(d);  // before any reference into the stacks is taken
    const Seq& s = seqs[d];
    const int n = static_cast<int>(s.size());
    const int cols = pos.cols;

    // One backward pass: the live count, the classes, and each digit's two partners.
    std::vector<SolverMove>& list = moves[d];
    list.clear();
    ClassCounts perClass{};
    int live = 0;
    const std::uint8_t* const digits = s.data();  // held in a register across the pushes
    const auto digitAt = [digits](int k) { return static_cast<int>(digits[k]); };
    ScanNeighbours(n, cols, digitAt, [&](int k, int v, int next, int below) {
        ++live;
        ++perClass[classOf(v)];
        if (next >= 0 && PairsByValue(v, digits[next])) list.push_back({false, k, next});
        if (below >= 0 && PairsByValue(v, digits[below])) list.push_back({false, k, below});
        return true;
    });
    if (live == 0) {
        path.resize(d);
        return true;
    }
    const int odd = oddClasses(perClass);
    // No Add can come any more, while some class needs one: a failure under any budget.
    if (addsRunOut(n, pos.limit, pos.fDelete, odd)) return false;
    if (const int bound = pairsBound(live, odd); bound > pairs) {
        exact = false;
        minExcess = std::min(minExcess, bound - pairs);
        return false;
    }
    const std::uint64_t key = hashOf(s);
    if (const SolverTable::Entry* e = table.probe(key); e && e->pairs >= pairs && e->adds >= adds) {
        exact = e->pairs == kUnbounded && e->adds == kUnbounded;
        if (e->pairs != kUnbounded) minExcess = std::min(minExcess, e->pairs + 1 - pairs);
        return false;
    }

    bool allExact = true;
    // Pairs from the top of the board first: they were found from the bottom.
    std::reverse(list.begin(), list.end());
    if (addFits(n, live, pos.limit, pos.paper, !list.empty())) {
        // After an Add every class is even, so the live digits alone bound what is left.
        // Tried first: it fits the budget only when few digits are left, where it often leads.
        if (adds == 0 || live > pairs) {
            allExact = false;
            if (live > pairs) minExcess = std::min(minExcess, live - pairs);
        } else {
            list.insert(list.begin(), SolverMove{true, -1, -1});
        }
    }
    const bool fDelete = pos.fDelete;
    for (std::size_t m = 0; m < moves[d].size() && !limits.stopped; ++m) {
        const SolverMove mv = moves[d][m];
        Seq& child = seqs[d + 1];
        child = seqs[d];
        int childPairs = pairs - 1;
        int childAdds = adds;
        if (mv.add) {
            applyAdd(child);
            childPairs = pairs;
            if (adds != kUnbounded) --childAdds;
        } else {
            applyPair(child, cols, fDelete, mv.first, mv.second);
        }
        path[d] = mv;
        bool ex = true;
        if (dfs(d + 1, childPairs, childAdds, ex)) return true;
        allExact = allExact && ex;
    }
    if (limits.stopped) {
        exact = false;
        return false;
    }
    exact = allExact;
    if (allExact)
        table.store(key, kUnbounded, kUnbounded);
    else
        table.store(key, static_cast<std::uint16_t>(pairs), static_cast<std::uint16_t>(adds));
    return false;
}

Solver::Impl::Outcome Solver::Impl::search(int pairs, int adds, std::vector<SolverMove>& line) {
    ensureDepth(0);
    path.clear();
    minExcess = kUnbounded;
    bool exact = true;
    if (dfs(0, pairs, adds, exact)) {
        line = path;
        return Outcome::Found;
    }
    if (limits.stopped) return Outcome::Stopped;
    return exact ? Outcome::FailedExact : Outcome::Failed;
}

}  // namespace pipkorn
