#pragma once

#include "core/output/table_order.h"
#include "core/output/text_table.h"

#include <QTableView>
#include <optional>

class QAction;

namespace tarvio::gui {

class TextTableModel;

// The table of a records window. A click on a column heading sorts the rows by that column, a
// second click on it reverses them; only what is shown changes, the table keeps the order of
// the file. Ctrl+C copies the selected cells with their headings as a spreadsheet pastes them
// into cells, Ctrl+A selects every cell; both are on the popup menu too. The columns fit their
// contents each time a table is shown.
class TextTableView : public QTableView {
    Q_OBJECT

public:
    explicit TextTableView(TextTable table, QWidget* parent = nullptr);

    TextTableModel& Model() const { return *model_; }
    // The table in the order of the file, heading row included: what the exports write.
    const TextTable& Table() const;
    // A table in place of the one before, in the order of the file, its columns fitted.
    void ShowTable(TextTable table);

    // As a click on the column's heading.
    void SortByColumn(int column);
    // The column the rows are sorted by and how; nothing while they stand in the file's order.
    std::optional<int> SortColumn() const { return sortColumn_; }
    SortDirection Direction() const { return direction_; }

    // Ctrl+C: the selected cells on the clipboard, as tab-separated text and as an HTML table.
    void CopySelection();

    // The popup menu's texts in the current language.
    void SetCommandTexts();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ForgetSort();

    TextTableModel* model_;
    QAction* copy_ = nullptr;
    QAction* selectAll_ = nullptr;
    std::optional<int> sortColumn_;
    SortDirection direction_ = SortDirection::Ascending;
};

} // namespace tarvio::gui
