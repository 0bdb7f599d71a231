// Board storage and resizing.
#include "core/board.h"

#include <algorithm>

namespace pipkorn {

namespace {
const std::string kEmpty;
}

void Board::setColCount(int cols) {
    cols = std::max(cols, 1);
    if (cols == cols_) return;
    std::vector<std::string> resized(static_cast<size_t>(cols) * rows_);
    const int keep = std::min(cols, cols_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < keep; ++c)
            resized[static_cast<size_t>(r) * cols + c] = std::move(cells_[static_cast<size_t>(r) * cols_ + c]);
    cells_ = std::move(resized);
    cols_ = cols;
    ++revision_;
}

void Board::setRowCount(int rows) {
    rows = std::max(rows, 1);
    if (rows == rows_) return;
    cells_.resize(static_cast<size_t>(rows) * cols_);
    rows_ = rows;
    ++revision_;
}

const std::string& Board::text(int col, int row) const {
    if (!inside(col, row)) return kEmpty;
    return cells_[static_cast<size_t>(row) * cols_ + col];
}

void Board::setText(int col, int row, std::string_view text) {
    if (!inside(col, row)) return;
    cells_[static_cast<size_t>(row) * cols_ + col].assign(text);
    ++revision_;
}

void Board::appendText(int col, int row, std::string_view suffix) {
    if (!inside(col, row)) return;
    cells_[static_cast<size_t>(row) * cols_ + col].append(suffix);
    ++revision_;
}

}  // namespace pipkorn
