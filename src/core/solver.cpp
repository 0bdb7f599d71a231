// The solver: a beam search for a first line and shorter ones, then depth-first searches under a
// budget of pairs and Adds, over a bounded table of positions already shown to fail within some
// budget, for the proof. A small position goes to the proof at once: deepening on pairs from a
// lower bound finds its shortest line sooner than any beam.
#include "core/solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <new>
#include <optional>

#include "core/rules.h"
#include "core/solver_beam.h"
#include "core/solver_seq.h"

namespace pipkorn {

namespace {

using namespace solver_seq;
using Clock = std::chrono::steady_clock;

// A budget no search runs out of: the table marks a position that fails whatever the budget.
constexpr std::uint16_t kUnbounded = 0xFFFF;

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
    // The least budget beyond the current one that a cut-off branch of this search would need.
    int minExcess = 0;

    bool budgetOver() const {
        return cancelled->load(std::memory_order_relaxed) || (nodeLimit && nodes >= nodeLimit) ||
               (hasDeadline && Clock::now() >= deadline);
    }

    // The current phase ends at `until` of the whole budget (0: runs to its end), or sooner after
    // `nodeShare` more nodes (0: no share).
    void setPhase(double until, std::uint64_t nodeShare) {
        phaseNodes = 0;
        hasPhaseDeadline = false;
        if (until > 0 && nodeLimit) phaseNodes = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(static_cast<double>(nodeLimit) * until));
        if (nodeShare) phaseNodes = phaseNodes ? std::min(phaseNodes, nodes + nodeShare) : nodes + nodeShare;
        if (until > 0 && hasDeadline) {
            hasPhaseDeadline = true;
            phaseDeadline = start + std::chrono::duration_cast<Clock::duration>((deadline - start) * until);
        }
        stopped = false;
    }

    bool phaseOver() const {
        return budgetOver() || (phaseNodes && nodes >= phaseNodes) || (hasPhaseDeadline && Clock::now() >= phaseDeadline);
    }

    // Seconds left of the phase, or of the budget; a large figure when neither has a deadline.
    double secondsLeft() const {
        if (!hasDeadline) return 1e9;
        const auto end = hasPhaseDeadline ? std::min(phaseDeadline, deadline) : deadline;
        return std::chrono::duration<double>(end - Clock::now()).count();
    }

    // Reports progress when a quarter of a second has passed since the last report.
    void reportNowAndThen() {
        if (!*progress) return;
        const auto now = Clock::now();
        if (now - lastReport < std::chrono::milliseconds(250)) return;
        lastReport = now;
        report.nodes = nodes;
        report.seconds = elapsed();
        (*progress)(report);
    }

    BeamSearch beam;
    Clock::time_point lastReport;

    void checkStop() {
        if (budgetOver()) stopped = true;
        if (phaseNodes && nodes >= phaseNodes) stopped = true;
        if (hasPhaseDeadline && Clock::now() >= phaseDeadline) stopped = true;
        if (nodes >= nextReport && *progress) {
            nextReport = nodes + (1u << 18);
            lastReport = Clock::now();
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
        // The clock is read every 1024 nodes; a node budget holds to the node.
        if ((nodes & 1023) == 0 || (nodeLimit && nodes >= nodeLimit) || (phaseNodes && nodes >= phaseNodes)) checkStop();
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
        if ((!pos.paper || list.empty()) && CanAdd(n, live, pos.limit)) {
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

    // Readies the search state for a solve of `position` under `budget`.
    void begin(const SolverPosition& position, const SolverBudget& budget, const std::atomic<bool>& cancel,
               std::function<void(const SolverProgress&)>& onProgress) {
        pos = position;
        pos.cols = std::clamp(pos.cols, 1, kMaxScanCols);
        nodes = 0;
        nodeLimit = budget.nodes;
        start = Clock::now();
        lastReport = start;
        hasDeadline = budget.seconds > 0;
        deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budget.seconds));
        setPhase(0, 0);
        cancelled = &cancel;
        progress = &onProgress;
        nextReport = 1u << 18;
        if (++generation == 0) {
            std::memset(static_cast<void*>(table), 0, tableSize * sizeof(Entry));
            generation = 1;
        }
        filled = 0;
        ensureDepth(0);
        seqs[0] = pos.digits;
    }

    struct Run;
};

Solver::Solver(int tableBits) : impl_(new Impl(std::max(tableBits, 4))) {}

Solver::~Solver() { delete impl_; }

std::size_t Solver::memoryBytes() const {
    std::size_t bytes = impl_->tableSize * sizeof(Entry);
    for (const auto& s : impl_->seqs) bytes += s.capacity();
    for (const auto& m : impl_->moves) bytes += m.capacity() * sizeof(SolverMove);
    return bytes + impl_->beam.memoryBytes();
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

bool anyPair(const Seq& s, int cols) {
    bool found = false;
    const auto digitAt = [&s](int k) { return static_cast<int>(s[k]); };
    ScanNeighbours(static_cast<int>(s.size()), cols, digitAt, [&](int, int v, int next, int below) {
        found = (next >= 0 && PairsByValue(v, s[next])) || (below >= 0 && PairsByValue(v, s[below]));
        return !found;
    });
    return found;
}

int countAdds(const std::vector<SolverMove>& line) {
    return static_cast<int>(std::count_if(line.begin(), line.end(), [](const SolverMove& m) { return m.add; }));
}

// Positions of at most this many live digits try the proof first, for a share of the budget.
constexpr int kSmallLive = 40;
constexpr std::uint64_t kSmallNodes = 300'000;
// Beyond this many live digits deepening has no hope of a proof; the beams keep the budget.
constexpr int kProofLive = 64;
constexpr int kFirstWidth = 100;
constexpr std::size_t kBeamBytes = std::size_t{64} << 20;

}  // namespace

// One solve, phase by phase: the best line so far and the bound proven under it.
struct Solver::Impl::Run {
    explicit Run(Impl& impl) : im(impl) {}

