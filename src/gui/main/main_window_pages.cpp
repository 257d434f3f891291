// The property pages in the main window: which one is shown, and the window locked while one
// holds unconfirmed edits, until Ok or Cancel ends them.
#include "core/lang/translate.h"
#include "core/main/project_step.h"
#include "gui/main/branch_page.h"
#include "gui/main/main_window.h"
#include "gui/main/project_command.h"
#include "gui/main/project_page.h"
#include "gui/main/project_tree_view.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"

#include <QTabWidget>
#include <QUndoStack>

namespace tarvio::gui {

std::optional<Error> TMainF::ShowProjectPage() {
    const std::optional<Error> failure = projectPage_->Load(Project());
    ActivatePage(projectPage_);
    return failure;
}

std::optional<Error> TMainF::ShowBranchPage(int32_t n) {
    // Only a branch that exists: slot 0 and the free slots are never shown as a branch.
    if (n < 1 || n > Project().Branch_Count)
        return std::nullopt;
    const std::optional<Error> failure =
        branchPage_->Load(Project().Branches[static_cast<size_t>(n)]);
    ActivatePage(branchPage_);
    return failure;
}

std::optional<Error> TMainF::ShowPagesAnew() {
    const std::optional<Error> branch = ShowBranchPage(1);
    const std::optional<Error> project = ShowProjectPage();
    return branch ? branch : project;
}

void TMainF::ActivatePage(QWidget* tab) {
    QWidget* other = tab == projectPage_ ? static_cast<QWidget*>(branchPage_) : projectPage_;
    pageEdit_->setTabVisible(pageEdit_->indexOf(tab), true);
    pageEdit_->setCurrentWidget(tab);
    pageEdit_->setTabVisible(pageEdit_->indexOf(other), false);
}

void TMainF::EndEdit() {
    UpdateTitleAndCommands();
    treeviewProject_->setFocus();
    KeepForRecovery();
}

void TMainF::buttonOkClick() {
    TProject stored = Project();
    if (!projectPage_->ApplyChanges(stored))
        return;
    Push(
        ProjectStep(StepKind::ProjectPage, 0, Project(), selectedBranch_, stored, selectedBranch_));
    BuildProjectTree();
    EndEdit();
}

void TMainF::buttonCancelClick() {
    const std::optional<Error> failure = ShowProjectPage();
    projectPage_->MarkUnchanged();
    EndEdit();
    ShowError(dialogs_, this, failure);
}

void TMainF::diaBrOkClick() {
    if (selectedBranch_ < 1)
        return;
    TProject stored = Project();
    if (!branchPage_->ApplyChanges(stored.Branches[static_cast<size_t>(selectedBranch_)]))
        return;
    // A branch just added becomes one step with its confirmation.
    newBranchPending_ = false;
    Push(ProjectStep(StepKind::BranchPage, selectedBranch_, Project(), selectedBranch_, stored,
                     selectedBranch_));
    BuildProjectTree();
    EndEdit();
}

void TMainF::diaBrCancelClick() {
    if (newBranchPending_ && Project().Branch_Count > 0) {
        // The add is taken back, and nothing is left of it to redo. The stack lends its commands
        // as const only; this one is the window's own.
        const QUndoCommand* top = undoStack_->command(undoStack_->index() - 1);
        if (auto* added = dynamic_cast<ProjectCommand*>(const_cast<QUndoCommand*>(top)))
            added->Withdraw();
        undoStack_->undo();
        selectedBranch_ = 0;
        BuildProjectTree();
        branchPage_->MarkUnchanged();
        newBranchPending_ = false;
        UpdateTitleAndCommands();
        ActivatePage(projectPage_);
        return;
    }
    const std::optional<Error> failure = ShowBranchPage(selectedBranch_);
    branchPage_->MarkUnchanged();
    newBranchPending_ = false;
    EndEdit();
    ShowError(dialogs_, this, failure);
}

bool TMainF::ConfirmPendingEdit() {
    const auto pending = [this] { return projectPage_->Changed() || branchPage_->Changed(); };
    if (!pending())
        return true;
    const Dialogs::Answer answer = dialogs_.AskOrCancel(this, Translate(u"Confirm changes ?"),
                                                        Translate(u"Project was not saved"));
    if (answer == Dialogs::Answer::Cancel)
        return false;
    const bool project = projectPage_->Changed();
    if (answer == Dialogs::Answer::Yes) {
        project ? buttonOkClick() : diaBrOkClick();
    } else {
        project ? buttonCancelClick() : diaBrCancelClick();
    }
    return !pending();
}

} // namespace tarvio::gui
