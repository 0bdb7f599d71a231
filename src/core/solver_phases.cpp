// The solver's phases: a beam search for a first line and shorter ones, then depth-first searches
// under a budget of pairs and Adds for the proof. A small position goes to the proof at once:
// deepening on pairs from a lower bound finds its shortest line sooner than any beam.
#include <algorithm>
#include <thread>

#include "core/solver_impl.h"

namespace pipkorn {

using namespace sequence;

namespace {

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
        if (stage != Stage::Done && !im.limits.budgetOver()) {
            try {
                phases(threads);
            } catch (...) {
                im.helpers.stop();
                throw;
            }
            im.helpers.stop();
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
        if (im.limits.phaseOver()) return true;
        // While any line is sought, one found by another thread ends the round.
        if (!have && stage == Stage::AnyLine && im.best.any()) return true;
        im.best.reportNowAndThen(im.limits.nodes);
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
            if (im.limits.budgetOver()) return;
            stage = Stage::AnyLine;
        }
        im.helpers.start(threads, {kFirstWidth, kPerParent, maxWidth}, im.pos, *im.limits.cancelled, im.best);
        if (stage == Stage::AnyLine) {
            anyLine();
            pull();
            if (!have && !beamsOut) return;
            stage = Stage::Shorter;
        }
        if (stage == Stage::Shorter) {
            shorterLines();
            if (im.limits.budgetOver()) return;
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
        const Seq& digits = im.pos.digits;
        const Census census = censusOf(digits);
        const int lower = pairsBound(census.live, census.odd);
        setProven(lower);
        const int n0 = static_cast<int>(digits.size());
        live0 = census.live;
        stage = Stage::Done;
        if (live0 == 0) {
            result.answer = SolverAnswer::Cleared;
            result.provenShortest = true;
            return true;
        }
        // No pair and no Add: nothing can ever be played.
        if (!anyPair(digits, im.pos.cols) && !CanAdd(n0, live0, im.pos.limit)) {
            im.limits.nodes = 1;
            result.answer = SolverAnswer::Impossible;
            return true;
        }
        minAdds = lower * 2 > live0 ? 1 : 0;
        cap = std::max(lower, im.pos.limit);
        // A class of odd count needs an Add while one of its digits is live; when not even one
        // digit a class fits in the room left, no Add ever comes, and pairs alone never empty an
        // odd class.
        if (addsRunOut(n0, im.pos.limit, im.pos.fDelete, census.odd)) {
            im.limits.nodes = 1;
            impossible();
            return true;
        }
        stage = live0 <= kSmallLive ? Stage::Small : Stage::AnyLine;
        return false;
    }

    void setProven(int value) {
        proven = value;
        im.best.setProven(value);
    }

    SolverResult finish() {
        pull();
        result.nodes = im.limits.nodes;
        result.nodes += im.helpers.nodes();
        result.seconds = im.limits.elapsed();
        result.cancelled = im.limits.isCancelled();
        result.adds = countAdds(result.moves);
        result.pairs = static_cast<int>(result.moves.size()) - result.adds;
        result.lowerBound = have ? std::min(proven, result.pairs) : proven;
        return result;
    }

    // The best line of all threads into the result.
    void pull() {
        if (!im.best.bestSince(seenVersion, result.moves)) return;
        have = true;
        result.answer = SolverAnswer::Cleared;
        result.adds = countAdds(result.moves);
        result.pairs = static_cast<int>(result.moves.size()) - result.adds;
    }

    void offer(const std::vector<SolverMove>& found) {
        im.best.offer(found, im.limits.nodes);
        pull();
    }

    // Deepening from the proven bound up to (not including) `below` pairs: Found gives a line of
    // the fewest pairs; Failed means every line has at least `below`.
    Outcome deepen(int below) {
        while (proven < below) {
            im.best.setProven(proven);
            const auto outcome = im.search(proven, SolverTable::kUnbounded, line);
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
        im.limits.setPhase(0.25, kSmallNodes);
        // One narrow beam first: a line in a few milliseconds, where deepening may take its whole
        // share to reach one (random lay-outs of a few dozen digits), and a bound for deepening.
        if (!quickTried) {
            quickTried = true;
            beamRound(kFirstWidth, 1, true);
            im.beam.forget();
            pull();
        }
        const auto outcome = deepen(have ? result.pairs : cap + 1);
        im.limits.setPhase(0, 0);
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
        return im.limits.budgetOver();
    }

    bool beamRound(int w, int pairWeight, bool plain = false, int perParent = 0) {
        const double t0 = im.limits.elapsed();
        // A width run again gets random ties for a different beam.
        const bool again = w == lastWidth && pairWeight == 1 && !plain && perParent == 0;
        BeamSearch::Config c;
        c.width = w;
        c.pairWeight = pairWeight;
        c.seed = again ? ++seed : 0;
        c.plain = plain;
        c.perParent = perParent;
        const bool found = im.beam.run(im.pos, c, stop, im.limits.nodes, line);
        if (pairWeight == 1) lastWidth = w;
        lastRun = im.limits.elapsed() - t0;
        if (found) offer(line);
        return found;
    }

    // A round cut by the budget of the solve before, from the step it was in.
    bool resumeRound() {
        const double t0 = im.limits.elapsed();
        const bool found = im.beam.resume(im.pos, stop, im.limits.nodes, line);
        lastRun += im.limits.elapsed() - t0;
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
            if (have || im.limits.budgetOver()) break;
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
        const bool bounded = im.limits.nodeLimit > 0 || im.limits.hasDeadline;
        im.limits.setPhase(large ? 0 : 0.5, 0);
        if (im.beam.paused()) resumeRound();
        while (!im.limits.phaseOver()) {
            const int next = std::min(maxWidth, width * 2);
            if (next == width && !(large && bounded)) break;
            if (lastRun * (next == width ? 1.2 : 2.2) > im.limits.secondsLeft()) break;
            width = next;
            beamRound(width, 1);
        }
        im.limits.setPhase(0, 0);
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

Solver::Impl::Impl(int maxBits) : table(maxBits) {}

Solver::Impl::~Impl() {
    // A search kept for going on holds no thread: every solve joins its helpers before it returns.
    run.reset();
}

namespace {

int threadsFor(int asked) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(asked <= 0 ? cores : asked, 1, kMaxThreads);
}

}  // namespace

void Solver::Impl::begin(const SolverPosition& position, const SolverBudget& budget, const std::atomic<bool>& cancel,
                         std::function<void(const SolverProgress&)>& onProgress, bool fresh) {
    pos = position;
    pos.cols = std::clamp(pos.cols, 1, kMaxScanCols);
    limits.arm(budget, cancel);
    best.arm(onProgress, limits.start);
    if (fresh) {
        table.forget();
        best.forget();
        beam.forget();
        helpers.forget();
    }
    helpers.restartNodes();
    ensureDepth(0);
    seqs[0] = pos.digits;
}

SolverResult Solver::Impl::solve(const SolverPosition& position, const SolverBudget& budget,
                                 const std::atomic<bool>& cancel, std::function<void(const SolverProgress&)>& onProgress) {
    const bool goesOn = run && runPosition == position;
    begin(position, budget, cancel, onProgress, !goesOn);
    if (!goesOn) {
        run.reset();
        runPosition = position;
        run = std::make_unique<Run>(*this);
    }
    try {
        return run->solve(threadsFor(budget.threads));
    } catch (...) {
        // A search cut by an exception (out of memory) is not gone on with.
        run.reset();
        throw;
    }
}

}  // namespace pipkorn
