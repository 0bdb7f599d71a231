// The puzzle of the day. Everything here is defined down to the node so that another program can
// follow it: the general solver changes with its heuristics, and the days must not.
#include "core/daily.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/game_state.h"
#include "core/rules.h"
#include "core/sequence.h"

namespace pipkorn {

namespace {

using namespace sequence;

// Monday's board is the smallest, Sunday's the largest.
constexpr std::array<int, 7> kCellsByWeekday = {18, 19, 20, 21, 22, 23, 24};

constexpr int kUnbounded = std::numeric_limits<int>::max();

// A sequence as the search holds it: one byte a cell, the digit or 0 for a crossed-out one. A
// string, so that it is its own key in the table of failed positions.
using Seq = std::string;

// The failed positions and the budgets they failed with, keyed by their whole sequence: an
// open-addressing table over one buffer of keys, kept from one candidate to the next and emptied
// by a new generation, so a visit allocates nothing once it has grown. The hash only places
// entries; the search's course never depends on it.
class FailedTable {
public:
    struct Budget {
        int pairs;
        int adds;
    };

    // Room for `entries` before the table first grows.
    explicit FailedTable(std::size_t entries) {
        std::size_t size = 1024;
        while (size < entries * 2) size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
    }

    // Forgets every entry, keeping the memory.
    void clear() {
        keys_.clear();
        count_ = 0;
        if (++generation_ == 0) {
            std::fill(slots_.begin(), slots_.end(), Slot{});
            generation_ = 1;
        }
    }

    const Budget* find(const Seq& key) const {
        const std::uint64_t hash = hashOf(key);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.generation != generation_) return nullptr;
            if (sameKey(slot, hash, key)) return &slot.budget;
        }
    }

    void put(const Seq& key, Budget budget) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        const std::uint64_t hash = hashOf(key);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.generation != generation_) {
                slot = {keys_.size(), static_cast<std::uint32_t>(key.size()), generation_,
                        static_cast<std::uint32_t>(hash >> 32), budget};
                keys_ += key;
                ++count_;
                return;
            }
            if (sameKey(slot, hash, key)) {
                slot.budget = budget;
                return;
            }
        }
    }

private:
    struct Slot {
        std::size_t offset = 0;
        std::uint32_t length = 0;
        std::uint32_t generation = 0;  // the table's generation when written; another: free
        std::uint32_t hashHigh = 0;
        Budget budget{};
    };

    static std::uint64_t hashOf(const Seq& key) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
        std::size_t k = 0;
        for (; k + 8 <= key.size(); k += 8) {
            std::uint64_t word;
            std::memcpy(&word, key.data() + k, 8);
            h = (h ^ word) * 0x9FB21C651E98DF25ull;
            h ^= h >> 29;
        }
        std::uint64_t rest = 0;
        for (std::size_t i = 0; k + i < key.size(); ++i)
            rest |= static_cast<std::uint64_t>(static_cast<unsigned char>(key[k + i])) << (8 * i);
        h = (h ^ rest) * 0x9FB21C651E98DF25ull;
        return h ^ (h >> 32);
    }

    bool sameKey(const Slot& slot, std::uint64_t hash, const Seq& key) const {
        return slot.hashHigh == static_cast<std::uint32_t>(hash >> 32) && slot.length == key.size() &&
               std::memcmp(keys_.data() + slot.offset, key.data(), key.size()) == 0;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.generation != generation_) continue;
            // The slot's place comes from the full hash, kept only in part: hash its key again.
            const Seq key = keys_.substr(slot.offset, slot.length);
            std::size_t i = hashOf(key) & mask_;
            while (slots_[i].generation == generation_) i = (i + 1) & mask_;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t mask_;
    std::size_t count_ = 0;
    std::uint32_t generation_ = 1;
    std::string keys_;
};

// Iterative deepening on the pairs left and the Adds left, over a table of the positions that
// failed and the budget they failed with.
class ShortestSearch {
public:
    // The table is the caller's, so that its memory serves one candidate after another.
    ShortestSearch(int cols, bool fDelete, std::uint64_t budget, FailedTable& failed)
        : cols_(cols), fDelete_(fDelete), budget_(budget), failed_(failed) {
        failed_.clear();
    }

    enum class Outcome { Found, Failed, Dead, OutOfNodes };

    // Dead: no line at all, whatever the budget.
    Outcome run(const Seq& start, int pairs, int adds) {
        if (seqs_.empty()) seqs_.emplace_back();
        seqs_[0] = start;
        excess_ = kUnbounded;
        bool exact = true;
        if (visit(0, pairs, adds, exact)) return Outcome::Found;
        if (out_) return Outcome::OutOfNodes;
        return exact ? Outcome::Dead : Outcome::Failed;
    }

