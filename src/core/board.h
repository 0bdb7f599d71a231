// The board: a grid of short cell texts that are the game's data (their grammar is in rules.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules.h"

namespace pipkorn {

class Board {
public:
    Board() : cells_(1) {}

    int colCount() const { return cols_; }
    int rowCount() const { return rows_; }
    // Counts below 1 are taken as 1; cells inside both the old and new size keep their texts.
    void setColCount(int cols);
    void setRowCount(int rows);

    // A cell outside the board or never written reads as an empty text.
    const std::string& text(int col, int row) const;
    void setText(int col, int row, std::string_view text);
    void appendText(int col, int row, std::string_view suffix);

    // Grows on every change so a view knows when to redraw.
    std::uint64_t revision() const { return revision_; }

private:
    bool inside(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }

    int cols_ = 1;
    int rows_ = 1;
    std::vector<std::string> cells_;  // row-major, cols_ per row
    std::uint64_t revision_ = 0;
};

}  // namespace pipkorn
