#include "gui/main/project_tree_view.h"

namespace tarvio::gui {

void ProjectTreeView::keyPressEvent(QKeyEvent* event) {
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() != nullptr && currentItem() != before)
        emit nodeChosenByKey();
}

} // namespace tarvio::gui
