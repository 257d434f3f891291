// The property pages in the main window: which one is shown, and the window locked while one
// holds unconfirmed edits, until Ok or Cancel ends them.
#include "core/lang/translate.h"
#include "core/main/branch_commands.h"
#include "gui/main/branch_page.h"
#include "gui/main/main_window.h"
#include "gui/main/project_page.h"
#include "gui/main/project_tree_view.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"

#include <QTabWidget>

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

void TMainF::EndEdit(bool confirmed) {
    if (confirmed) {
        MarkModified(Project());
        BuildProjectTree();
    }
    UpdateTitleAndCommands();
    treeviewProject_->setFocus();
}

void TMainF::buttonCancelClick() {
    const std::optional<Error> failure = ShowProjectPage();
    projectPage_->MarkUnchanged();
    EndEdit(false);
    ShowError(dialogs_, this, failure);
}

void TMainF::diaBrOkClick() {
    if (selectedBranch_ < 1)
        return;
    branchPage_->ApplyChanges(Project().Branches[static_cast<size_t>(selectedBranch_)]);
}

void TMainF::diaBrCancelClick() {
    if (newBranchPending_ && Project().Branch_Count > 0) {
        RemoveBranch(Project(), selectedBranch_);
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
    EndEdit(false);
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
        if (project)
            projectPage_->ApplyChanges(Project());
        else
            diaBrOkClick();
    } else {
        project ? buttonCancelClick() : diaBrCancelClick();
    }
    return !pending();
}

} // namespace tarvio::gui
