#pragma once

#include <QTreeWidget>

namespace tarvio::gui {

// The project tree's view. A node reached with the keys is chosen as a click chooses it, so the
// branch commands act on the node the user sees highlighted.
class ProjectTreeView : public QTreeWidget {
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;

signals:
    void nodeChosenByKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tarvio::gui
