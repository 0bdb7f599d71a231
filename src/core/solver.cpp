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
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

#include "core/rules.h"
#include "core/solver_beam.h"
#include "core/solver_seq.h"

namespace pipkorn {

namespace {

using namespace solver_seq;
using Clock = std::chrono::steady_clock;

int oddClasses(const std::array<int, 6>& perClass) {
    int odd = 0;
    for (int c = 1; c <= 5; ++c) odd += perClass[c] & 1;
    return odd;
}

int oddClassesOf(const Seq& digits) {
    std::array<int, 6> perClass{};
    for (std::uint8_t d : digits)
        if (d != 0) ++perClass[classOf(d)];
    return oddClasses(perClass);
}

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
        emit();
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
            emit();
        }
    }

    // ---- the best line of all the search's threads ----
    // Every report goes out under the mutex, so the callback is called from one thread at a time,
    // and always with the best line known: a report never shows a line worse than an earlier one.
    std::mutex bestMutex;
    bool haveBest = false;  // guarded by bestMutex, as report is
    std::atomic<bool> anyBest{false};
    std::atomic<unsigned> bestVersion{0};
    std::atomic<int> provenShared{0};
    std::atomic<std::uint64_t> nodesSeen{0};

    void emitLocked() {
        if (!*progress) return;
        report.nodes = nodesSeen.load(std::memory_order_relaxed);
        report.seconds = elapsed();
        const int proven = provenShared.load(std::memory_order_relaxed);
        report.lowerBound = haveBest ? std::min(proven, report.pairs) : proven;
        (*progress)(report);
    }

    // From the caller's thread: its own node count goes with the report.
    void emit() {
        nodesSeen.store(nodes, std::memory_order_relaxed);
        const std::lock_guard<std::mutex> lock(bestMutex);
        emitLocked();
    }

    // Takes a line when it is the first or has fewer pairs, or as many and fewer Adds; reports it.
    bool offer(const std::vector<SolverMove>& found) {
        const int adds = static_cast<int>(std::count_if(found.begin(), found.end(), [](const SolverMove& m) { return m.add; }));
        const int pairs = static_cast<int>(found.size()) - adds;
        const std::lock_guard<std::mutex> lock(bestMutex);
        if (haveBest && std::make_pair(pairs, adds) >= std::make_pair(report.pairs, report.adds)) return false;
        haveBest = true;
        report.best = found;
        report.pairs = pairs;
        report.adds = adds;
        bestVersion.fetch_add(1, std::memory_order_release);
        anyBest.store(true, std::memory_order_release);
        emitLocked();
        return true;
    }

    // The best line into `line` when it changed since `version`.
    bool bestSince(unsigned& version, std::vector<SolverMove>& line) {
        if (bestVersion.load(std::memory_order_acquire) == version) return false;
        const std::lock_guard<std::mutex> lock(bestMutex);
        version = bestVersion.load(std::memory_order_relaxed);
        if (!haveBest) return false;
        line = report.best;
        return true;
    }

    // ---- the other threads: beams of their own on the same position ----
    struct Helper {
        BeamSearch beam;
        int width = 0;
        int round = 0;
        std::uint64_t nodes = 0;  // of the current solve
    };
    // Kept with the search state, so that a search that goes on goes on in every thread.
    std::vector<std::unique_ptr<Helper>> helpers;
    std::vector<std::thread> threads;
    std::atomic<bool> helpersStop{false};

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
        // No Add can come any more, while some class needs one: a failure under any budget.
        if (!pos.fDelete && pos.limit - n < oddClasses(perClass)) return false;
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

    // Readies the search state for a solve of `position` under `budget`; `fresh`: forgets what
    // earlier solves learnt (another position), else keeps it for a search that goes on.
    void begin(const SolverPosition& position, const SolverBudget& budget, const std::atomic<bool>& cancel,
               std::function<void(const SolverProgress&)>& onProgress, bool fresh) {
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
        nodesSeen = 0;
        if (fresh) {
            if (++generation == 0) {
                std::memset(static_cast<void*>(table), 0, tableSize * sizeof(Entry));
                generation = 1;
            }
            filled = 0;
            report = SolverProgress{};
            haveBest = false;
            anyBest = false;
            bestVersion = 0;
            provenShared = 0;
            beam.forget();
            helpers.clear();
        }
        for (auto& h : helpers) h->nodes = 0;
        ensureDepth(0);
        seqs[0] = pos.digits;
    }

    struct Run;
    // The search kept after a solve that ended without its answer, for the same position.
    std::unique_ptr<Run> run;
    SolverPosition runPosition;
    ~Impl();
};

