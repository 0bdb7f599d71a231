// UndoArray: a grid of texts, one column per game snapshot, kept compactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pipkorn {

// The counts only bound what is shown and saved; a text stays in its cell until that
// cell is written again, whatever happens to the counts in between.
class UndoStore {
public:
    int colCount() const { return cols_; }
    int rowCount() const { return rows_; }
    void setColCount(int cols) { cols_ = cols < 1 ? 1 : cols; }
    void setRowCount(int rows) { rows_ = rows < 1 ? 1 : rows; }

    // Empty where nothing was ever written. The view lives until the cell is written.
    std::string_view text(int col, int row) const;
    void setText(int col, int row, std::string_view text);
    // Forgets every text of one column (opening a saved game starts from a clean column).
    void clearColumn(int col);

private:
    // Board texts are one or two bytes and snapshot head lines a few digits, so nearly
    // every text fits inline; longer ones (stray lines of a loaded file) go to a pool.
    struct Cell {
        static constexpr std::uint8_t kPooled = 0xFF;
        static constexpr std::size_t kInline = 7;
        std::uint8_t len = 0;
        char bytes[kInline] = {};
    };
    static_assert(sizeof(Cell) == 8);

    std::uint32_t poolSlot(const Cell& cell) const;

    int cols_ = 1;
    int rows_ = 1;
    std::vector<std::vector<Cell>> columns_;
    std::vector<std::string> pool_;
};

}  // namespace pipkorn
