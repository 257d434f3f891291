#pragma once

#include <QTreeWidget>

namespace tarvio::gui {

// The project tree's view. A node reached with the keys is chosen as a click chooses it, so the
// branch commands act on the node the user sees highlighted. Its one column is as wide as its
// longest text, and never narrower than the view, so a highlighted line spans the tree.
class ProjectTreeView : public QTreeWidget {
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;

signals:
    void nodeChosenByKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
};

} // namespace tarvio::gui
