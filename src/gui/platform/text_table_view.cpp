/*
 * Shows a table read-only, sorts it by clicks on the headings and copies selected cells to the
 * clipboard. The view keeps the sort column and direction, while its model keeps the order of the
 * rows. A new table resets the model, whose signal makes the view forget the sort, so that heading
 * and rows agree again. Copying goes back through the model's order to find the table's cells.
 */
#include "gui/platform/text_table_view.h"

#include "core/lang/translate.h"
#include "core/output/table_copy.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/text_table_model.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

namespace tarvio::gui {

// The model has the view as its parent and is deleted with it.
TextTableView::TextTableView(TextTable table, QWidget* parent)
    : QTableView(parent), model_(new TextTableModel(std::move(table), this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows of one height, as close as a classic grid's: the view never measures thousands of them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* heading = horizontalHeader();
    heading->setSectionsClickable(true);
    // Shown throughout, on no column until a sort, so that fitted columns keep room for it.
    heading->setSortIndicatorShown(true);
    heading->setSortIndicator(-1, Qt::AscendingOrder);
    // Sorting is driven by this click signal, with the view's built-in sorting left off.
    connect(heading, &QHeaderView::sectionClicked, this, &TextTableView::SortByColumn);
    connect(model_, &QAbstractItemModel::modelReset, this, &TextTableView::ForgetSort);

    copy_ = NamedAction(this, "actCopyCells");
    copy_->setShortcut(QKeySequence::Copy);
    selectAll_ = NamedAction(this, "actSelectAllCells");
    selectAll_->setShortcut(QKeySequence::SelectAll);
    for (QAction* action : {copy_, selectAll_}) {
        // The shortcuts act only while the table itself has the focus, so several tables in one
        // window do not compete for the same keys.
        action->setShortcutContext(Qt::WidgetShortcut);
        addAction(action);
    }
    connect(copy_, &QAction::triggered, this, &TextTableView::CopySelection);
    connect(selectAll_, &QAction::triggered, this, &QAbstractItemView::selectAll);
    // Qt builds the context menu from the actions added above.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    SetCommandTexts();
}

const TextTable& TextTableView::Table() const {
    return model_->Table();
}

void TextTableView::ShowTable(TextTable table) {
    // Painting is held back until the columns fit, so the new table does not appear with the old
    // widths.
    setUpdatesEnabled(false);
    model_->SetTable(std::move(table));
    resizeColumnsToContents();
    setUpdatesEnabled(true);
}

void TextTableView::SortByColumn(int column) {
    // The first click on column 2 sorts ascending, the second descending, the third ascending
    // again; a click on column 3 then starts ascending.
    direction_ = sortColumn_ == column && direction_ == SortDirection::Ascending
                     ? SortDirection::Descending
                     : SortDirection::Ascending;
    sortColumn_ = column;
    model_->Sort(column, direction_);
    horizontalHeader()->setSortIndicator(
        column, direction_ == SortDirection::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TextTableView::ForgetSort() {
    // With no column remembered, the next click sorts ascending, even on the column sorted last.
    sortColumn_.reset();
    direction_ = SortDirection::Ascending;
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void TextTableView::CopySelection() {
    std::vector<ShownCell> selected;
    // These are rows as shown; the model's order passed below relates them to rows of the table.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        selected.push_back({index.row(), index.column()});
    const auto cells = CopiedCells(Table(), model_->ShownRows(), selected);
    // With nothing to copy, the clipboard keeps what it had.
    if (cells.empty())
        return;
    auto* copied = new QMimeData;
    // Two forms of the same cells, so the program pasted into can take plain text or a table.
    copied->setText(ToQString(TabSeparatedText(cells)));
    copied->setHtml(ToQString(HtmlTableText(cells)));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(copied);
}

void TextTableView::SetCommandTexts() {
    copy_->setText(ToQString(Translate(u"Copy")));
    selectAll_->setText(ToQString(Translate(u"Select all")));
}

void TextTableView::keyPressEvent(QKeyEvent* event) {
    // The view's own Copy takes the current cell alone.
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        // Accepted, so that the key does not go on to the parent widget.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace tarvio::gui
