/*
 * Serves a table of texts to a view through a list of row numbers, leaving the table itself
 * unsorted. Cells are looked up by way of that list, and sorting replaces the list while moving
 * Qt's persistent indexes along. The table and the list must change together, since the list's
 * entries are rows of that table.
 */
#include "gui/platform/text_table_model.h"

#include "gui/platform/qt_text.h"

namespace tarvio::gui {

// The order is built from the member, as the parameter has been moved from; this relies on table_
// being declared before shown_.
TextTableModel::TextTableModel(TextTable table, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)), shown_(FileOrder(table_)) {}

void TextTableModel::SetTable(TextTable table) {
    beginResetModel();
    table_ = std::move(table);
    shown_ = FileOrder(table_);
    endResetModel();
}

void TextTableModel::Sort(int column, SortDirection direction) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> sorted = SortedRows(table_, column, direction);
    // Where each table row is shown now.
    std::vector<int> positionOf(static_cast<size_t>(table_.RowCount()), 0);
    // Inverts the sorted list: {2, 3, 1} puts table row 2 at position 0, row 3 at 1 and row 1 at
    // 2. Entry 0, the heading's, stays unused.
    for (size_t position = 0; position < sorted.size(); ++position)
        positionOf[static_cast<size_t>(sorted[position])] = static_cast<int>(position);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        // Still the old order, which is why shown_ is replaced only after this loop. With the rows
        // above, an index at view row 0 that showed table row 1 moves to view row 2.
        const int row = shown_[static_cast<size_t>(index.row())];
        after << createIndex(positionOf[static_cast<size_t>(row)], index.column());
    }
    shown_ = std::move(sorted);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int TextTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.ColumnCount();
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(shown_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return ToQString(table_.Cell(index.column(), shown_[static_cast<size_t>(index.row())]));
    if (role == Qt::BackgroundRole && index.column() == 0 && fixedColour_)
        return *fixedColour_;
    return {};
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The heading is row 0 of the table, outside the shown order, so sorting leaves it in place.
    if (role == Qt::DisplayRole)
        return ToQString(table_.Cell(section, 0));
    if (role == Qt::BackgroundRole && fixedColour_)
        return *fixedColour_;
    return {};
}

} // namespace tarvio::gui
