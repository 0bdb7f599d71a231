// The solver: depth-first searches under a budget of pairs and Adds, over a bounded table of
// positions already shown to fail within some budget. Deepening on pairs from a lower bound finds
// the shortest line of a small position; a large one gets any line first, then shorter ones.
#include "core/solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <new>
#include <random>
#include <cstdlib>

#include "core/rules.h"

namespace pipkorn {

namespace {

using Seq = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// A budget no search runs out of: the table marks a position that fails whatever the budget.
constexpr std::uint16_t kUnbounded = 0xFFFF;

// The pair class of a digit: 1-9, 2-8, 3-7, 4-6, 5-5 each only pair within themselves.
constexpr int classOf(int d) { return d <= 5 ? d : 10 - d; }

int boundFrom(int live, const std::array<int, 6>& perClass) {
    int odd = 0;
    for (int c = 1; c <= 5; ++c) odd += perClass[c] & 1;
    return (live + odd) / 2;
}

std::uint64_t hashOf(const Seq& s) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ (s.size() * 0xC2B2AE3D27D4EB4Full);
    std::size_t k = 0;
    for (; k + 8 <= s.size(); k += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + k, 8);
        h = (h ^ w) * 0x9FB21C651E98DF25ull;
        h ^= h >> 29;
    }
    std::uint64_t w = 0;
    for (std::size_t i = 0; k + i < s.size(); ++i) w |= static_cast<std::uint64_t>(s[k + i]) << (8 * i);
    h = (h ^ w) * 0x9FB21C651E98DF25ull;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return h;
}

// Takes row `row` out of the sequence when it holds no live digit, as the game does.
void deleteEmpty(Seq& s, int cols, int row) {
    const std::size_t begin = static_cast<std::size_t>(row) * cols;
    const std::size_t end = std::min(s.size(), begin + cols);
    if (begin >= end) return;
    for (std::size_t k = begin; k < end; ++k)
        if (s[k] != 0) return;
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(begin), s.begin() + static_cast<std::ptrdiff_t>(end));
}

void applyPair(Seq& s, int cols, bool fDelete, int first, int second) {
    s[first] = 0;
    s[second] = 0;
    if (!fDelete) return;
    const int upper = first / cols;
    const int lower = second / cols;
    deleteEmpty(s, cols, lower);
    if (upper != lower) deleteEmpty(s, cols, upper);
}

void applyAdd(Seq& s) {
    const std::size_t end = s.size();
    for (std::size_t k = 0; k < end; ++k)
        if (s[k] != 0) s.push_back(s[k]);
}

struct Entry {
    std::uint64_t key = 0;
    std::uint16_t pairs = 0;  // the position fails with this many pairs and Adds left, or fewer
    std::uint16_t adds = 0;
    std::uint32_t used = 0;  // 0: empty slot
};

}  // namespace

