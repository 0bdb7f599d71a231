// UndoArrayModel: the cells of the undo store, read on demand.
#include "ui/undo_array_model.h"

namespace pipkorn::ui {

QVariant UndoArrayModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // The store takes the column first, then the row, the reverse of Qt's order.
    const std::string_view t = store_.text(index.column(), index.row());
    return QString::fromUtf8(t.data(), static_cast<int>(t.size()));
}

void UndoArrayModel::sync() {
    if (cols_ != store_.colCount() || rows_ != store_.rowCount()) {
        beginResetModel();
        // The cached counts change only inside the reset, so rowCount() and columnCount() still
        // report the old size until views have been warned.
        cols_ = store_.colCount();
        rows_ = store_.rowCount();
        endResetModel();
    } else {
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole});
    }
}

}  // namespace pipkorn::ui
