// The solver's table of positions already shown to fail within some budget of pairs and Adds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace pipkorn {

// Keyed by the sequence's hash alone, two entries a bucket, bounded: a full table replaces old
// entries, so a position may be searched again, never judged wrongly but by a clash of hashes.
class SolverTable {
public:
    // A budget no search runs out of: the entry marks a position that fails whatever the budget.
    static constexpr std::uint16_t kUnbounded = 0xFFFF;

    struct Entry {
        std::uint64_t key = 0;
        std::uint16_t pairs = 0;  // the position fails with this many pairs and Adds left, or fewer
        std::uint16_t adds = 0;
        std::uint32_t used = 0;  // 0: empty slot
    };

    // The table starts small and doubles as it fills, up to 2^maxBits entries; a position that
    // needs few entries never pays for the pages of a large table.
    explicit SolverTable(int maxBits) : maxSize_(std::size_t{1} << maxBits) {
        allocate(std::min<std::size_t>(maxSize_, 1 << 16));
    }
    ~SolverTable() { std::free(table_); }
    SolverTable(const SolverTable&) = delete;
    SolverTable& operator=(const SolverTable&) = delete;

    const Entry* probe(std::uint64_t key) const {
        const Entry* bucket = &table_[key & mask_];
        if (bucket[0].used == generation_ && bucket[0].key == key) return &bucket[0];
        if (bucket[1].used == generation_ && bucket[1].key == key) return &bucket[1];
        return nullptr;
    }

    void store(std::uint64_t key, std::uint16_t pairs, std::uint16_t adds) {
        // Two slots a bucket: the first keeps the larger budget, the second takes the newest.
        Entry* bucket = &table_[key & mask_];
        Entry fresh{key, pairs, adds, generation_};
        for (int i = 0; i < 2; ++i) {
            if (bucket[i].used == generation_ && bucket[i].key == key) {
                // Keep the stronger of two facts; of two that do not compare, the newer.
                if (bucket[i].pairs < pairs || bucket[i].adds < adds) bucket[i] = fresh;
                return;
            }
        }
        if (bucket[0].used != generation_) {
            ++filled_;
            bucket[0] = fresh;
        } else if (bucket[0].pairs <= pairs) {
            if (bucket[1].used != generation_) ++filled_;
            bucket[1] = bucket[0];
            bucket[0] = fresh;
        } else {
            if (bucket[1].used != generation_) ++filled_;
            bucket[1] = fresh;
        }
        if (filled_ > size_ / 4 * 3 && size_ < maxSize_) allocate(size_ * 2);
    }

    // Forgets every entry: those of earlier generations read as empty.
    void forget() {
        if (++generation_ == 0) {
            std::memset(static_cast<void*>(table_), 0, size_ * sizeof(Entry));
            generation_ = 1;
        }
        filled_ = 0;
    }

    std::size_t memoryBytes() const { return size_ * sizeof(Entry); }

private:
    void allocate(std::size_t size) {
        // calloc: zeroed pages come from the system untouched.
        auto* fresh = static_cast<Entry*>(std::calloc(size, sizeof(Entry)));
        if (!fresh) throw std::bad_alloc();
        Entry* old = table_;
        const std::size_t oldSize = size_;
        table_ = fresh;
        size_ = size;
        mask_ = size - 2;
        filled_ = 0;
        for (std::size_t i = 0; i < oldSize; ++i)
            if (old[i].used == generation_ && old[i].used != 0) store(old[i].key, old[i].pairs, old[i].adds);
        std::free(old);
    }

    std::size_t maxSize_;
    std::size_t size_ = 0;
    Entry* table_ = nullptr;
    std::size_t mask_ = 0;
    std::size_t filled_ = 0;  // slots holding an entry of this generation
    std::uint32_t generation_ = 0;
};

}  // namespace pipkorn
