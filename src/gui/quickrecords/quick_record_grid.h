#pragma once

#include "core/output/text_table.h"

#include <QAbstractTableModel>
#include <QColor>

namespace tarvio::gui {

// The table of the quick records window as a model of its grid: row 0 of the table is the
// heading, the later rows are the grid's rows, and the first column is drawn in the colour of
// the fixed cells. Thousands of rows cost one table of texts, not an item per cell.
class QuickRecordGrid : public QAbstractTableModel {
    Q_OBJECT

public:
    QuickRecordGrid(TextTable table, const QColor& fixedColour, QObject* parent = nullptr);

    // The grid as it stands, heading row included: what the exports write.
    const TextTable& Table() const { return table_; }
    void SetTable(TextTable table);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    TextTable table_;
    QColor fixedColour_;
};

} // namespace tarvio::gui