std::size_t Solver::memoryBytes() const {
    std::size_t bytes = impl_->tableSize * sizeof(Entry);
    for (const auto& s : impl_->seqs) bytes += s.capacity();
    for (const auto& m : impl_->moves) bytes += m.capacity() * sizeof(SolverMove);
    for (const auto& h : impl_->helpers) bytes += h->beam.memoryBytes();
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
// The beams' buffers of all threads together; one thread alone takes at most its share.
constexpr std::size_t kBeamBytes = std::size_t{64} << 20;
constexpr std::size_t kAllBeamBytes = std::size_t{128} << 20;
constexpr int kMaxThreads = 8;
// The beams with a varied kept set keep at most this many children of one parent in a step.
constexpr int kPerParent = 2;

}  // namespace

// One search, phase by phase: the best line so far and the bound proven under it. Kept between
// solves of one position, so a search cut by its budget goes on from the phase it was in.
struct Solver::Impl::Run {
    // The counted bound holds from the start, also for a solve cancelled before it began.
    explicit Run(Impl& impl) : im(impl) { setProven(PairsLowerBound(im.pos.digits)); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    SolverResult solve(int threads) {
        if (stage != Stage::Done && !im.budgetOver()) {
            try {
                phases(threads);
            } catch (...) {
                stopHelpers();
                throw;
            }
            stopHelpers();
        }
        return finish();
    }

private:
    enum class Stage { Start, Small, AnyLine, Shorter, Proof, Done };
    Impl& im;
    Stage stage = Stage::Start;
    SolverResult result;
    bool have = false;  // result holds a line
    unsigned seenVersion = 0;
    int proven = 0;     // every line has at least this many pairs
    int live0 = 0;
    int minAdds = 0;
    int cap = 0;  // more pairs than any line can have
    std::vector<SolverMove> line;
    // The beams' state across rounds.
    int maxWidth = 0;
    int width = 0;
    int anyRound = 0;
    bool beamsOut = false;  // the widest beams of both scores died
    bool quickTried = false;  // the small position's narrow beam
    int lastWidth = 0;
    double lastRun = 0;
    std::uint64_t seed = 0;
    const std::function<bool()> stop = [this] {
        if (im.phaseOver()) return true;
        // While any line is sought, one found by another thread ends the round.
        if (!have && stage == Stage::AnyLine && im.anyBest.load(std::memory_order_relaxed)) return true;
        im.reportNowAndThen();
        return false;
    };

    void phases(int threads) {
        if (stage == Stage::Start && start()) return;
        // The beams' widths from this solve's count of threads: together they keep to their bytes.
        const int cells = std::max(im.pos.limit, static_cast<int>(im.pos.digits.size())) + im.pos.cols;
        maxWidth = BeamSearch::widthFor(cells, std::min(kBeamBytes, kAllBeamBytes / static_cast<std::size_t>(threads)));
        width = std::min(width, maxWidth);
        // A small position without a line gives the proof its share of every solve that goes on.
        if (stage == Stage::Small || (stage == Stage::AnyLine && live0 <= kSmallLive)) {
            if (smallFirst()) return;
            if (im.budgetOver()) return;
            stage = Stage::AnyLine;
        }
        startHelpers(threads);
        if (stage == Stage::AnyLine) {
            anyLine();
            pull();
            if (!have && !beamsOut) return;
            stage = Stage::Shorter;
        }
        if (stage == Stage::Shorter) {
            shorterLines();
            if (im.budgetOver()) return;
            im.beam.forget();
            stage = Stage::Proof;
        }
        pull();
        if (have && result.pairs <= proven) {
            prove();
            return;
        }
        proof();
    }

    // The answers that need no search, and the plan of the rest. True when answered.
    bool start() {
        const int lower = PairsLowerBound(im.pos.digits);
        setProven(lower);
        const Seq& digits = im.pos.digits;
        const int n0 = static_cast<int>(digits.size());
        live0 = liveOf(digits);
        stage = Stage::Done;
        if (live0 == 0) {
            result.answer = SolverAnswer::Cleared;
            result.provenShortest = true;
            return true;
        }
        // No pair and no Add: nothing can ever be played.
        if (!anyPair(digits, im.pos.cols) && !CanAdd(n0, live0, im.pos.limit)) {
            im.nodes = 1;
            result.answer = SolverAnswer::Impossible;
            return true;
        }
        minAdds = lower * 2 > live0 ? 1 : 0;
        cap = std::max(lower, im.pos.limit);
        if (!im.pos.fDelete) {
            // A class of odd count needs an Add while one of its digits is live; when not even
            // one digit a class fits in the room left, no Add ever comes (cells are never taken
            // out), and pairs alone never empty an odd class.
            if (im.pos.limit - n0 < oddClassesOf(digits)) {
                im.nodes = 1;
                impossible();
                return true;
            }
        }
        stage = live0 <= kSmallLive ? Stage::Small : Stage::AnyLine;
        return false;
    }

    void setProven(int value) {
        proven = value;
        im.provenShared.store(value, std::memory_order_relaxed);
    }

    SolverResult finish() {
        pull();
        result.nodes = im.nodes;
        for (const auto& h : im.helpers) result.nodes += h->nodes;
        result.seconds = im.elapsed();
        result.cancelled = im.cancelled->load(std::memory_order_relaxed);
        result.adds = countAdds(result.moves);
        result.pairs = static_cast<int>(result.moves.size()) - result.adds;
        result.lowerBound = have ? std::min(proven, result.pairs) : proven;
        return result;
    }

    // The best line of all threads into the result.
    void pull() {
        if (!im.bestSince(seenVersion, result.moves)) return;
        have = true;
        result.answer = SolverAnswer::Cleared;
        result.adds = countAdds(result.moves);
        result.pairs = static_cast<int>(result.moves.size()) - result.adds;
    }

    void offer(const std::vector<SolverMove>& found) {
        im.nodesSeen.store(im.nodes, std::memory_order_relaxed);
        if (im.offer(found)) im.lastReport = Clock::now();
        pull();
    }

    // ---- the other threads ----
    void startHelpers(int threads) {
        const int helpers = threads - 1;
        // Helpers kept from a solve with more threads give their buffers back.
        if (static_cast<int>(im.helpers.size()) > std::max(0, helpers)) im.helpers.resize(static_cast<std::size_t>(std::max(0, helpers)));
        if (helpers <= 0 || !im.threads.empty()) return;
        while (static_cast<int>(im.helpers.size()) < helpers) im.helpers.push_back(std::make_unique<Helper>());
        im.helpersStop = false;
        for (int i = 0; i < helpers; ++i) {
            Helper* h = im.helpers[static_cast<std::size_t>(i)].get();
            im.threads.emplace_back([this, h, i] {
                try {
                    helperLoop(*h, i + 1);
                } catch (...) {
                    // Out of memory: this thread's beams end, the others' go on.
                    h->beam.forget();
                }
            });
        }
    }

    void stopHelpers() {
        im.helpersStop = true;
        for (auto& t : im.threads) t.join();
        im.threads.clear();
    }

    // A helper thread: beams of its own scores and random ties, of growing width, each line found
    // offered to the common best. It reads only the position, its own state and the atomics.
    void helperLoop(Helper& h, int index) {
        std::vector<SolverMove> found;
        const std::function<bool()> over = [this] {
            return im.helpersStop.load(std::memory_order_relaxed) || im.cancelled->load(std::memory_order_relaxed);
        };
        if (h.beam.paused() && h.beam.resume(im.pos, over, h.nodes, found)) im.offer(found);
        // Between the caller's thread's widths (100, 300, 900...) and ahead of them; the score for
        // shorter lines alone (the other dies on most positions of some hundred digits).
        h.width = std::min(h.width == 0 ? kFirstWidth * 6 * index : h.width, maxWidth);
        while (!over()) {
            BeamSearch::Config c;
            c.width = h.width;
            c.plain = h.round % 2 == 0;
            c.perParent = c.plain ? 0 : kPerParent + index;
            // At the widest, random ties for beams that differ.
            if (h.width == maxWidth) c.seed = (static_cast<std::uint64_t>(index) << 32) + static_cast<std::uint64_t>(h.round) + 1;
            if (h.beam.run(im.pos, c, over, h.nodes, found)) im.offer(found);
            if (h.beam.paused()) return;
            if (++h.round % 2 == 0) h.width = std::min(maxWidth, h.width * 3);
        }
    }

    // Deepening from the proven bound up to (not including) `below` pairs: Found gives a line of
    // the fewest pairs; Failed means every line has at least `below`.
    Outcome deepen(int below) {
        while (proven < below) {
            im.provenShared.store(proven, std::memory_order_relaxed);
            const auto outcome = im.search(proven, kUnbounded, line);
            if (outcome != Outcome::Failed) return outcome;
            setProven(proven + std::max(1, im.minExcess));
        }
        setProven(std::max(proven, below));
        return Outcome::Failed;
    }

    // With the fewest pairs known, as many pairs and fewer Adds until a search fails.
    void prove() {
        pull();
        const int pairs = result.pairs;
        line = result.moves;
        for (int adds = result.adds; adds > minAdds; adds = result.adds) {
            const auto outcome = im.search(pairs, adds - 1, line);
            if (outcome == Outcome::Stopped) return;
            if (outcome != Outcome::Found) break;
            offer(line);
        }
        result.provenShortest = true;
        stage = Stage::Done;
    }

    // Proven: no line clears the position.
    void impossible() {
        result.answer = SolverAnswer::Impossible;
        stage = Stage::Done;
    }

    // 1. A small position: the proof path at once, on a share of the budget. True when answered,
    // or when nothing more can be learnt.
    bool smallFirst() {
        im.setPhase(0.25, kSmallNodes);
        // One narrow beam first: a line in a few milliseconds, where deepening may take its whole
        // share to reach one (random lay-outs of a few dozen digits), and a bound for deepening.
        if (!quickTried) {
            quickTried = true;
            beamRound(kFirstWidth, 1, true);
            im.beam.forget();
            pull();
        }
        const auto outcome = deepen(have ? result.pairs : cap + 1);
        im.setPhase(0, 0);
        if (outcome == Outcome::Failed && have) {
            stage = Stage::Proof;
            prove();
            return true;
        }
        if (outcome == Outcome::Found) {
            offer(line);
            stage = Stage::Proof;
            prove();
            return true;
        }
        if (outcome == Outcome::FailedExact) {
            impossible();
            return true;
        }
        if (outcome == Outcome::Failed) {
            stage = Stage::Done;
            return true;
        }
        return im.budgetOver();
    }

    bool beamRound(int w, int pairWeight, bool plain = false, int perParent = 0) {
        const double t0 = im.elapsed();
        // A width run again gets random ties for a different beam.
        const bool again = w == lastWidth && pairWeight == 1 && !plain && perParent == 0;
        BeamSearch::Config c;
        c.width = w;
        c.pairWeight = pairWeight;
        c.seed = again ? ++seed : 0;
        c.plain = plain;
        c.perParent = perParent;
        const bool found = im.beam.run(im.pos, c, stop, im.nodes, line);
        if (pairWeight == 1) lastWidth = w;
        lastRun = im.elapsed() - t0;
        if (found) offer(line);
        return found;
    }

    // A round cut by the budget of the solve before, from the step it was in.
    bool resumeRound() {
        const double t0 = im.elapsed();
        const bool found = im.beam.resume(im.pos, stop, im.nodes, line);
        lastRun += im.elapsed() - t0;
        if (found) offer(line);
        return found;
    }

    // 2. Any line: beams of growing width until one clears the board. At each width the plain
    // order with the score for shorter lines, then the same with few children a parent (a beam
    // whose best positions fill it with near copies dies where a varied one lives on); at the
    // first, then the score that keeps more pairs in hand.
    void anyLine() {
        if (width == 0) width = std::min(kFirstWidth, maxWidth);
        for (;;) {
            pull();
            if (have || im.budgetOver()) break;
            // The score that keeps pairs in hand only at the first width: wider, it dies on
            // nearly every position of some hundred digits.
            const int kinds = width == std::min(kFirstWidth, maxWidth) ? 3 : 2;
            const int kind = anyRound % kinds;
            if (im.beam.paused())
                resumeRound();
            else if (kind == 0)
                beamRound(width, 1, true);
            else if (kind == 1)
                beamRound(width, 1, true, kPerParent);
            else
                beamRound(width, 2);
            pull();
            if (have) break;
            if (im.beam.paused()) return;  // the budget ran out: the round goes on next time
            if (++anyRound % kinds != 0) continue;
            anyRound = 0;
            if (width >= maxWidth) {
                beamsOut = true;
                break;
            }
            // Width counts more than anything else for a first line: three times as wide at once.
            width = std::min(maxWidth, width * 3);
        }
        im.beam.forget();
    }

    // 3. Shorter lines: wider beams on up to half the budget (a large position: all of it), each
    // started only when it can end in time at twice the last one's time.
    void shorterLines() {
        pull();
        if (!have) return;
        const bool large = live0 > kProofLive;
        const bool bounded = im.nodeLimit > 0 || im.hasDeadline;
        im.setPhase(large ? 0 : 0.5, 0);
        if (im.beam.paused()) resumeRound();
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
    void proof() {
        pull();
        const auto outcome = deepen(have ? result.pairs : cap + 1);
        if (outcome == Outcome::Found) {
            offer(line);
            prove();
            return;
        }
        pull();
        if (outcome == Outcome::Failed && have) {
            prove();
            return;
        }
        if (!have && outcome == Outcome::FailedExact) impossible();
        else if (outcome == Outcome::Failed || outcome == Outcome::FailedExact) stage = Stage::Done;
    }
};

Solver::Impl::~Impl() {
    // A search kept for going on holds no thread: every solve joins its helpers before it returns.
    run.reset();
    std::free(table);
}

Solver::Solver(int tableBits) : impl_(new Impl(std::max(tableBits, 4))) {}

Solver::~Solver() { delete impl_; }

namespace {

bool samePosition(const SolverPosition& a, const SolverPosition& b) {
    return a.digits == b.digits && a.cols == b.cols && a.fDelete == b.fDelete && a.limit == b.limit && a.paper == b.paper;
}

int threadsFor(int asked) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(asked <= 0 ? cores : asked, 1, kMaxThreads);
}

}  // namespace

SolverResult Solver::solve(const SolverPosition& position, const SolverBudget& budget) {
    const bool goesOn = impl_->run && samePosition(impl_->runPosition, position);
    impl_->begin(position, budget, cancelled_, progress_, !goesOn);
    if (!goesOn) {
        impl_->run.reset();
        impl_->runPosition = position;
        impl_->run = std::make_unique<Impl::Run>(*impl_);
    }
    try {
        return impl_->run->solve(threadsFor(budget.threads));
    } catch (...) {
        // A search cut by an exception (out of memory) is not gone on with.
        impl_->run.reset();
        throw;
    }
}

std::optional<SolverPosition> PositionOf(const Board& board, const GameState& state) {
    if (state.fSelect > 0) return std::nullopt;
    SolverPosition pos;
    pos.cols = board.colCount();
    pos.fDelete = state.params.fDelete != 0;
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
