/*
 * Shows a flat list of lines with levels as a tree and maps the highlighted node back to a branch.
 * ShowLines keeps the lines and stores each line's index in its node; ChosenBranch uses that index
 * to look the branch up, so the nodes and lines_ must be replaced together. The event handlers
 * report moves made with the keys and keep the column at least as wide as the view.
 */
#include "gui/main/project_tree_view.h"

#include "gui/platform/qt_text.h"

#include <QEvent>
#include <QHeaderView>
#include <utility>

namespace tarvio::gui {

ProjectTreeView::ProjectTreeView(QWidget* parent) : QTreeWidget(parent) {
    setObjectName("treeviewProject");
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Long branch names are shown whole: the column grows with its texts and the tree scrolls.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Stretching the last section would tie this single column to the view's width, and long names
    // could not be scrolled to.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void ProjectTreeView::ShowLines(std::vector<TreeLine> lines, int32_t selected) {
    lines_ = std::move(lines);
    clear();
    std::vector<QTreeWidgetItem*> items;
    std::vector<QTreeWidgetItem*> parents;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const TreeLine& line = lines_[i];
        const auto level = static_cast<size_t>(line.level);
        // parents holds the path to the last item added, one entry per level. For levels 0, 1, 2,
        // 1 the path has three entries when the fourth line comes; that line goes under
        // parents[0], and the path is then cut to one entry before the line is added to it.
        auto* item = level == 0 || parents.size() < level ? new QTreeWidgetItem(this)
                                                          : new QTreeWidgetItem(parents[level - 1]);
        item->setText(0, ToQString(line.text));
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        items.push_back(item);
        parents.resize(level);
        parents.push_back(item);
    }
    if (items.empty())
        return;
    items.front()->setExpanded(true);
    setCurrentItem(items[static_cast<size_t>(NodeOfBranch(lines_, selected))]);
}

std::optional<int32_t> ProjectTreeView::ChosenBranch() const {
    const QTreeWidgetItem* node = currentItem();
    if (node == nullptr)
        return std::nullopt;
    return BranchOfNode(lines_, node->data(0, Qt::UserRole).toInt());
}

void ProjectTreeView::keyPressEvent(QKeyEvent* event) {
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    // Keys that open or close a node without moving, or that leave no current node, emit nothing.
    if (currentItem() != nullptr && currentItem() != before)
        emit nodeChosenByKey();
}

bool ProjectTreeView::viewportEvent(QEvent* event) {
    // Follows the view on each resize, so short names still fill its width.
    if (event->type() == QEvent::Resize)
        header()->setMinimumSectionSize(viewport()->width());
    return QTreeWidget::viewportEvent(event);
}

} // namespace tarvio::gui
