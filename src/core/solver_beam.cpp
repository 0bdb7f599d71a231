// The beam: one step is one move from every kept position; the scores of the pairs' children come
// from the neighbours the two taken digits leave behind, so only the kept children are copied.
#include "core/solver_beam.h"

#include <algorithm>
#include <random>

#include "core/rules.h"

namespace pipkorn {

using namespace sequence;

namespace {

// Scores are small (twice the live digits at most); the bias keeps them positive in the key.
constexpr std::int64_t kScoreBias = 1 << 16;

// Seed 0 breaks ties by the order of generation: the better parent first, then the pair nearer the
// top; that order is worth keeping, it finds shorter lines than random draws.
std::uint64_t keyOf(int score, std::uint64_t seed, std::mt19937_64& rng, std::size_t order) {
    const std::uint64_t tie = seed == 0 ? order : rng();
    return (static_cast<std::uint64_t>(score + kScoreBias) << 32) | (tie & 0xFFFFFFFFull);
}

}  // namespace

int BeamSearch::neighbours(const Seq& s, int cols, std::vector<SolverMove>* pairs) {
    const int n = static_cast<int>(s.size());
    for (auto* v : {&prevRead_, &nextRead_, &prevCol_, &nextCol_, &degree_})
        if (static_cast<int>(v->size()) < n) v->resize(static_cast<std::size_t>(n));
    std::array<int, kMaxScanCols> column;
    column.fill(-1);
    int last = -1;
    for (int k = n - 1, c = (n - 1) % cols; k >= 0; --k, c = c == 0 ? cols - 1 : c - 1) {
        if (s[k] == 0) continue;
        nextRead_[k] = last;
        nextCol_[k] = column[c];
        last = k;
        column[c] = k;
    }
    column.fill(-1);
    last = -1;
    int twice = 0;
    if (pairs) pairs->clear();
    for (int k = 0, c = 0; k < n; ++k, c = c + 1 == cols ? 0 : c + 1) {
        const int v = s[k];
        if (v == 0) continue;
        prevRead_[k] = last;
        prevCol_[k] = column[c];
        last = k;
        column[c] = k;
        // Distinct neighbours only: with nothing live between, the cell below is also the next one.
        const int up = prevCol_[k] != prevRead_[k] ? prevCol_[k] : -1;
        const int down = nextCol_[k] != nextRead_[k] ? nextCol_[k] : -1;
        int degree = 0;
        for (int other : {prevRead_[k], nextRead_[k], up, down})
            if (other >= 0 && PairsByValue(v, s[other])) ++degree;
        degree_[k] = degree;
        twice += degree;
        if (pairs) {
            if (nextRead_[k] >= 0 && PairsByValue(v, s[nextRead_[k]])) pairs->push_back({false, k, nextRead_[k]});
            if (down >= 0 && PairsByValue(v, s[down])) pairs->push_back({false, k, down});
        }
    }
    return twice / 2;
}

bool BeamSearch::run(const SolverPosition& pos, const Config& config, const std::function<bool()>& stop,
                     std::uint64_t& nodes, std::vector<SolverMove>& line) {
    paused_ = false;
    config_ = config;
    config_.width = std::max(config.width, 1);
    line.clear();
    if (liveOf(pos.digits) == 0) return true;
    rng_.seed(config.seed);
    const auto width = static_cast<std::size_t>(config_.width);
    if (current_.empty()) current_.emplace_back();
    current_[0] = pos.digits;
    currentAdds_.assign(1, 0);
    count_ = 1;
    step_ = 0;
    if (next_.size() < width) next_.resize(width);
    if (current_.size() < width) current_.resize(width);
    nextAdds_.resize(width);
    std::size_t seenSize = 16;
    while (seenSize < width * 4) seenSize *= 2;
    seen_.resize(seenSize);
    return steps(pos, stop, nodes, line);
}

bool BeamSearch::resume(const SolverPosition& pos, const std::function<bool()>& stop, std::uint64_t& nodes,
                        std::vector<SolverMove>& line) {
    if (!paused_) return false;
    paused_ = false;
    rng_ = rngAtStep_;
    return steps(pos, stop, nodes, line);
}

bool BeamSearch::steps(const SolverPosition& pos, const std::function<bool()>& stop, std::uint64_t& nodes,
                       std::vector<SolverMove>& line) {
    const int cols = std::clamp(pos.cols, 1, kMaxScanCols);
    const int width = config_.width;
    const int pairWeight = config_.pairWeight;
    const std::uint64_t seed = config_.seed;
    const bool plain = config_.plain;
    std::mt19937_64& rng = rng_;
    int& count = count_;
    // Cut by `stop`: the step starts again from its parents on resume().
    const auto pause = [this] {
        paused_ = true;
        return false;
    };

    auto lineTo = [&](std::size_t step, int parent, SolverMove last) {
        line.assign(1, last);
        for (std::size_t t = step; t > 0; --t) {
            const Step& at = trace_[t - 1][static_cast<std::size_t>(parent)];
            line.push_back(at.move);
            parent = at.parent;
        }
        std::reverse(line.begin(), line.end());
    };

    for (std::size_t& step = step_;; ++step) {
        rngAtStep_ = rng;
        candidates_.clear();
        for (int p = 0; p < count; ++p) {
            if (stop()) return pause();
            const Seq& s = current_[static_cast<std::size_t>(p)];
            const int n = static_cast<int>(s.size());
            const int pairs = neighbours(s, cols, &pairs_);
            const int live = liveOf(s);
            const int adds = currentAdds_[static_cast<std::size_t>(p)];
            // The plain order: pairs from the bottom of the board, as a backward pass finds them.
            if (plain) {
                std::reverse(pairs_.begin(), pairs_.end());
                // Of one digit's two pairs, the one in reading order first.
                for (std::size_t i = 0; i + 1 < pairs_.size(); ++i)
                    if (pairs_[i].first == pairs_[i + 1].first) std::swap(pairs_[i], pairs_[i + 1]), ++i;
            }
            for (const SolverMove& mv : pairs_) {
                ++nodes;
                if (live == 2) {
                    lineTo(step, p, mv);
                    return true;
                }
                const int a = mv.first, b = mv.second;
                // Pairs lost with the two digits, and pairs made by their neighbours meeting.
                const int lost = degree_[a] + degree_[b] - 1;
                std::array<std::pair<int, int>, 4> links;
                int linkCount = 0;
                if (nextRead_[a] == b) {
                    links[linkCount++] = {prevRead_[a], nextRead_[b]};
                } else {
                    links[linkCount++] = {prevRead_[a], nextRead_[a]};
                    links[linkCount++] = {prevRead_[b], nextRead_[b]};
                }
                if (nextCol_[a] == b) {
                    links[linkCount++] = {prevCol_[a], nextCol_[b]};
                } else {
                    links[linkCount++] = {prevCol_[a], nextCol_[a]};
                    links[linkCount++] = {prevCol_[b], nextCol_[b]};
                }
                int gained = 0;
                for (int i = 0; i < linkCount; ++i) {
                    const auto [x, y] = links[static_cast<std::size_t>(i)];
                    if (x < 0 || y < 0 || !PairsByValue(s[x], s[y])) continue;
                    if (nextRead_[x] == y || nextCol_[x] == y) continue;  // a pair already
                    bool again = false;
                    for (int j = 0; j < i; ++j) again = again || links[static_cast<std::size_t>(j)] == links[static_cast<std::size_t>(i)];
                    if (!again) ++gained;
                }
                const int after = pairs - lost + gained;
                // A child with no pair that cannot add is dead (no row can be taken out to make room).
                if (!plain && after == 0 && !pos.fDelete && !CanAdd(n, live - 2, pos.limit)) continue;
                const int score = 2 * (live - 2) - pairWeight * after + 6 * adds;
                candidates_.push_back({keyOf(score, seed, rng, candidates_.size()), p, mv});
            }
            if (addFits(n, live, pos.limit, pos.paper, pairs != 0)) {
                ++nodes;
                scratch_ = s;
                applyAdd(scratch_);
                const int after = neighbours(scratch_, cols, nullptr);
                candidates_.push_back({keyOf(4 * live - pairWeight * after + 6 * (adds + 1), seed, rng, candidates_.size()), p, {true, -1, -1}});
            }
        }
        if (candidates_.empty()) return false;

        // The best first; duplicates are skipped, so a few more than the width are ordered at once.
        std::size_t ordered = std::min(candidates_.size(), static_cast<std::size_t>(width) * 2);
        auto byKey = [](const Candidate& l, const Candidate& r) { return l.key < r.key; };
        if (ordered < candidates_.size())
            std::nth_element(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(ordered),
                             candidates_.end(), byKey);
        std::sort(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(ordered), byKey);
        std::fill(seen_.begin(), seen_.end(), 0);
        if (trace_.size() <= step) trace_.resize(step + 1);
        std::vector<Step>& steps = trace_[step];
        steps.clear();
        int kept = 0;
        if (config_.perParent > 0) children_.assign(static_cast<std::size_t>(count), 0);
        for (std::size_t i = 0; i < candidates_.size() && kept < width; ++i) {
            if (i == ordered) {
                std::sort(candidates_.begin() + static_cast<std::ptrdiff_t>(ordered), candidates_.end(), byKey);
                ordered = candidates_.size();
            }
            if ((i & 63) == 63 && stop()) return pause();
            const Candidate& c = candidates_[i];
            if (config_.perParent > 0 && children_[static_cast<std::size_t>(c.parent)] >= config_.perParent) continue;
            Seq& child = next_[static_cast<std::size_t>(kept)];
            child = current_[static_cast<std::size_t>(c.parent)];
            if (c.move.add)
                applyAdd(child);
            else
                applyPair(child, cols, pos.fDelete, c.move.first, c.move.second);
            const std::uint64_t h = hashOf(child) | 1;
            std::size_t slot = h & (seen_.size() - 1);
            while (seen_[slot] != 0 && seen_[slot] != h) slot = (slot + 1) & (seen_.size() - 1);
            if (seen_[slot] == h) continue;
            seen_[slot] = h;
            if (config_.perParent > 0) ++children_[static_cast<std::size_t>(c.parent)];
            nextAdds_[static_cast<std::size_t>(kept)] = currentAdds_[static_cast<std::size_t>(c.parent)] + (c.move.add ? 1 : 0);
            steps.push_back({c.parent, c.move});
            ++kept;
        }
        std::swap(current_, next_);
        currentAdds_.assign(nextAdds_.begin(), nextAdds_.begin() + kept);
        count = kept;
    }
}

int BeamSearch::widthFor(int cells, std::size_t bytes) {
    // Per position kept: two copies of the sequence, a trace entry per step (at most one per two
    // cells, and a few Adds), and the candidates of its pairs.
    const std::size_t c = static_cast<std::size_t>(std::max(cells, 16));
    const std::size_t perPosition = 2 * (c + 64) + sizeof(Step) * (c / 2 + 32) + sizeof(Candidate) * (c / 2 + 1);
    return static_cast<int>(std::clamp<std::size_t>(bytes / perPosition, 1, 1 << 14));
}

std::size_t BeamSearch::memoryBytes() const {
    std::size_t bytes = 0;
    for (const auto* v : {&current_, &next_})
        for (const Seq& s : *v) bytes += s.capacity();
    for (const auto& t : trace_) bytes += t.capacity() * sizeof(Step);
    bytes += candidates_.capacity() * sizeof(Candidate) + seen_.capacity() * sizeof(std::uint64_t);
    bytes += (prevRead_.capacity() + nextRead_.capacity() + prevCol_.capacity() + nextCol_.capacity() + degree_.capacity()) *
             sizeof(int);
    return bytes;
}

void BeamSearch::release() {
    *this = BeamSearch();
}

}  // namespace pipkorn