    const std::vector<SolverMove>& line() const { return line_; }
    std::uint64_t nodes() const { return nodes_; }
    // After a failed round with Adds unbounded: the fewest pairs more that some cut branch
    // would have needed, so the rounds in between cannot find a line.
    int excess() const { return excess_; }

private:
    // True when a line of at most `pairs` pairs and `adds` Adds clears seqs_[d]. On a failure
    // `exact` tells whether it held without any cut by the budget, so for any budget.
    bool visit(std::size_t d, int pairs, int adds, bool& exact) {
        if (++nodes_ > budget_) {
            out_ = true;
            return false;
        }
        if (seqs_.size() <= d + 1) seqs_.resize(d + 2);
        if (path_.size() <= d) path_.resize(d + 1);
        if (moves_.size() <= d) moves_.resize(d + 1);

        // The pairs, ordered by their first cell in reading order, and for one first cell the
        // partner below it before the next one in reading order: the scan walks from the end,
        // so its list read backwards.
        const Seq& s = seqs_[d];
        const int n = static_cast<int>(s.size());
        std::vector<SolverMove>& list = moves_[d];
        list.clear();
        ClassCounts perClass{};
        int live = 0;
        ScanNeighbours(
            n, cols_, [&s](int k) { return static_cast<int>(s[static_cast<std::size_t>(k)]); },
            [&](int k, int v, int next, int below) {
                ++live;
                ++perClass[static_cast<std::size_t>(classOf(v))];
                if (next >= 0 && PairsByValue(v, s[static_cast<std::size_t>(next)])) list.push_back({false, k, next});
                if (below >= 0 && PairsByValue(v, s[static_cast<std::size_t>(below)])) list.push_back({false, k, below});
                return true;
            });
        if (live == 0) {
            line_.assign(path_.begin(), path_.begin() + static_cast<std::ptrdiff_t>(d));
            return true;
        }
        const int odd = oddClasses(perClass);
        if (const int bound = pairsBound(live, odd); bound > pairs) {
            exact = false;
            excess_ = std::min(excess_, bound - pairs);
            return false;
        }
        if (odd > 0 && adds == 0) {
            exact = false;
            return false;
        }
        if (const auto* known = failed_.find(s); known && known->pairs >= pairs && known->adds >= adds) {
            exact = known->pairs == kUnbounded;
            if (!exact) excess_ = std::min(excess_, known->pairs + 1 - pairs);
            return false;
        }

        std::reverse(list.begin(), list.end());
        bool allExact = true;
        if (CanAdd(n, live, maxklet)) {
            // After an Add every class is even, so its live digits alone bound the pairs left.
            if (adds > 0 && live <= pairs) {
                list.push_back({true, -1, -1});
            } else {
                allExact = false;
                if (live > pairs) excess_ = std::min(excess_, live - pairs);
            }
        }

        for (std::size_t m = 0; m < moves_[d].size(); ++m) {
            const SolverMove mv = moves_[d][m];
            Seq& child = seqs_[d + 1];
            child = seqs_[d];
            if (mv.add)
                applyAdd(child);
            else
                applyPair(child, cols_, fDelete_, mv.first, mv.second);
            path_[d] = mv;
            const int childPairs = mv.add ? pairs : pairs - 1;
            const int childAdds = mv.add && adds != kUnbounded ? adds - 1 : adds;
            bool childExact = true;
            if (visit(d + 1, childPairs, childAdds, childExact)) return true;
            if (out_) return false;
            allExact = allExact && childExact;
        }
        exact = allExact;
        failed_.put(seqs_[d], allExact ? FailedTable::Budget{kUnbounded, kUnbounded} : FailedTable::Budget{pairs, adds});
        return false;
    }

    int cols_;
    bool fDelete_;
    std::uint64_t budget_;
    std::uint64_t nodes_ = 0;
    bool out_ = false;
    int excess_ = kUnbounded;
    std::vector<Seq> seqs_;
    std::vector<std::vector<SolverMove>> moves_;
    std::vector<SolverMove> path_;
    std::vector<SolverMove> line_;
    FailedTable& failed_;
};

int countAdds(const std::vector<SolverMove>& line) {
    return static_cast<int>(std::count_if(line.begin(), line.end(), [](const SolverMove& m) { return m.add; }));
}

}  // namespace

