// Shared bits of the soak programs: the list of games, resident memory, the growth check.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/settings.h"

namespace pipkorn::soak {

// Resident memory of this process now, in KiB.
inline long rssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

struct GameSetup {
    Settings settings;
    std::uint32_t seed;  // of a random lay-out
};

// Random settings over their whole ranges.
inline std::vector<GameSetup> randomSetups(int count, unsigned seed, bool flash) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<GameSetup> setups;
    for (int i = 0; i < count; ++i)
        setups.push_back({{static_cast<std::uint16_t>(pick(kMinCols, kMaxCols)),
                           static_cast<std::uint16_t>(pick(kMinKlet, kMaxKlet)), pick(0, 1), pick(0, 1), pick(0, 1),
                           flash ? pick(0, 1) : 0},
                          static_cast<std::uint32_t>(rng())});
    return setups;
}

// The games are played twice over. The first round reaches the largest footprint the games
// need (the undo store keeps the texts of the longest game met, by design); replaying the
// same games must then not take more: memory that still grows is a leak.
struct MemoryCheck {
    long afterFirst = 0;
    long peakSecond = 0;
    long growthKiB() const { return peakSecond - afterFirst; }
    void print(const char* what) const {
        std::printf("%s resident memory: %ld KiB after the first round, at most %ld KiB in the replay\n", what,
                    afterFirst, peakSecond);
        std::printf("%s growth in the replay: %ld KiB\n", what, growthKiB());
    }
};

}  // namespace pipkorn::soak