    SolverResult solve() {
        const int lower = PairsLowerBound(im.pos.digits);
        proven = lower;
        im.report = SolverProgress{};
        im.report.lowerBound = lower;
        // A cancel holds for the solver's lifetime: a later solve returns at once.
        if (im.budgetOver()) return finish();
        const Seq& digits = im.pos.digits;
        const int n0 = static_cast<int>(digits.size());
        live0 = liveOf(digits);
        if (live0 == 0) {
            result.answer = SolverAnswer::Cleared;
            result.provenShortest = true;
            return finish();
        }
        // No pair and no Add: nothing can ever be played.
        if (!anyPair(digits, im.pos.cols) && !CanAdd(n0, live0, im.pos.limit)) {
            im.nodes = 1;
            result.answer = SolverAnswer::Impossible;
            return finish();
        }
        minAdds = lower * 2 > live0 ? 1 : 0;
        cap = std::max(lower, im.pos.limit);

        if (live0 <= kSmallLive)
            if (auto done = smallFirst()) return *done;
        anyLine(n0);
        shorterLines();
        if (im.budgetOver()) return finish();
        if (have && result.pairs <= proven) return prove();
        return proof();
    }

private:
    Impl& im;
    SolverResult result;
    bool have = false;  // result holds a line
    int proven = 0;     // every line has at least this many pairs
    int live0 = 0;
    int minAdds = 0;
    int cap = 0;  // more pairs than any line can have
    std::vector<SolverMove> line;
    // The beams' state across rounds.
    int maxWidth = 0;
    int width = 0;
    int lastWidth = 0;
    double lastRun = 0;
    std::uint64_t seed = 0;
    const std::function<bool()> stop = [this] {
        if (im.phaseOver()) return true;
        im.reportNowAndThen();
        return false;
    };

    SolverResult finish() {
        result.nodes = im.nodes;
        result.seconds = im.elapsed();
        result.cancelled = im.cancelled->load(std::memory_order_relaxed);
        result.adds = countAdds(result.moves);
        result.pairs = static_cast<int>(result.moves.size()) - result.adds;
        result.lowerBound = have ? std::min(proven, result.pairs) : proven;
        return result;
    }

    // Takes a line when it is the first or has fewer pairs, or as many and fewer Adds.
    void offer(const std::vector<SolverMove>& found) {
        const int adds = countAdds(found);
        const int pairs = static_cast<int>(found.size()) - adds;
        if (have && std::make_pair(pairs, adds) >= std::make_pair(result.pairs, result.adds)) return;
        have = true;
        result.answer = SolverAnswer::Cleared;
        result.moves = found;
        result.pairs = pairs;
        result.adds = adds;
        im.report.best = found;
        im.report.pairs = pairs;
        im.report.adds = adds;
        im.report.lowerBound = std::min(proven, pairs);
        im.report.nodes = im.nodes;
        im.report.seconds = im.elapsed();
        im.lastReport = Clock::now();
        if (*im.progress) (*im.progress)(im.report);
    }