std::uint64_t SplitMix64(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int DailyNumber(std::uint64_t draw) {
    // The high 32 bits scaled to 0..89: 0..8 are 1..9, the rest the two-digit numbers in order.
    const auto i = static_cast<int>(((draw >> 32) * 90) >> 32);
    if (i < 9) return i + 1;
    return 10 * (1 + (i - 9) / 9) + 1 + (i - 9) % 9;
}

int DailyCells(int weekday) { return kCellsByWeekday.at(static_cast<std::size_t>(std::clamp(weekday, 1, 7) - 1)); }

std::uint64_t DailySeed(const CalendarDate& date) {
    return static_cast<std::uint64_t>(date.year) * 10000 + static_cast<std::uint64_t>(date.month) * 100 +
           static_cast<std::uint64_t>(date.day);
}

DailyCandidates::DailyCandidates(const CalendarDate& date) : state_(DailySeed(date)), cells_(DailyCells(Weekday(date))) {}

std::vector<std::uint8_t> DailyCandidates::next() {
    // The numbers' digits, the last number cut short; the next candidate starts with a new number.
    std::vector<std::uint8_t> digits;
    while (static_cast<int>(digits.size()) < cells_) {
        const int number = DailyNumber(SplitMix64(state_));
        if (number >= 10) digits.push_back(static_cast<std::uint8_t>(number / 10));
        if (static_cast<int>(digits.size()) < cells_) digits.push_back(static_cast<std::uint8_t>(number % 10));
    }
    return digits;
}

namespace {

DailyProof proveShortest(const std::vector<std::uint8_t>& digits, int cols, bool fDelete, std::uint64_t nodeBudget,
                         FailedTable& failed) {
    DailyProof proof;
    const Seq start(digits.begin(), digits.end());
    const auto [live, odd] = censusOf(digits);
    if (live == 0) {
        proof.proven = true;
        return proof;
    }
    ShortestSearch search(cols, fDelete, nodeBudget, failed);
    using Outcome = ShortestSearch::Outcome;
    // Pairs first, with Adds unbounded; then, at the fewest pairs, the fewest Adds from below.
    int pairs = pairsBound(live, odd);
    Outcome outcome;
    while ((outcome = search.run(start, pairs, kUnbounded)) == Outcome::Failed) {
        const int excess = search.excess();
        pairs += excess == kUnbounded ? 1 : std::max(1, excess);
    }
    proof.nodes = search.nodes();
    if (outcome != Outcome::Found) return proof;  // out of nodes, or no line at all
    std::vector<SolverMove> best = search.line();
    const int found = countAdds(best);
    for (int adds = odd > 0 ? 1 : 0; adds < found; ++adds) {
        outcome = search.run(start, pairs, adds);
        proof.nodes = search.nodes();
        if (outcome == Outcome::OutOfNodes) return proof;
        if (outcome == Outcome::Found) {
            best = search.line();
            break;
        }
    }
    proof.proven = true;
    proof.adds = countAdds(best);
    proof.pairs = static_cast<int>(best.size()) - proof.adds;
    proof.line = std::move(best);
    return proof;
}

}  // namespace

DailyProof ProveShortest(const std::vector<std::uint8_t>& digits, int cols, bool fDelete, std::uint64_t nodeBudget) {
    // A failed position costs at least one node; a large budget grows the table as it needs.
    FailedTable failed(static_cast<std::size_t>(std::min<std::uint64_t>(nodeBudget, kDailyNodeBudget)));
    return proveShortest(digits, cols, fDelete, nodeBudget, failed);
}

DailyPuzzle MakeDailyPuzzle(const CalendarDate& date) {
    DailyPuzzle puzzle;
    FailedTable failed(kDailyNodeBudget);
    puzzle.date = date;
    DailyCandidates candidates(date);
    for (int index = 0; index < kDailyMaxCandidates; ++index) {
        std::vector<std::uint8_t> digits = candidates.next();
        const DailyProof proof = proveShortest(digits, kDailyCols, kDailyDelete, kDailyNodeBudget, failed);
        puzzle.totalNodes += proof.nodes;
        if (!proof.proven) continue;
        // The line is checked against the solver's own replay of the rules before it is given out.
        SolverPosition position{digits, kDailyCols, kDailyDelete, maxklet, false};
        if (!PlayLine(position, proof.line) || liveOf(position.digits) != 0)
            throw std::logic_error("the daily line does not replay");
        puzzle.digits = std::move(digits);
        puzzle.best = proof.line;
        puzzle.bestPairs = proof.pairs;
        puzzle.bestAdds = proof.adds;
        puzzle.candidate = index;
        puzzle.nodes = proof.nodes;
        return puzzle;
    }
    throw std::runtime_error("no daily puzzle for " + IsoText(date));
}

}  // namespace pipkorn
