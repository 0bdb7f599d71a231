// UndoArrayModel: the undo store shown as the UndoArray table of the main window.
#pragma once

#include <QAbstractTableModel>

#include "core/undo_store.h"

namespace pipkorn::ui {

class UndoArrayModel : public QAbstractTableModel {
public:
    explicit UndoArrayModel(const pipkorn::UndoStore& store, QObject* parent)
        : QAbstractTableModel(parent), store_(store), cols_(store.colCount()), rows_(store.rowCount()) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
    QVariant data(const QModelIndex& index, int role) const override;
    // After the store changed: a reset when its size changed, else every cell repainted.
    void sync();

private:
    const pipkorn::UndoStore& store_;
    int cols_;
    int rows_;
};

}  // namespace pipkorn::ui
