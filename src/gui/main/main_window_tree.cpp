// The project tree of the main window and the branch commands on it.
#include "core/common/error.h"
#include "core/lang/translate.h"
#include "core/main/branch_commands.h"
#include "core/valves/process_valves.h"
#include "gui/main/main_window.h"
#include "gui/main/project_tree_view.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_text.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <optional>

namespace tarvio::gui {

void TMainF::BuildProjectTree() {
    treeLines_ = ProjectTreeLines(Project());
    treeviewProject_->clear();
    std::vector<QTreeWidgetItem*> items;
    std::vector<QTreeWidgetItem*> parents;
    for (size_t i = 0; i < treeLines_.size(); ++i) {
        const TreeLine& line = treeLines_[i];
        const auto level = static_cast<size_t>(line.level);
        auto* item = level == 0 || parents.size() < level ? new QTreeWidgetItem(treeviewProject_)
                                                          : new QTreeWidgetItem(parents[level - 1]);
        item->setText(0, ToQString(line.text));
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        items.push_back(item);
        parents.resize(level);
        parents.push_back(item);
    }
    if (items.empty())
        return;
    // The root opens one level; the groups stay closed.
    items.front()->setExpanded(true);
    // The commands act on the selection: the tree shows it, as a click on it would.
    const int shown = NodeOfBranch(treeLines_, selectedBranch_, Project().Use_Main_Valve);
    treeviewProject_->setCurrentItem(items[static_cast<size_t>(shown)]);
    ShowSelectionStatus();
}

void TMainF::CmVyberPol() {
    selectedBranch_ = 0;
    const QTreeWidgetItem* node = treeviewProject_->currentItem();
    if (node != nullptr) {
        const int index = node->data(0, Qt::UserRole).toInt();
        selectedBranch_ = BranchOfNode(treeLines_, index, Project().Use_Main_Valve);
        if (selectedBranch_ > 0)
            ShowBranchPage(selectedBranch_);
        else
            ShowProjectPage();
    }
    UpdateTitleAndCommands();
    if (node != nullptr)
        ShowSelectionStatus();
}

void TMainF::ShowSelectionStatus() {
    StatusText(SelectionStatusText(Project(), selectedBranch_));
}

void TMainF::actAddBranchExecute() {
    if (!AddBranch(Project(), selectedBranch_, CurrentValve)) {
        dialogs_.Message(this, Translate(u"Cannot add branch (maximum 100 branches)"),
                         Translate(u"Error"));
        return;
    }
    MarkModified(Project());
    BuildProjectTree();
    // The page shows the branch as it was initialised, so that Ok stores only what is typed on
    // it; the new branch waits for its name even when its valve document cannot be read.
    std::optional<Error> failure;
    try {
        ShowBranchPage(selectedBranch_);
    } catch (const Error& error) {
        failure = error;
    }
    br_.editBranchName->setFocus();
    MarkBranchPageChanged();
    newBranchPending_ = true;
    if (failure)
        throw *failure;
}

void TMainF::actDeleteBranchExecute() {
    if (selectedBranch_ > 0 && dialogs_.Ask(this, DeleteBranchQuestion(Project(), selectedBranch_),
                                            Translate(u"Deleting branch"), Dialogs::Answer::No)) {
        StatusText(Translate(u"Deleting Branch"));
        if (RemoveBranch(Project(), selectedBranch_)) {
            MarkModified(Project());
            // The branch that took the deleted one's place, or the one before the last.
            selectedBranch_ = std::min(selectedBranch_, Project().Branch_Count);
            BuildProjectTree();
        }
    }
    if (Project().Branch_Count < selectedBranch_)
        selectedBranch_ = Project().Branch_Count;
    ShowBranchPage(selectedBranch_);
    if (Project().Branch_Count == 0)
        ActivatePage(tabPrj_);
    UpdateTitleAndCommands();
}

void TMainF::actMoveBranchUpExecute() {
    if (!MoveBranchUp(Project(), selectedBranch_)) {
        StatusText(Translate(u"Cannot move branch"));
        return;
    }
    StatusText(Translate(u"Moving branch up"));
    MarkModified(Project());
    BuildProjectTree();
    UpdateTitleAndCommands();
}

void TMainF::actMoveBranchDownExecute() {
    if (!MoveBranchDown(Project(), selectedBranch_)) {
        StatusText(Translate(u"Cannot move branch"));
        return;
    }
    StatusText(Translate(u"Moving branch down"));
    MarkModified(Project());
    BuildProjectTree();
    UpdateTitleAndCommands();
}

bool TMainF::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == pageEdit_ || watched == pageEdit_->tabBar()) &&
        event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint position = pageEdit_->mapFromGlobal(press->globalPosition().toPoint());
        bool swallowed = false;
        RunGuarded(dialogs_, this,
                   [&] { swallowed = CmBranchActivate(position, press->button()); });
        return swallowed;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TMainF::CmBranchActivate(const QPoint& position, Qt::MouseButton button) {
    // A click on the tab row while the project is shown offers a new branch.
    if (selectedBranch_ != 0 || pageEdit_->currentWidget() != tabPrj_ || button != Qt::LeftButton ||
        position.y() >= 30)
        return false;
    if (!projectPageChanged_) {
        treeviewProject_->setFocus();
        if (dialogs_.Ask(this, Translate(u"Add new branch?"), Translate(u"Branches"))) {
            actAddBranchExecute();
            return false;
        }
    }
    return true;
}

} // namespace tarvio::gui
