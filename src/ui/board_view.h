// The board Grid1: a table model over the game's cell texts and a view that paints their tiles.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace pipkorn::ui {

// The tile that shows a cell text: "1".."9" their digit, a digit with "h" 20 + digit, "0" the
// dash (30), "+" green (31), "a"/"b" 10 + the digit of ffirst/fsecond. -1 for a text with no
// picture (empty, unknown, or a selection whose saved digit is missing).
int tileForCell(std::string_view text, std::string_view ffirst, std::string_view fsecond);

// Mirrors the board's cell texts. The model changes only in sync(), which compares the board's
// revision, its size and the saved selection digits with what was shown last, and signals just
// the cells that differ.
class BoardModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role { TileRole = Qt::UserRole + 1 };

    explicit BoardModel(const Game& game, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Qt::DisplayRole: the cell text; TileRole: its tile number (tileForCell);
    // Qt::AccessibleTextRole: the cell as a screen reader reads it (cellAccessibleText).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Brings the model up to date with the game. A changed column count resets the model; rows
    // added or taken away at the end are inserted or removed; changed cells signal dataChanged.
    void sync();
    // Every cell's spoken text is made again in the language now shown (the cells themselves
    // are unchanged).
    void retell();

    const Game& game() const { return game_; }

private:
    const std::string& shown(int col, int row) const { return texts_[std::size_t(row) * cols_ + col]; }
    void copyBoard();

    const Game& game_;
    int cols_ = 0;
    int rows_ = 0;
    std::vector<std::string> texts_;  // row-major copy of what the view shows
    std::uint64_t revision_ = 0;
    const Board* source_ = nullptr;  // the board last shown: the game's own or a replay's frame
    char first_ = '\0';   // first character of ffirst as last shown
    char second_ = '\0';  // and of fsecond
};

// Paints a cell's tile (its top-left part, as large as the cell) and the dotted focus frame.
class BoardDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// 22 x 22 cells without grid lines or headers on the board's green; scroll bars as needed.
// A left or right press reports its cell (scroll position included), -1, -1 outside any cell;
// a left press on a cell makes it current first. Space and Enter report the current cell.
// To assistive technology it is a table whose focused cell is the current one; a cell whose
// text changed is reported renamed.
class BoardView : public QTableView {
    Q_OBJECT

public:
    static constexpr int kCellSize = 22;

    explicit BoardView(QWidget* parent = nullptr);

    // Model must be a BoardModel for sync(); other models are shown as they are.
    void setModel(QAbstractItemModel* model) override;
    BoardModel* boardModel() const { return boardModel_; }
    // Brings the model up to date (when it is a BoardModel). One cell stays current: the one
    // that was, or the nearest that still exists when the board lost it (a new column count
    // resets the model and with it the current cell).
    void sync();
    // Takes the current skin's board colour; the tiles follow it by themselves.
    void applySkin();
    // A new game starts at the top-left cell, scrolled to the top.
    void makeTopLeftCurrent();
    // Column and row under a point of the viewport; (-1, -1) outside every cell.
    QPoint cellAt(const QPoint& viewportPos) const;
    // Typing moves nothing: only clicks and the cursor keys choose the current cell.
    void keyboardSearch(const QString&) override {}

signals:
    void cellPressed(pipkorn::MouseButton button, int col, int row);
    // Esc on the board: the game stops what runs, or drops the selection.
    void escapePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Keyboard play: Space or Enter press the current cell as the left button does, Esc goes
    // to the game on its own (escapePressed); the cursor keys move the current cell and the
    // view follows it (clicks never scroll).
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    BoardModel* boardModel_ = nullptr;
};

}  // namespace pipkorn::ui
