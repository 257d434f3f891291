#include "gui/main/project_tree_view.h"

#include <QEvent>
#include <QHeaderView>

namespace tarvio::gui {

void ProjectTreeView::keyPressEvent(QKeyEvent* event) {
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() != nullptr && currentItem() != before)
        emit nodeChosenByKey();
}

bool ProjectTreeView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize)
        header()->setMinimumSectionSize(viewport()->width());
    return QTreeWidget::viewportEvent(event);
}

} // namespace tarvio::gui
