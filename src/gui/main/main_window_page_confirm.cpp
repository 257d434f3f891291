// Ok and Cancel of the property pages: the fields read for the page rules, the field at fault
// focused, and the close box's question while an edit is pending.
#include "core/lang/translate.h"
#include "core/main/branch_commands.h"
#include "core/valves/process_valves.h"
#include "core/valves/slot_valve.h"
#include "gui/main/main_window.h"
#include "gui/main/project_tree_view.h"
#include "gui/platform/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tarvio::gui {

// Field texts are gathered into a plain page value, which ConfirmProjectPage or ConfirmBranchPage
// either stores in the project or answers with a fault naming the field to focus. Until Ok
// succeeds, the page's changed flag stays set and the tree stays locked; Cancel refills the
// widgets from the project instead. Both Ok handlers pass the rules a callback that loads the
// chosen valve into a shared slot, ProjectValve or CurrentValve. ConfirmPendingEdit runs these
// same handlers and judges the outcome by the flags they leave behind.
tarvio::ProjectPage TMainF::ReadProjectPage() const {
    const FilledTexts& f = projectFilled_;
    tarvio::ProjectPage page;
    page.name = f.Text(prj_.editProjectName);
    page.state = f.Choice(prj_.comboboxProjectState);
    page.inputPressure = f.Text(prj_.editPrjInputPressure);
    page.commonValve = prj_.checkboxPrjCommonValve->isChecked();
    page.manufacturer = f.Text(prj_.comboboxPrjManufacturer);
    page.type = f.Text(prj_.comboboxPrjType);
    page.initialPresetting = f.Text(prj_.editPrjInitPresetting);
    page.presetting = f.Text(prj_.editPrjPresetting);
    page.date = f.Text(prj_.editPrjDate);
    return page;
}

// ShowSuggestedPresetting calls this too, on values the user is still typing, so nothing is judged
// here; ConfirmBranchPage does that on Ok.
tarvio::BranchPage TMainF::ReadBranchPage() const {
    const FilledTexts& f = branchFilled_;
    tarvio::BranchPage page;
    page.name = f.Text(br_.editBranchName);
    page.state = f.Choice(br_.comboboxBranchState);
    page.manufacturer = f.Text(br_.comboboxBranchManufacturer);
    page.type = f.Text(br_.comboboxBranchType);
    page.pressure = f.Text(br_.editBranchPressure);
    page.disposalPressure = f.Text(br_.editBranchDisposalPressure);
    page.requestedFlow = f.Text(br_.editBranchRequestedFlow);
    page.initialFlow = f.Text(br_.editBranchInitialFlow);
    page.flow = f.Text(br_.editBranchFlow);
    page.initialPresetting = f.Text(br_.editBranchInitialPresetting);
    page.presetting = f.Text(br_.editBranchPresetting);
    page.date = f.Text(br_.editBranchDate);
    return page;
}

// A PageField that belongs to the branch page alone, such as Flow, gives nullptr, and ShowFault
// then shows its message without moving the focus.
QWidget* TMainF::ProjectField(PageField field) const {
    switch (field) {
    case PageField::Name:
        return prj_.editProjectName;
    case PageField::Pressure:
        return prj_.editPrjInputPressure;
    case PageField::Manufacturer:
        return prj_.comboboxPrjManufacturer;
    case PageField::Type:
        return prj_.comboboxPrjType;
    case PageField::InitialPresetting:
        return prj_.editPrjInitPresetting;
    case PageField::Presetting:
        return prj_.editPrjPresetting;
    default:
        return nullptr;
    }
}

QWidget* TMainF::BranchField(PageField field) const {
    switch (field) {
    case PageField::Name:
        return br_.editBranchName;
    case PageField::Manufacturer:
        return br_.comboboxBranchManufacturer;
    case PageField::Type:
        return br_.comboboxBranchType;
    case PageField::Pressure:
        return br_.editBranchPressure;
    case PageField::DisposalPressure:
        return br_.editBranchDisposalPressure;
    case PageField::RequestedFlow:
        return br_.editBranchRequestedFlow;
    case PageField::InitialFlow:
        return br_.editBranchInitialFlow;
    case PageField::Flow:
        return br_.editBranchFlow;
    case PageField::InitialPresetting:
        return br_.editBranchInitialPresetting;
    case PageField::Presetting:
        return br_.editBranchPresetting;
    }
    // Reached only by a value outside the cases above. Having no default lets a compiler that
    // checks enum switches point out a PageField added later.
    return nullptr;
}

