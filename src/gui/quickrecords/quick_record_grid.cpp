/*
 * Serves a text table to a Qt view without an item per cell: each request reads the table
 * directly, one row further down than asked, because table row 0 holds the headings. A new table
 * is swapped in between the two reset calls, so attached views drop indexes into the old one.
 */
#include "gui/quickrecords/quick_record_grid.h"

#include "gui/platform/qt_text.h"

#include <algorithm>

namespace tarvio::gui {

QuickRecordGrid::QuickRecordGrid(TextTable table, const QColor& fixedColour, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)), fixedColour_(fixedColour) {}

void QuickRecordGrid::SetTable(TextTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int QuickRecordGrid::rowCount(const QModelIndex& parent) const {
    // The heading row is not counted, and a table without rows gives 0 instead of -1. A valid
    // parent has no children, as the model is flat.
    return parent.isValid() ? 0 : std::max(table_.RowCount() - 1, 0);
}

int QuickRecordGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.ColumnCount();
}

QVariant QuickRecordGrid::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return ToQString(table_.Cell(index.column(), index.row() + 1));
    if (role == Qt::BackgroundRole && index.column() == 0)
        return fixedColour_;
    return {};
}

QVariant QuickRecordGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return ToQString(table_.Cell(section, 0));
    if (role == Qt::BackgroundRole)
        return fixedColour_;
    return {};
}

} // namespace tarvio::gui
