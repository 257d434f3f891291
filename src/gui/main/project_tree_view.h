#pragma once

#include "core/main/project_tree.h"

#include <QTreeWidget>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvio::gui {

// The project tree's view (treeviewProject), read-only. A node reached with the keys is chosen as
// a click chooses it, so the branch commands act on the node the user sees highlighted. Its one
// column is as wide as its longest text, and never narrower than the view, so a highlighted line
// spans the tree and long branch names are shown whole.
class ProjectTreeView : public QTreeWidget {
    Q_OBJECT

public:
    explicit ProjectTreeView(QWidget* parent = nullptr);

    // Shows the lines, the root opened one level and the groups closed, with the node of the
    // branch given highlighted (the root for the project), as a click on it would highlight it.
    void ShowLines(std::vector<TreeLine> lines, int32_t selected);
    // The branch that the highlighted node selects (0 for the project); none without one.
    std::optional<int32_t> ChosenBranch() const;

signals:
    void nodeChosenByKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    std::vector<TreeLine> lines_;
};

} // namespace tarvio::gui