struct Solver::Impl {
    // The table starts small and doubles as it fills, up to 2^maxBits entries; a position that
    // needs few entries never pays for the pages of a large table.
    explicit Impl(int maxBits) : maxSize(std::size_t{1} << maxBits) { allocate(std::min<std::size_t>(maxSize, 1 << 16)); }
    ~Impl() { std::free(table); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Search state of one solve.
    SolverPosition pos;
    std::vector<Seq> seqs;  // the position at each depth
    std::vector<std::vector<SolverMove>> moves;
    std::vector<SolverMove> path;
    std::size_t maxSize;
    std::size_t tableSize = 0;
    Entry* table = nullptr;
    std::size_t mask = 0;
    std::size_t filled = 0;  // slots holding an entry of this generation
    // Entries of earlier solves carry older generations and read as empty.
    std::uint32_t generation = 0;
    std::uint64_t nodes = 0;
    std::uint64_t nodeLimit = 0;
    Clock::time_point start;
    Clock::time_point deadline;
    bool hasDeadline = false;
    bool stopped = false;
    const std::atomic<bool>* cancelled = nullptr;
    std::function<void(const SolverProgress&)>* progress = nullptr;
    SolverProgress report;
    std::uint64_t nextReport = 0;

    double elapsed() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

    // A phase of the search may end before the whole budget does.
    std::uint64_t phaseNodes = 0;
    Clock::time_point phaseDeadline;
    bool hasPhaseDeadline = false;
    // The order of moves at a node: Add first while deepening, last in the dive for a first line.
    bool addFirst = true;
    // Pairs in a random order, for the restarts of the dive.
    bool shuffle = false;
    std::mt19937_64 rng{0x5EED};
    // The least budget beyond the current one that a cut-off branch of this search would need.
    int minExcess = 0;

    bool budgetOver() const {
        return cancelled->load(std::memory_order_relaxed) || (nodeLimit && nodes >= nodeLimit) ||
               (hasDeadline && Clock::now() >= deadline);
    }

    void checkStop() {
        if (budgetOver()) stopped = true;
        if (phaseNodes && nodes >= phaseNodes) stopped = true;
        if (hasPhaseDeadline && Clock::now() >= phaseDeadline) stopped = true;
        if (nodes >= nextReport && *progress) {
            nextReport = nodes + (1u << 18);
            report.nodes = nodes;
            report.seconds = elapsed();
            (*progress)(report);
        }
    }

    void allocate(std::size_t size) {
        // calloc: zeroed pages come from the system untouched.
        auto* fresh = static_cast<Entry*>(std::calloc(size, sizeof(Entry)));
        if (!fresh) throw std::bad_alloc();
        Entry* old = table;
        const std::size_t oldSize = tableSize;
        table = fresh;
        tableSize = size;
        mask = size - 2;
        filled = 0;
        for (std::size_t i = 0; i < oldSize; ++i)
            if (old[i].used == generation && old[i].used != 0) store(old[i].key, old[i].pairs, old[i].adds);
        std::free(old);
    }

    Entry* probe(std::uint64_t key) {
        Entry* bucket = &table[key & mask];
        if (bucket[0].used == generation && bucket[0].key == key) return &bucket[0];
        if (bucket[1].used == generation && bucket[1].key == key) return &bucket[1];
        return nullptr;
    }

    void store(std::uint64_t key, std::uint16_t pairs, std::uint16_t adds) {
        // Two slots a bucket: the first keeps the larger budget, the second takes the newest.
        Entry* bucket = &table[key & mask];
        Entry fresh{key, pairs, adds, generation};
        for (int i = 0; i < 2; ++i) {
            if (bucket[i].used == generation && bucket[i].key == key) {
                // Keep the stronger of two facts; of two that do not compare, the newer.
                if (bucket[i].pairs < pairs || bucket[i].adds < adds) bucket[i] = fresh;
                return;
            }
        }
        if (bucket[0].used != generation) {
            ++filled;
            bucket[0] = fresh;
        } else if (bucket[0].pairs <= pairs) {
            if (bucket[1].used != generation) ++filled;
            bucket[1] = bucket[0];
            bucket[0] = fresh;
        } else {
            if (bucket[1].used != generation) ++filled;
            bucket[1] = fresh;
        }
        if (filled > tableSize / 4 * 3 && tableSize < maxSize) allocate(tableSize * 2);
    }

    void ensureDepth(std::size_t d) {
        while (seqs.size() <= d + 1) {
            seqs.emplace_back();
            seqs.back().reserve(static_cast<std::size_t>(pos.limit + pos.cols) * 2);
            moves.emplace_back();
        }
        if (path.size() <= d) path.resize(d + 1);
    }

    // True when a line of at most `pairs` pairs and `adds` Adds clears the position at depth d;
    // path[0..d) holds the moves to it. `exact` comes back true when a failure holds for any budget.
    bool dfs(std::size_t d, int pairs, int adds, bool& exact) {
        ++nodes;
        if ((nodes & 1023) == 0) checkStop();
        if (stopped) {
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
        std::array<int, 6> perClass{};
        int live = 0;
        int nextRead = -1;
        std::array<int, 32> nextCol;
        nextCol.fill(-1);
        for (int k = n - 1, c = (n - 1) % cols; k >= 0; --k, c = c == 0 ? cols - 1 : c - 1) {
            const int v = s[k];
            if (v == 0) continue;
            ++live;
            ++perClass[classOf(v)];
            if (nextRead >= 0 && PairsByValue(v, s[nextRead])) list.push_back({false, k, nextRead});
            const int below = nextCol[c];
            if (below >= 0 && below != nextRead && PairsByValue(v, s[below])) list.push_back({false, k, below});
            nextRead = k;
            nextCol[c] = k;
        }
        if (live == 0) {
            path.resize(d);
            return true;
        }
        if (const int bound = boundFrom(live, perClass); bound > pairs) {
            exact = false;
            minExcess = std::min(minExcess, bound - pairs);
            return false;
        }
        const std::uint64_t key = hashOf(s);
        if (const Entry* e = probe(key); e && e->pairs >= pairs && e->adds >= adds) {
            exact = e->pairs == kUnbounded && e->adds == kUnbounded;
            if (e->pairs != kUnbounded) minExcess = std::min(minExcess, e->pairs + 1 - pairs);
            return false;
        }

        bool allExact = true;
        // Pairs from the top of the board first: they were found from the bottom.
        std::reverse(list.begin(), list.end());
        if (shuffle) std::shuffle(list.begin(), list.end(), rng);
        if ((!pos.paper || list.empty()) && n + live <= pos.limit) {
            // After an Add every class is even, so the live digits alone bound what is left.
            // Tried first: it fits the budget only when few digits are left, where it often leads.
            if (adds == 0 || live > pairs) {
                allExact = false;
                if (live > pairs) minExcess = std::min(minExcess, live - pairs);
            } else {
                list.insert(addFirst ? list.begin() : list.end(), SolverMove{true, -1, -1});
            }
        }
        const bool fDelete = pos.fDelete;
        for (std::size_t m = 0; m < moves[d].size() && !stopped; ++m) {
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
        if (stopped) {
            exact = false;
            return false;
        }
        exact = allExact;
        if (allExact)
            store(key, kUnbounded, kUnbounded);
        else
            store(key, static_cast<std::uint16_t>(pairs), static_cast<std::uint16_t>(adds));
        return false;
    }

    enum class Outcome { Found, Failed, FailedExact, Stopped };

    Outcome search(int pairs, int adds, std::vector<SolverMove>& line) {
        ensureDepth(0);
        path.clear();
        minExcess = kUnbounded;
        bool exact = true;
        if (dfs(0, pairs, adds, exact)) {
            line = path;
            return Outcome::Found;
        }
        if (stopped) return Outcome::Stopped;
        return exact ? Outcome::FailedExact : Outcome::Failed;
    }
};

Solver::Solver(int tableBits) : impl_(new Impl(std::max(tableBits, 4))) {}

Solver::~Solver() { delete impl_; }

std::size_t Solver::memoryBytes() const {
    std::size_t bytes = impl_->tableSize * sizeof(Entry);
    for (const auto& s : impl_->seqs) bytes += s.capacity();
    for (const auto& m : impl_->moves) bytes += m.capacity() * sizeof(SolverMove);
    return bytes;
}

int PairsLowerBound(const std::vector<std::uint8_t>& digits) {
    std::array<int, 6> perClass{};
    int live = 0;
    for (std::uint8_t d : digits) {
        if (d == 0) continue;
        ++live;
        ++perClass[classOf(d)];
    }
    return boundFrom(live, perClass);
}

namespace {

int countAdds(const std::vector<SolverMove>& line) {
    return static_cast<int>(std::count_if(line.begin(), line.end(), [](const SolverMove& m) { return m.add; }));
}

}  // namespace

SolverResult Solver::solve(const SolverPosition& position, const SolverBudget& budget) {
    Impl& im = *impl_;
    cancelled_.store(false, std::memory_order_relaxed);
    im.pos = position;
    im.pos.cols = std::clamp(im.pos.cols, 1, 32);
    im.nodes = 0;
    im.nodeLimit = budget.nodes;
    im.start = Clock::now();
    im.hasDeadline = budget.seconds > 0;
    im.deadline = im.start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budget.seconds));
    im.stopped = false;
    im.cancelled = &cancelled_;
    im.progress = &progress_;
    im.nextReport = 1u << 18;
    if (++im.generation == 0) {
        std::memset(static_cast<void*>(im.table), 0, im.tableSize * sizeof(Entry));
        im.generation = 1;
    }
    im.filled = 0;
    im.ensureDepth(0);
    im.seqs[0] = im.pos.digits;

    SolverResult result;
    const int lower = PairsLowerBound(im.pos.digits);
    im.report = SolverProgress{};
    im.report.lowerBound = lower;
    auto finish = [&]() {
        result.lowerBound = im.report.lowerBound;
        result.nodes = im.nodes;
        result.seconds = im.elapsed();
        result.cancelled = cancelled_.load(std::memory_order_relaxed);
        result.pairs = static_cast<int>(result.moves.size()) - countAdds(result.moves);
        result.adds = countAdds(result.moves);
        return result;
    };
    auto better = [&](std::vector<SolverMove> line) {
        result.answer = SolverAnswer::Cleared;
        result.moves = std::move(line);
        im.report.best = result.moves;
        im.report.adds = countAdds(result.moves);
        im.report.pairs = static_cast<int>(result.moves.size()) - im.report.adds;
        im.report.nodes = im.nodes;
        im.report.seconds = im.elapsed();
        if (progress_) progress_(im.report);
    };

    const int live0 = static_cast<int>(
        std::count_if(im.pos.digits.begin(), im.pos.digits.end(), [](std::uint8_t d) { return d != 0; }));
    const int minAdds = lower * 2 > live0 ? 1 : 0;
    std::vector<SolverMove> line;
    // Deepening on pairs: the first budget that admits a line gives the fewest pairs. With a
    // budget, deepening gets half of it; a large position then looks for any line instead.
    const bool limited = budget.nodes > 0 || budget.seconds > 0;
    if (limited) {
        im.phaseNodes = budget.nodes ? std::max<std::uint64_t>(1, budget.nodes / 2) : 0;
        im.hasPhaseDeadline = budget.seconds > 0;
        im.phaseDeadline = im.start + (im.deadline - im.start) / 2;
    }
    const int cap = std::max(lower, im.pos.limit);
    int pairs = lower;
    bool found = false;
    for (; pairs <= cap; pairs += std::max(1, im.minExcess)) {
        im.report.lowerBound = pairs;
        const auto outcome = im.search(pairs, kUnbounded, line);
        if (outcome == Impl::Outcome::Found) {
            found = true;
            break;
        }
        if (outcome == Impl::Outcome::Stopped) break;
        if (outcome == Impl::Outcome::FailedExact) {
            result.answer = SolverAnswer::Impossible;
            return finish();
        }
    }
    im.phaseNodes = 0;
    im.hasPhaseDeadline = false;
    if (im.budgetOver()) return finish();
    im.stopped = false;
    if (found) {
        better(line);
    } else {
        // Any line first, then one pair fewer at a time; a failure proves the last one shortest.
        int proven = pairs;  // every budget below this failed
        // The dive: budgets a little above the proven bound, doubling the slack with the node share
        // of each attempt; the first attempt in board order, the rest in random orders, so that no
        // one early choice holds the whole search. A tight budget keeps Adds for few live digits.
        im.addFirst = false;
        im.rng.seed(0x5EED);
        Impl::Outcome outcome = Impl::Outcome::Stopped;
        int slack = 1;
        for (std::uint64_t share = 1 << 12;; share *= 2, slack = std::min(2 * slack, cap)) {
            const int budgetPairs = std::min(cap, proven + slack);
            im.phaseNodes = im.nodes + share;
            outcome = im.search(budgetPairs, kUnbounded, line);
            im.shuffle = true;
            if (outcome == Impl::Outcome::Found || outcome == Impl::Outcome::FailedExact || im.budgetOver()) break;
            if (outcome == Impl::Outcome::Failed) {
                if (budgetPairs == cap) break;
                proven = budgetPairs + 1;  // a whole search failed: a better bound
                im.report.lowerBound = proven;
            }
            im.stopped = false;
        }
        im.phaseNodes = 0;
        im.addFirst = true;
        im.shuffle = false;
        if (outcome == Impl::Outcome::FailedExact) result.answer = SolverAnswer::Impossible;
        if (outcome != Impl::Outcome::Found) return finish();
        better(line);
        for (;;) {
            pairs = static_cast<int>(line.size()) - countAdds(line);
            if (pairs <= proven) break;
            const auto next = im.search(pairs - 1, kUnbounded, line);
            if (next == Impl::Outcome::Stopped) return finish();
            if (next != Impl::Outcome::Found) break;
            better(line);
        }
        im.report.lowerBound = pairs;
        line = result.moves;
    }
    // Then fewer Adds with as many pairs, until a search fails.
    for (int adds = countAdds(line); adds > minAdds; adds = countAdds(line)) {
        const auto outcome = im.search(pairs, adds - 1, line);
        if (outcome == Impl::Outcome::Stopped) return finish();
        if (outcome != Impl::Outcome::Found) break;
        better(line);
    }
    result.provenShortest = true;
    return finish();
}

std::optional<SolverPosition> PositionOf(const Board& board, const GameState& state) {
    if (state.fSelect > 0) return std::nullopt;
    SolverPosition pos;
    pos.cols = board.colCount();
    pos.fDelete = state.fDelete != 0;
    pos.limit = maxklet;
    for (int k = 0; k < state.CntAll; ++k) {
        const char first = firstChar(board.text(k % pos.cols, k / pos.cols));
        switch (KindOf(first)) {
            case CellKind::Live: pos.digits.push_back(static_cast<std::uint8_t>(DigitOf(first))); break;
            case CellKind::Crossed: pos.digits.push_back(0); break;
            default: return std::nullopt;  // a selection, or a board the game could not have made
        }
    }
    return pos;
}

namespace {

bool anyPair(const Seq& s, int cols) {
    int nextRead = -1;
    std::vector<int> nextCol(static_cast<std::size_t>(cols), -1);
    for (int k = static_cast<int>(s.size()) - 1; k >= 0; --k) {
        if (s[k] == 0) continue;
        if (nextRead >= 0 && PairsByValue(s[k], s[nextRead])) return true;
        const int below = nextCol[k % cols];
        if (below >= 0 && PairsByValue(s[k], s[below])) return true;
        nextRead = k;
        nextCol[k % cols] = k;
    }
    return false;
}

}  // namespace

bool PlayLine(SolverPosition& position, const std::vector<SolverMove>& line) {
    Seq& s = position.digits;
    for (const SolverMove& m : line) {
        const int n = static_cast<int>(s.size());
        if (m.add) {
            const int live = static_cast<int>(std::count_if(s.begin(), s.end(), [](std::uint8_t d) { return d != 0; }));
            if (n + live > position.limit || (position.paper && anyPair(s, position.cols))) return false;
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
