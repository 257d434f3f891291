// The project tree of the main window and the branch commands on it.
#include "core/lang/translate.h"
#include "core/main/branch_commands.h"
#include "core/main/project_step.h"
#include "core/main/project_tree.h"
#include "gui/balancing/balancing_window.h"
#include "gui/main/branch_page.h"
#include "gui/main/main_window.h"
#include "gui/main/project_page.h"
#include "gui/main/project_tree_view.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"

#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <optional>
#include <utility>

namespace tarvio::gui {

void TMainF::BuildProjectTree() {
    // The commands act on the selection: the tree shows it, as a click on it would.
    treeviewProject_->ShowLines(ProjectTreeLines(Project()), selectedBranch_);
    StatusText(SelectionStatusText(Project(), selectedBranch_));
    if (balancing_ != nullptr)
        balancing_->Follow(Project());
}

void TMainF::CmVyberPol() {
    const std::optional<int32_t> chosen = treeviewProject_->ChosenBranch();
    selectedBranch_ = chosen.value_or(0);
    std::optional<Error> failure;
    if (chosen)
        failure = selectedBranch_ > 0 ? ShowBranchPage(selectedBranch_) : ShowProjectPage();
    UpdateTitleAndCommands();
    if (chosen)
        StatusText(SelectionStatusText(Project(), selectedBranch_));
    ShowError(dialogs_, this, failure);
}

void TMainF::actAddBranchExecute() {
    std::optional<ProjectStep> step =
        AddBranchStep(Project(), selectedBranch_, branchPage_->Valve());
    if (!step) {
        dialogs_.Message(this, Translate(u"Cannot add branch (maximum 100 branches)"),
                         Translate(u"Error"));
        return;
    }
    // One step with the confirmation of its page, or withdrawn by its Cancel.
    Push(std::move(*step));
    BuildProjectTree();
    // The page shows the branch as it was initialised, so that Ok stores only what is typed on
    // it; the new branch waits for its name even when its valve document cannot be read.
    const std::optional<Error> failure = ShowBranchPage(selectedBranch_);
    branchPage_->EditNewBranch();
    newBranchPending_ = true;
    ShowError(dialogs_, this, failure);
}

void TMainF::actDeleteBranchExecute() {
    if (selectedBranch_ > 0 && dialogs_.Ask(this, DeleteBranchQuestion(Project(), selectedBranch_),
                                            Translate(u"Deleting branch"), Dialogs::Answer::No)) {
        StatusText(Translate(u"Deleting Branch"));
        if (std::optional<ProjectStep> step = DeleteBranchStep(Project(), selectedBranch_)) {
            Push(std::move(*step));
            BuildProjectTree();
        }
    }
    if (Project().Branch_Count < selectedBranch_)
        selectedBranch_ = Project().Branch_Count;
    const std::optional<Error> failure = ShowBranchPage(selectedBranch_);
    if (Project().Branch_Count == 0)
        ActivatePage(projectPage_);
    UpdateTitleAndCommands();
    ShowError(dialogs_, this, failure);
}

void TMainF::actMoveBranchUpExecute() {
    std::optional<ProjectStep> step = MoveBranchUpStep(Project(), selectedBranch_);
    if (!step) {
        StatusText(Translate(u"Cannot move branch"));
        return;
    }
    StatusText(Translate(u"Moving branch up"));
    Push(std::move(*step));
    BuildProjectTree();
    UpdateTitleAndCommands();
}

void TMainF::actMoveBranchDownExecute() {
    std::optional<ProjectStep> step = MoveBranchDownStep(Project(), selectedBranch_);
    if (!step) {
        StatusText(Translate(u"Cannot move branch"));
        return;
    }
    StatusText(Translate(u"Moving branch down"));
    Push(std::move(*step));
    BuildProjectTree();
    UpdateTitleAndCommands();
}

bool TMainF::eventFilter(QObject* watched, QEvent* event) {
    if ((watched != pageEdit_ && watched != pageEdit_->tabBar()) ||
        event->type() != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(watched, event);
    // CmBranchActivate: a left click on the tab row while the project is shown offers a new
    // branch; with the project page changed, or on No, the click is swallowed.
    const auto* press = static_cast<QMouseEvent*>(event);
    const QPoint position = pageEdit_->mapFromGlobal(press->globalPosition().toPoint());
    if (selectedBranch_ != 0 || pageEdit_->currentWidget() != projectPage_ ||
        press->button() != Qt::LeftButton || position.y() >= 30)
        return false;
    bool swallowed = false;
    RunGuarded(dialogs_, this, [this, &swallowed] {
        if (!projectPage_->Changed()) {
            treeviewProject_->setFocus();
            if (dialogs_.Ask(this, Translate(u"Add new branch?"), Translate(u"Branches"))) {
                actAddBranchExecute();
                return;
            }
        }
        swallowed = true;
    });
    return swallowed;
}

} // namespace tarvio::gui
