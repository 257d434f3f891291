#pragma once

#include "core/output/table_order.h"
#include "core/output/text_table.h"

#include <QAbstractTableModel>
#include <QColor>
#include <optional>
#include <vector>

namespace tarvio::gui {

// A table of texts as the model of a view: row 0 of the table is the heading, the later rows
// are the view's rows in the order shown, the file's until it is sorted; the first column may
// be drawn in the colour of fixed cells. Thousands of rows cost one table of texts, not an item
// per cell.
class TextTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TextTableModel(TextTable table, QObject* parent = nullptr);

    // The first column and the headings in this colour, as a grid's fixed cells.
    void SetFixedColour(const QColor& colour) { fixedColour_ = colour; }

    // The table in the order of the file, heading row included: what the exports write.
    const TextTable& Table() const { return table_; }
    // A table in place of the one before, shown in the order of the file.
    void SetTable(TextTable table);

    // The table's rows (1 for the first below the heading) in the order shown.
    const std::vector<int>& ShownRows() const { return shown_; }
    // The rows shown in the order of the column; the selection follows its rows.
    void Sort(int column, SortDirection direction);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    TextTable table_;
    std::vector<int> shown_;
    std::optional<QColor> fixedColour_;
};

} // namespace tarvio::gui