    // Deepening from the proven bound up to (not including) `below` pairs: Found gives a line of
    // the fewest pairs; Failed means every line has at least `below`.
    Outcome deepen(int below) {
        while (proven < below) {
            im.report.lowerBound = proven;
            const auto outcome = im.search(proven, kUnbounded, line);
            if (outcome != Outcome::Failed) return outcome;
            proven += std::max(1, im.minExcess);
        }
        proven = std::max(proven, below);
        return Outcome::Failed;
    }

    // With the fewest pairs known, as many pairs and fewer Adds until a search fails.
    SolverResult prove() {
        const int pairs = result.pairs;
        line = result.moves;
        for (int adds = result.adds; adds > minAdds; adds = result.adds) {
            const auto outcome = im.search(pairs, adds - 1, line);
            if (outcome == Outcome::Stopped) return finish();
            if (outcome != Outcome::Found) break;
            offer(line);
        }
        result.provenShortest = true;
        return finish();
    }

    // 1. A small position: the proof path at once, on a share of the budget. An answer, or none
    // when the share ran out first.
    std::optional<SolverResult> smallFirst() {
        im.setPhase(0.25, kSmallNodes);
        const auto outcome = deepen(cap + 1);
        im.setPhase(0, 0);
        if (outcome == Outcome::Found) {
            offer(line);
            return prove();
        }
        if (outcome == Outcome::FailedExact) {
            result.answer = SolverAnswer::Impossible;
            return finish();
        }
        if (outcome == Outcome::Failed || im.budgetOver()) return finish();
        return std::nullopt;
    }

    bool beamRound(int w, int pairWeight, bool plain = false) {
        const double t0 = im.elapsed();
        // A width run again gets random ties for a different beam.
        const bool again = w == lastWidth && pairWeight == 1 && !plain;
        const bool found = im.beam.run(im.pos, w, pairWeight, again ? ++seed : 0, plain, stop, im.nodes, line);
        if (pairWeight == 1) lastWidth = w;
        lastRun = im.elapsed() - t0;
        if (found) offer(line);
        return found;
    }

    // 2. Any line: beams of growing width until one clears the board. Both scores at each width,
    // the one for shorter lines first; the first round of all in the plain order, the rest in the
    // order that finds shorter lines.
    void anyLine(int n0) {
        maxWidth = BeamSearch::widthFor(std::max(im.pos.limit, n0) + im.pos.cols, kBeamBytes);
        width = std::min(kFirstWidth, maxWidth);
        for (int round = 0; !have && !im.budgetOver(); ++round) {
            if (beamRound(width, 1 + (round & 1), round == 0)) break;
            if ((round & 1) == 0) continue;
            if (width >= maxWidth) break;
            width = std::min(maxWidth, width * 2);
        }
    }

    // 3. Shorter lines: wider beams on up to half the budget (a large position: all of it), each
    // started only when it can end in time at twice the last one's time.
    void shorterLines() {
        if (!have) return;
        const bool large = live0 > kProofLive;
        const bool bounded = im.nodeLimit > 0 || im.hasDeadline;
        im.setPhase(large ? 0 : 0.5, 0);
        while (!im.phaseOver()) {
            const int next = std::min(maxWidth, width * 2);
            if (next == width && !(large && bounded)) break;
            if (lastRun * (next == width ? 1.2 : 2.2) > im.secondsLeft()) break;
            width = next;
            beamRound(width, 1);
        }
        im.setPhase(0, 0);
    }

    // 4. The proof: deepening from the bound to the line's length on what is left.
    SolverResult proof() {
        const auto outcome = deepen(have ? result.pairs : cap + 1);
        if (outcome == Outcome::Found) {
            offer(line);
            return prove();
        }
        if (outcome == Outcome::Failed && have) return prove();
        if (outcome == Outcome::FailedExact && !have) result.answer = SolverAnswer::Impossible;
        return finish();
    }
};

SolverResult Solver::solve(const SolverPosition& position, const SolverBudget& budget) {
    impl_->begin(position, budget, cancelled_, progress_);
    return Impl::Run(*impl_).solve();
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


bool PlayLine(SolverPosition& position, const std::vector<SolverMove>& line) {
    Seq& s = position.digits;
    for (const SolverMove& m : line) {
        const int n = static_cast<int>(s.size());
        if (m.add) {
            const int live = static_cast<int>(std::count_if(s.begin(), s.end(), [](std::uint8_t d) { return d != 0; }));
            if (!CanAdd(n, live, position.limit) || (position.paper && anyPair(s, position.cols))) return false;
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
