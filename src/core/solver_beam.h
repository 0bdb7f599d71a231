// The solver's beam search: a fast way to some clearing line on a position of any size.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "core/solver.h"
#include "core/sequence.h"

namespace pipkorn {

// Keeps the best `width` positions of each step, scored by live digits less pairWeight / 2 per pair
// available plus three per Add made; every pair and the Add are expanded, and positions met twice in
// one step are kept once. Ties are broken by the order of generation (seed 0) or by random draws.
// Weight 1 finds shorter lines; weight 2 keeps more pairs in hand and so survives more often on
// large positions, with longer lines.
// The buffers stay between runs, so a Solver pays for their pages once.
class BeamSearch {
public:
    struct Config {
        int width = 100;
        int pairWeight = 1;
        std::uint64_t seed = 0;
        // Pairs in the order of a backward pass (bottom first) and dead children kept, as the
        // plainest beam does; it survives on some positions where the usual order dies.
        bool plain = false;
        // At most this many children of one parent kept in a step (0: any number), so that one
        // strong position cannot fill the beam with its near copies.
        int perParent = 0;
        bool operator==(const Config&) const = default;
    };

    // A line clearing the position into `line`, or false when every position died out or
    // `stop` (polled often) said so. Each position scored adds one to `nodes`.
    bool run(const SolverPosition& pos, const Config& config, const std::function<bool()>& stop, std::uint64_t& nodes,
             std::vector<SolverMove>& line);
    // A run that `stop` cut is kept from the start of the step it was in: resume() goes on with it
    // on the same position (as run() would, from there).
    bool paused() const { return paused_; }
    void forget() { paused_ = false; }
    const Config& config() const { return config_; }
    bool resume(const SolverPosition& pos, const std::function<bool()>& stop, std::uint64_t& nodes,
                std::vector<SolverMove>& line);

    // The widest beam that keeps the buffers within `bytes` on sequences of up to `cells` cells.
    static int widthFor(int cells, std::size_t bytes);

    std::size_t memoryBytes() const;
    void release();

private:
    struct Candidate {
        std::uint64_t key;  // score, then the random draw: lower is better
        int parent;
        SolverMove move;
    };
    struct Step {
        int parent;
        SolverMove move;
    };

    // The live neighbours of every cell of `s` and the count of pairs; fills `pairs` when given.
    int neighbours(const sequence::Seq& s, int cols, std::vector<SolverMove>* pairs);

    std::vector<sequence::Seq> current_, next_;
    std::vector<int> currentAdds_, nextAdds_;
    std::vector<std::vector<Step>> trace_;
    std::vector<Candidate> candidates_;
    std::vector<std::uint64_t> seen_;
    std::vector<int> prevRead_, nextRead_, prevCol_, nextCol_, degree_;
    std::vector<SolverMove> pairs_;
    std::vector<int> children_;
    sequence::Seq scratch_;
    // The run's state between steps: what resume() goes on from.
    Config config_;
    bool paused_ = false;
    std::size_t step_ = 0;
    int count_ = 0;
    std::mt19937_64 rng_, rngAtStep_;

    bool steps(const SolverPosition& pos, const std::function<bool()>& stop, std::uint64_t& nodes,
               std::vector<SolverMove>& line);
};

}  // namespace pipkorn