void TMainF::ShowFault(const PageFault& fault, QWidget* field) {
    if (field != nullptr)
        field->setFocus();
    dialogs_.Message(this, Translate(fault.message), Translate(u"Error"));
}

void TMainF::buttonOkClick() {
    const auto loadValve = [this](const Text& maker, const Text& file) {
        const std::optional<Error> failure = LoadSlotValve(ProjectValve, maker, file);
        // Comes before the throw, so that the hints and presetting rows match what the slot holds
        // after a failed load as well.
        UpdateHints();
        // The callback's result is the valve's range, so a failed load can only leave it as an
        // exception.
        if (failure)
            throw *failure;
        return RangeOf(ProjectValve);
    };
    if (const auto fault = ConfirmProjectPage(ReadProjectPage(), loadValve, Project())) {
        ShowFault(*fault, ProjectField(fault->field));
        return;
    }
    BuildProjectTree();
    ShowProjectPage();
    MarkModified(Project());
    MarkProjectPageUnchanged();
    // Has to follow MarkProjectPageUnchanged: the tree is disabled while an edit is pending, and a
    // disabled widget does not take the focus.
    treeviewProject_->setFocus();
}

void TMainF::buttonCancelClick() {
    // The project still holds the values from before the edit, so filling the page again is what
    // discards the typed ones.
    ShowProjectPage();
    MarkProjectPageUnchanged();
    treeviewProject_->setFocus();
}

void TMainF::diaBrOkClick() {
    // Slot 0 of Branches holds the common valve of the project, so without this check Ok with no
    // branch selected would store branch values there.
    if (selectedBranch_ < 1)
        return;
    const auto loadValve = [this](const Text& maker, const Text& file) {
        const std::optional<Error> failure = LoadSlotValve(CurrentValve, maker, file);
        UpdateHints();
        if (failure)
            throw *failure;
        return RangeOf(CurrentValve);
    };
    TBranch& branch = Project().Branches[static_cast<size_t>(selectedBranch_)];
    if (const auto fault = ConfirmBranchPage(ReadBranchPage(), loadValve, branch)) {
        ShowFault(*fault, BranchField(fault->field));
        return;
    }
    BuildProjectTree();
    ShowBranchPage(selectedBranch_);
    MarkModified(Project());
    MarkBranchPageUnchanged();
    treeviewProject_->setFocus();
}

void TMainF::diaBrCancelClick() {
    // Cancel on a branch just added takes the branch away again: with three branches and a new
    // fourth one selected, slot 4 is removed and the project page is shown. On an older branch the
    // same button only refills the page.
    if (newBranchPending_ && Project().Branch_Count > 0) {
        RemoveBranch(Project(), selectedBranch_);
        selectedBranch_ = 0;
        BuildProjectTree();
        // Clears newBranchPending_ too; if it stayed set, the next Cancel would remove another
        // branch.
        MarkBranchPageUnchanged();
        ActivatePage(tabPrj_);
        return;
    }
    ShowBranchPage(selectedBranch_);
    MarkBranchPageUnchanged();
    treeviewProject_->setFocus();
}

bool TMainF::ConfirmPendingEdit() {
    if (!projectPageChanged_ && !branchPageChanged_)
        return true;
    const Dialogs::Answer answer = dialogs_.AskOrCancel(this, Translate(u"Confirm changes ?"),
                                                        Translate(u"Project was not saved"));
    if (answer == Dialogs::Answer::Cancel)
        return false;
    const bool project = projectPageChanged_;
    // Called directly, not through the Guarded wrapper of ConnectPages, so an Error from a valve
    // load goes on to the caller of this method.
    if (answer == Dialogs::Answer::Yes)
        project ? buttonOkClick() : diaBrOkClick();
    else
        project ? buttonCancelClick() : diaBrCancelClick();
    // Ok returns early on a fault and leaves its page marked, so the answer Yes can still give
    // false, and the user stays with the field to correct.
    return !projectPageChanged_ && !branchPageChanged_;
}

} // namespace tarvio::gui
