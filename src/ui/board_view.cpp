// The board Grid1: a table model over the game's cell texts and a view that paints their tiles.
#include "ui/board_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "core/rules.h"
#include "ui/access.h"
#include "ui/pictures.h"
#include "ui/theme.h"

namespace pipkorn::ui {

namespace {

// Above this many changed cells one range update is cheaper than a signal per cell.
constexpr int kSingleCellUpdates = 64;

}  // namespace

int tileForCell(std::string_view text, std::string_view ffirst, std::string_view fsecond) {
    const CellFace face = FaceOf(text, ffirst, fsecond);
    switch (face.kind) {
    case CellKind::Live:
    case CellKind::Crossed: {
        // The hint mark counts only for a plain digit cell; an unmarked "0" is the dash.
        const int tile = (face.hinted ? kTileHinted : 0) + face.digit;
        return tile == 0 ? kTileCrossed : tile;
    }
    case CellKind::Selected: return face.digit < 0 ? -1 : kTileSelected + face.digit;
    case CellKind::Past: return kTileBeyond;
    case CellKind::Other: break;
    }
    return -1;
}

// ---- BoardModel ----

BoardModel::BoardModel(const Game& game, QObject* parent) : QAbstractTableModel(parent), game_(game) {
    copyBoard();
}

int BoardModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int BoardModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant BoardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= cols_) return {};
    const std::string& text = shown(index.column(), index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(text);
    case TileRole: {
        const char f[2] = {first_, '\0'}, s[2] = {second_, '\0'};
        return tileForCell(text, f, s);
    }
    case Qt::AccessibleTextRole: {
        const char f[2] = {first_, '\0'}, s[2] = {second_, '\0'};
        return cellAccessibleText(index.column(), index.row(), text, f, s);
    }
    default:
        return {};
    }
}

void BoardModel::copyBoard() {
    const Board& board = game_.shownBoard();
    source_ = &board;
    cols_ = board.colCount();
    rows_ = board.rowCount();
    texts_.resize(std::size_t(cols_) * rows_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) texts_[std::size_t(r) * cols_ + c] = board.text(c, r);
    revision_ = board.revision();
    first_ = firstChar(game_.state().ffirst);
    second_ = firstChar(game_.state().fsecond);
}

void BoardModel::sync() {
    // A replay shows its own board: a switch between the two compares every cell.
    const Board& board = game_.shownBoard();
    const char first = firstChar(game_.state().ffirst);
    const char second = firstChar(game_.state().fsecond);

    if (board.colCount() != cols_) {
        beginResetModel();
        copyBoard();
        endResetModel();
        return;
    }
    if (&board == source_ && board.revision() == revision_ && board.rowCount() == rows_ && first == first_ &&
        second == second_)
        return;
    source_ = &board;

    // Rows come and go at the end; what moved up shows as changed texts below.
    const int newRows = board.rowCount();
    if (newRows < rows_) {
        beginRemoveRows(QModelIndex(), newRows, rows_ - 1);
        rows_ = newRows;
        texts_.resize(std::size_t(cols_) * rows_);
        endRemoveRows();
    }
    const int keptRows = rows_;
    if (newRows > rows_) {
        beginInsertRows(QModelIndex(), rows_, newRows - 1);
        rows_ = newRows;
        texts_.resize(std::size_t(cols_) * rows_);
        for (int r = keptRows; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c) texts_[std::size_t(r) * cols_ + c] = board.text(c, r);
        endInsertRows();
    }

    const bool firstMoved = first != first_, secondMoved = second != second_;
    first_ = first;
    second_ = second;
    revision_ = board.revision();

    std::vector<QPoint> changed;
    QRect bounds;
    for (int r = 0; r < keptRows; ++r) {
        for (int c = 0; c < cols_; ++c) {
            std::string& mine = texts_[std::size_t(r) * cols_ + c];
            const std::string& now = board.text(c, r);
            const char head = firstChar(now);
            const bool repaint = mine != now || (firstMoved && head == CELL1st[0]) || (secondMoved && head == CELL2nd[0]);
            if (!repaint) continue;
            mine = now;
            changed.emplace_back(c, r);
            bounds |= QRect(c, r, 1, 1);
        }
    }
    if (changed.empty()) return;
    if (int(changed.size()) <= kSingleCellUpdates) {
        for (const QPoint& cell : changed) {
            const QModelIndex i = index(cell.y(), cell.x());
            emit dataChanged(i, i, {Qt::DisplayRole, TileRole, Qt::AccessibleTextRole});
        }
    } else {
        emit dataChanged(index(bounds.top(), bounds.left()), index(bounds.bottom(), bounds.right()),
                         {Qt::DisplayRole, TileRole, Qt::AccessibleTextRole});
    }
}

void BoardModel::retell() {
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::AccessibleTextRole});
}

// ---- BoardDelegate ----

void BoardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect r = option.rect;
    const QVariant tile = index.data(BoardModel::TileRole);
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QImage picture = boardTile(tile.isValid() ? tile.toInt() : -1, scale);
    const QTransform device = painter->deviceTransform();
    if (picture.isNull()) {
        painter->fillRect(r, QColor::fromRgb(theme::skin().board));
    } else if (scale > 1.0 + 1e-6 && device.type() <= QTransform::TxScale) {
        // At a scale the picture is drawn pixel for pixel, from the device pixel where the cell
        // begins to the one where the next begins: every cell shows the same pixels, and
        // neighbours meet without a gap or an overlap whatever fraction the scale leaves.
        const QPoint from = device.map(QPointF(r.topLeft())).toPoint();
        const QPoint to = device.map(QPointF(r.left() + r.width(), r.top() + r.height())).toPoint();
        painter->save();
        painter->setWorldTransform(device.inverted() * painter->worldTransform());
        painter->drawImage(from, picture,
                           QRect(0, 0, std::min(to.x() - from.x(), int(picture.width())),
                                 std::min(to.y() - from.y(), int(picture.height()))));
        painter->restore();
    } else {
        // A cell shows only the picture's top-left part: its top and left frame lines and field.
        painter->drawImage(r.topLeft(), picture,
                           QRect(0, 0, std::min(r.width(), kTileSize), std::min(r.height(), kTileSize)));
    }
    if ((option.state & QStyle::State_HasFocus) && !theme::skin().focusInverted) {
        // A frame in the skin's focus colour, a pixel thicker than the tile's own, so that it
        // covers the frame and stops short of the digit.
        // Filled strips inside the cell: a pen's stroke would spill into the next cell at a scale.
        const int w = theme::skin().tileFrameWidth + 1;
        const QColor focus = theme::skin().focus;
        painter->fillRect(QRect(r.left(), r.top(), r.width(), w), focus);
        painter->fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), focus);
        painter->fillRect(QRect(r.left(), r.top(), w, r.height()), focus);
        painter->fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), focus);
    } else if (option.state & QStyle::State_HasFocus) {
        // Classic dotted focus frame: every other pixel of the cell's edge inverted.
        painter->save();
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter->setPen(Qt::white);
        for (int x = r.left(); x <= r.right(); ++x) {
            if ((x - r.left()) % 2 == 0) painter->drawPoint(x, r.top());
            if ((x - r.left() + r.height() - 1) % 2 == 0) painter->drawPoint(x, r.bottom());
        }
        for (int y = r.top() + 1; y < r.bottom(); ++y) {
            if ((y - r.top()) % 2 == 0) painter->drawPoint(r.left(), y);
            if ((y - r.top() + r.width() - 1) % 2 == 0) painter->drawPoint(r.right(), y);
        }
        painter->restore();
    }
}

QSize BoardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(BoardView::kCellSize, BoardView::kCellSize);
}

// ---- BoardView ----

BoardView::BoardView(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new BoardDelegate(this));
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(1);
        header->setDefaultSectionSize(kCellSize);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    applySkin();
}

void BoardView::applySkin() {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor::fromRgb(theme::skin().board));
    pal.setColor(QPalette::Window, QColor::fromRgb(theme::skin().board));
    setPalette(pal);
    viewport()->update();
}

void BoardView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    boardModel_ = qobject_cast<BoardModel*>(model);
    if (model) {
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    cellsRenamed(this, topLeft.row(), topLeft.column(), bottomRight.row(), bottomRight.column());
                });
    }
}

void BoardView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && boardModel_) boardModel_->retell();
}

void BoardView::sync() {
    if (!boardModel_) return;
    const QModelIndex before = currentIndex();
    const int row = before.isValid() ? before.row() : 0;
    const int col = before.isValid() ? before.column() : 0;
    boardModel_->sync();
    const int rows = model()->rowCount();
    const int cols = model()->columnCount();
    if (currentIndex().isValid() || rows == 0 || cols == 0) return;
    setCurrentIndex(model()->index(std::min(row, rows - 1), std::min(col, cols - 1)));
}

void BoardView::makeTopLeftCurrent() {
    sync();
    if (!model() || model()->rowCount() == 0 || model()->columnCount() == 0) return;
    setCurrentIndex(model()->index(0, 0));
    scrollToTop();
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

QPoint BoardView::cellAt(const QPoint& viewportPos) const {
    const QModelIndex index = indexAt(viewportPos);
    return index.isValid() ? QPoint(index.column(), index.row()) : QPoint(-1, -1);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    MouseButton button;
    switch (event->button()) {
    case Qt::LeftButton: button = MouseButton::Left; break;
    case Qt::RightButton: button = MouseButton::Right; break;
    case Qt::MiddleButton: button = MouseButton::Middle; break;
    default: event->ignore(); return;
    }
    const QPoint cell = cellAt(event->position().toPoint());
    if (button == MouseButton::Left && cell.x() >= 0) setCurrentIndex(model()->index(cell.y(), cell.x()));
    event->accept();
    emit cellPressed(button, cell.x(), cell.y());
}

// Widgets get the second press of a double click only as a double click; it is a press all the
// same (the item view would otherwise start editing or select).
void BoardView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Dragging neither selects nor scrolls the board.
void BoardView::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void BoardView::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// ---- keyboard play ----

void BoardView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    const int col = current.isValid() ? current.column() : -1;
    const int row = current.isValid() ? current.row() : -1;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // A held key would select and let go of the cell over and over.
        if (!event->isAutoRepeat()) emit cellPressed(MouseButton::Left, col, row);
        return;
    case Qt::Key_Escape:
        event->accept();
        emit escapePressed();
        return;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
    // The cursor keys move the current cell; the view follows it.
    if (currentIndex().isValid() && currentIndex() != current) scrollTo(currentIndex());
}

}  // namespace pipkorn::ui
