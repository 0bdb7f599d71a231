// Compact storage of the undo grid.
#include "core/undo_store.h"

#include <cstring>

namespace pipkorn {

std::uint32_t UndoStore::poolSlot(const Cell& cell) const {
    std::uint32_t slot;
    std::memcpy(&slot, cell.bytes, sizeof slot);
    return slot;
}

std::string_view UndoStore::text(int col, int row) const {
    if (col < 0 || row < 0 || static_cast<size_t>(col) >= columns_.size()) return {};
    const auto& column = columns_[col];
    if (static_cast<size_t>(row) >= column.size()) return {};
    const Cell& cell = column[row];
    if (cell.len == Cell::kPooled) return pool_[poolSlot(cell)];
    return {cell.bytes, cell.len};
}

void UndoStore::setText(int col, int row, std::string_view text) {
    if (col < 0 || row < 0) return;
    if (static_cast<size_t>(col) >= columns_.size()) columns_.resize(col + 1);
    auto& column = columns_[col];
    if (static_cast<size_t>(row) >= column.size()) column.resize(row + 1);
    Cell& cell = column[row];
    if (text.size() <= Cell::kInline) {
        // A pooled text overwritten by a short one stays in the pool: long texts come
        // only from stray lines of a loaded file, so this never adds up.
        cell.len = static_cast<std::uint8_t>(text.size());
        std::memcpy(cell.bytes, text.data(), text.size());
        return;
    }
    if (cell.len == Cell::kPooled) {
        pool_[poolSlot(cell)].assign(text);
        return;
    }
    const auto slot = static_cast<std::uint32_t>(pool_.size());
    pool_.emplace_back(text);
    cell.len = Cell::kPooled;
    std::memcpy(cell.bytes, &slot, sizeof slot);
}

void UndoStore::clearColumn(int col) {
    if (col < 0 || static_cast<size_t>(col) >= columns_.size()) return;
    columns_[col].clear();
}

}  // namespace pipkorn
