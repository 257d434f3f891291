// The project and branch pages: filled from the model in the current units, their hints, and
// locked while they hold unconfirmed edits.
#include "core/lang/translate.h"
#include "core/main/page_hints.h"
#include "core/main/presetting_suggestion.h"
#include "core/units/date_text.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/valves/process_valves.h"
#include "core/valves/slot_valve.h"
#include "core/valves/valve_catalogue.h"
#include "core/valves/valve_names.h"
#include "gui/main/filling_scope.h"
#include "gui/main/main_window.h"
#include "gui/main/project_tree_view.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace tarvio::gui {

namespace {

// Filling a page and reacting to its widgets are kept apart by one flag, filling_: the fill
// methods write under a FillingScope, and the change handlers wired by ConnectPages do nothing
// while the flag is set. ProjectValve and CurrentValve hold the valve loaded for each page, and
// UpdateHints derives the presetting rows and their ranges from them, so it is called after a
// load. A valve that fails to load is thrown as an Error only once the rest of the page has been
// brought up to date. The changed flags set here are what Ok, Cancel and the close question work
// on.
void SetText(QLineEdit* edit, const Text& text) {
    edit->setText(ToQString(text));
}

void SetText(QLabel* label, const Text& text) {
    label->setText(ToQString(text));
}

// The list holds the state texts, looked up; a state it does not hold selects nothing.
void FillStates(QComboBox* list, Text (*stateText)(int32_t), int32_t state) {
    list->clear();
    constexpr int32_t kListedStates = 5;
    for (int32_t i = 0; i < kListedStates; ++i)
        list->addItem(ToQString(Translate(stateText(i))));
    // Item i carries the text of state i, so the state serves as the index: 4 selects the last
    // item, while 5 or -1 selects none.
    list->setCurrentIndex(state >= 0 && state < kListedStates ? state : -1);
}

void FillTypes(QComboBox* types, std::u16string_view maker) {
    types->clear();
    for (const Text& type : ListValveTypes(maker))
        types->addItem(ToQString(type));
    // Qt makes the first item added to an empty combo box the current one, so the selection is
    // cleared after the list is filled; otherwise a type nobody chose would show.
    types->setCurrentIndex(-1);
}

// The item that is the text, or none: a list never shows a maker or type the slot does not hold.
void SelectHeld(QComboBox* list, const Text& text) {
    // findText gives -1 for a text that is not in the list, which clears the selection just as an
    // empty text does.
    list->setCurrentIndex(text.empty() ? -1 : list->findText(ToQString(text)));
}

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

// The two presetting rows of a page.
struct PresettingRows {
    // Callers fill these by position from a braced list, and four of the six are QLabel pointers,
    // so two labels in the wrong order still compile. The widgets are only pointed to, not owned.
    QLabel* initialLabel;
    QLineEdit* initial;
    QLabel* initialHint;
    QLabel* label;
    QLineEdit* presetting;
    QLabel* hint;
};

void ShowPresettingRows(const PresettingRows& rows, const PresettingFields& fields) {
    SetVisible({rows.initialLabel, rows.initial, rows.initialHint}, fields.initialPresetting);
    SetVisible({rows.label, rows.presetting, rows.hint}, fields.presetting);
    SetText(rows.label, fields.presettingCaption);
    // The caption depends on the valve, so the accessible name is taken from the label after its
    // new text is set; read earlier, it would announce the previous caption.
    rows.presetting->setAccessibleName(rows.label->text());
    SetText(rows.initialHint, fields.rangeHint);
    SetText(rows.hint, fields.rangeHint);
}

} // namespace

void TMainF::ConnectPages() {
    // Wraps each handler in Guarded, since several of them throw an Error when a valve does not
    // load and Qt does not support exceptions passing through its signal delivery. The handler is
    // captured by value because the connection outlives this call.
    auto guarded = [this](void (TMainF::*handler)()) {
        return Guarded(dialogs_, this, [this, handler] { (this->*handler)(); });
    };
    // textChanged also fires when code calls setText, unlike textEdited. That is why the handlers
    // have to check filling_, and why CmUseSuggestedPresetting can change a field and have the
    // page marked.
    for (QLineEdit* edit : {prj_.editProjectName, prj_.editPrjDate, prj_.editPrjInputPressure,
                            prj_.editPrjInitPresetting, prj_.editPrjPresetting})
        connect(edit, &QLineEdit::textChanged, this, guarded(&TMainF::CmChangePrj));
    connect(prj_.comboboxProjectState, &QComboBox::currentIndexChanged, this,
            guarded(&TMainF::CmChangePrj));
    connect(prj_.checkboxPrjCommonValve, &QCheckBox::toggled, this,
            guarded(&TMainF::CmVentilZmena));
    connect(prj_.comboboxPrjManufacturer, &QComboBox::currentIndexChanged, this,
            guarded(&TMainF::comboboxPrjManufacturerChange));
    connect(prj_.comboboxPrjType, &QComboBox::currentIndexChanged, this,
            guarded(&TMainF::comboboxPrjTypeChange));
    connect(prj_.buttonOk, &QPushButton::clicked, this, guarded(&TMainF::buttonOkClick));
    connect(prj_.buttonCancel, &QPushButton::clicked, this, guarded(&TMainF::buttonCancelClick));

    for (QLineEdit* edit :
         {br_.editBranchName, br_.editBranchPressure, br_.editBranchDisposalPressure,
          br_.editBranchRequestedFlow, br_.editBranchInitialFlow, br_.editBranchFlow,
          br_.editBranchInitialPresetting, br_.editBranchPresetting, br_.editBranchDate})
        connect(edit, &QLineEdit::textChanged, this, guarded(&TMainF::CmChangeBranch));
    connect(br_.comboboxBranchState, &QComboBox::currentIndexChanged, this,
            guarded(&TMainF::CmChangeBranch));
    connect(br_.comboboxBranchManufacturer, &QComboBox::currentIndexChanged, this,
            guarded(&TMainF::comboboxBranchManufacturerChange));
    connect(br_.comboboxBranchType, &QComboBox::currentIndexChanged, this,
            guarded(&TMainF::comboboxBranchTypeChange));
    // These two fields get a second connection beside CmChangeBranch, so the suggestion is worked
    // out again with each change of their text.
    for (QLineEdit* edit : {br_.editBranchPressure, br_.editBranchRequestedFlow})
        connect(edit, &QLineEdit::textChanged, this, guarded(&TMainF::CmSuggestPresetting));
    connect(br_.buttonBranchUsePresetting, &QPushButton::clicked, this,
            guarded(&TMainF::CmUseSuggestedPresetting));
    connect(br_.diaBrOk, &QPushButton::clicked, this, guarded(&TMainF::diaBrOkClick));
    connect(br_.diaBrCancel, &QPushButton::clicked, this, guarded(&TMainF::diaBrCancelClick));
}

void TMainF::FillMakerLists() {
    // Clearing and refilling the lists changes their current index; without the scope the
    // manufacturer handlers would take that for a choice by the user and mark both pages changed.
    const FillingScope filling(filling_);
    for (QComboBox* list : {prj_.comboboxPrjManufacturer, br_.comboboxBranchManufacturer}) {
        list->clear();
        for (const Text& maker : makers_)
            list->addItem(ToQString(maker));
        list->setCurrentIndex(-1);
    }
}

void TMainF::FillValveLists(QComboBox* makers, QComboBox* types, const TBranch& slot,
                            TValve& valve) {
    SelectHeld(makers, slot.Manufacturer);
    // The types are those of the maker now selected in the list, so the maker has to be selected
    // first, and the type can only be looked up once this list is filled.
    FillTypes(types, FromQString(makers->currentText()));
    SelectHeld(types, slot.Valve.empty() ? Text() : TypeNameFromFile(slot.Valve));
    // Loads from the slot itself, not from the lists, so a valve whose type is missing from the
    // list is still asked for by its stored maker and file.
    const std::optional<Error> failure = LoadSlotValve(valve, slot.Manufacturer, slot.Valve);
    UpdateHints();
    if (failure)
        throw *failure;
}

void TMainF::ShowProjectPage() {
    // Kept until the end, so that a valve that does not load still leaves the date, the hints and
    // the recorded texts of this project on the page, not those of the one shown before.
    std::optional<Error> failure;
    {
        const FillingScope filling(filling_);
        const TProject& project = Project();
        // Slot 0 is not a branch: it carries the common valve with its presettings and the date
        // shown on the project page.
        const TBranch& common = project.Branches[0];
        SetText(prj_.editProjectName, project.Name);
        FillStates(prj_.comboboxProjectState, ProjectStateText, project.State);
        SetText(prj_.labelPrjInputPressure, PressureCaption(Translate(u"Input pressure")));
        SetText(prj_.editPrjInputPressure, PressureText(project.Input_Pressure));
        prj_.checkboxPrjCommonValve->setChecked(project.Use_Main_Valve);
        // Filled also while hidden, so that they never hold another project's values.
        SetText(prj_.editPrjPresetting, PresettingText(common.Presetting));
        SetText(prj_.editPrjInitPresetting, PresettingText(common.Init_Presetting));
        if (project.Use_Main_Valve) {
            try {
                FillValveLists(prj_.comboboxPrjManufacturer, prj_.comboboxPrjType, common,
                               ProjectValve);
            } catch (const Error& error) {
                failure = error;
            }
        } else {
            // Without a common valve both lists are left with no selection, so the hidden fields
            // keep no maker or type from the project shown before.
            prj_.comboboxPrjManufacturer->setCurrentIndex(-1);
            prj_.comboboxPrjType->clear();
        }
        SetText(prj_.editPrjDate, NormaliseDateText(common.Date));
        ActivatePage(tabPrj_);
        ShowCommonValveFields();
        UpdateHints();
        // Taken once the fields have their final texts. The five edits and three lists are the
        // ones ReadProjectPage reads through projectFilled_, so a field added there belongs here
        // too.
        projectFilled_.Take(
            {prj_.editProjectName, prj_.editPrjInputPressure, prj_.editPrjInitPresetting,
             prj_.editPrjPresetting, prj_.editPrjDate},
            {prj_.comboboxProjectState, prj_.comboboxPrjManufacturer, prj_.comboboxPrjType});
        NameFieldsAfterLabels();
    }
    if (failure)
        throw *failure;
}

// n is both the branch number and its index in Branches: with Branch_Count 2, branches 1 and 2 can
// be shown, while 0 and 3 return with the page left as it was.
void TMainF::ShowBranchPage(int32_t n) {
    // Only a branch that exists: slot 0 and the free slots are never shown as a branch.
    if (n < 1 || n > Project().Branch_Count)
        return;
    std::optional<Error> failure;
    {
        const FillingScope filling(filling_);
        const TBranch& branch = Project().Branches[static_cast<size_t>(n)];
        SetText(br_.editBranchName, branch.Name);
        FillStates(br_.comboboxBranchState, BranchStateText, branch.State);
        try {
            FillValveLists(br_.comboboxBranchManufacturer, br_.comboboxBranchType, branch,
                           CurrentValve);
        } catch (const Error& error) {
            // Held back as in ShowProjectPage, so that the pressures, flows and date below still
            // come from this branch when its valve does not load.
            failure = error;
        }
        SetText(br_.labelBranchPresure, PressureCaption(Translate(u"Pressure")));
        SetText(br_.labelBranchDisposalPresure, PressureCaption(Translate(u"Disposal pressure")));
        SetText(br_.labelBranchReqFlow, FlowCaption(Translate(u"Requsted flow")));
        SetText(br_.labelBranchInitFlow, FlowCaption(Translate(u"Initial flow")));
        SetText(br_.labelBranchFlow, FlowCaption(Translate(u"Flow")));
        SetText(br_.editBranchPressure, PressureText(branch.Pressure));
        SetText(br_.editBranchDisposalPressure, PressureText(branch.Close_Pressure));
        SetText(br_.editBranchRequestedFlow, FlowText(branch.Request_Flow));
        SetText(br_.editBranchInitialFlow, FlowText(branch.Init_Flow));
        SetText(br_.editBranchFlow, FlowText(branch.Flow));
        SetText(br_.editBranchInitialPresetting, PresettingText(branch.Init_Presetting));
        SetText(br_.editBranchPresetting, PresettingText(branch.Presetting));
        SetText(br_.editBranchDate, NormaliseDateText(branch.Date));
        ActivatePage(tabBranch_);
        branchFilled_.Take(
            {br_.editBranchName, br_.editBranchPressure, br_.editBranchDisposalPressure,
             br_.editBranchRequestedFlow, br_.editBranchInitialFlow, br_.editBranchFlow,
             br_.editBranchInitialPresetting, br_.editBranchPresetting, br_.editBranchDate},
            {br_.comboboxBranchState, br_.comboboxBranchManufacturer, br_.comboboxBranchType});
        // Needs the steps above to be done: it reads the page through branchFilled_, which Take
        // has just renewed, and works with the CurrentValve loaded by FillValveLists. It is called
        // directly because CmSuggestPresetting returns while filling_ is set.
        ShowSuggestedPresetting(branch);
        NameFieldsAfterLabels();
    }
    if (failure)
        throw *failure;
}

// The suggestion is worked out from the texts now on the page together with the stored branch and
// CurrentValve, so it follows edits before Ok is pressed. The line shows either a presetting or
// the reason there is none.
void TMainF::ShowSuggestedPresetting(const TBranch& branch) {
    const PresettingSuggestion suggestion =
        SuggestPresettingOnPage(ReadBranchPage(), branch, CurrentValve);
    SetText(br_.editBranchSuggestedPresetting, suggestion.line);
    // A long reason is read from its start.
    br_.editBranchSuggestedPresetting->setCursorPosition(0);
    br_.buttonBranchUsePresetting->setEnabled(suggestion.presetting.has_value());
}

void TMainF::CmSuggestPresetting() {
    // While a page is being filled its fields belong partly to the old branch and partly to the
    // new one, and a suggestion from such a mixture would be meaningless.
    if (filling_ || selectedBranch_ < 1 || selectedBranch_ > Project().Branch_Count)
        return;
    ShowSuggestedPresetting(Project().Branches[static_cast<size_t>(selectedBranch_)]);
}

// The change of text reaches CmChangeBranch through textChanged. If the field already holds the
// suggested text, Qt sends no signal and the page is not marked.
void TMainF::CmUseSuggestedPresetting() {
    // Enabled only while the line holds a presetting; typed as the user would type it, so the
    // page is changed and Ok checks and stores it.
    br_.editBranchPresetting->setText(br_.editBranchSuggestedPresetting->text());
}

// Works everything out from the loaded valves, the widgets and the changed flags and stores no
// state of its own, so it can be called again after each load, even in the middle of a fill.
void TMainF::UpdateHints() {
    ShowCommonValveFields();
    ShowPresettingRows(
        {br_.labelBranchInitPreset, br_.editBranchInitialPresetting,
         br_.diaBranchInitialPresettingHint, br_.labelBranchPreset, br_.editBranchPresetting,
         br_.diaBranchPresettingHint},
        PresettingFieldsOf(CurrentValve, br_.comboboxBranchType->currentIndex() >= 0));
    const Text pressureRange = PressureRangeHint();
    for (QLabel* hint :
         {prj_.labelPrjInputPressureHint, br_.diaBranchClosedPressureHint, br_.Label2})
        SetText(hint, pressureRange);
    const Text flowRange = FlowRangeHint();
    for (QLabel* hint :
         {br_.diaBranchRequestedFlowHint, br_.diaBranchRealFlowHint, br_.diaBranchInitialFlowHint})
        SetText(hint, flowRange);
    prj_.diaSaveChangesPrj->setVisible(projectPageChanged_);
    br_.diaSaveChangesBranch->setVisible(branchPageChanged_);
}

void TMainF::ShowCommonValveFields() {
    const bool common = prj_.checkboxPrjCommonValve->isChecked();
    SetVisible({prj_.labelPrjManufacturer, prj_.comboboxPrjManufacturer, prj_.labelPrjType,
                prj_.comboboxPrjType},
               common);
    // Both conditions are needed: after the box is cleared by hand a type may still be selected in
    // the hidden list, and it must not count as chosen.
    ShowPresettingRows(
        {prj_.labelPrjInitPresetting, prj_.editPrjInitPresetting, prj_.labelPrjInitPresettingHint,
         prj_.labelPrjPresetting, prj_.editPrjPresetting, prj_.labelPrjPresettingHint},
        PresettingFieldsOf(ProjectValve, common && prj_.comboboxPrjType->currentIndex() >= 0));
}

void TMainF::MarkProjectPageChanged() {
    projectPageChanged_ = true;
    prj_.diaSaveChangesPrj->show();
    // A locked tree keeps the user from selecting another node, whose page would be filled over
    // the unconfirmed edit. Repeated calls, one for each keystroke, do no harm.
    treeviewProject_->setEnabled(false);
    UpdateTitleAndCommands();
}

// Ends the lock after both Ok and Cancel. It does not touch the fields, so the callers fill the
// page from the project first.
void TMainF::MarkProjectPageUnchanged() {
    projectPageChanged_ = false;
    prj_.diaSaveChangesPrj->hide();
    treeviewProject_->setEnabled(true);
    UpdateTitleAndCommands();
}

void TMainF::MarkBranchPageChanged() {
    // Edits on the branch page with the project selected leave no trace.
    if (selectedBranch_ <= 0)
        return;
    branchPageChanged_ = true;
    br_.diaSaveChangesBranch->show();
    treeviewProject_->setEnabled(false);
    UpdateTitleAndCommands();
}

void TMainF::MarkBranchPageUnchanged() {
    branchPageChanged_ = false;
    // After Ok a new branch counts as an ordinary one, so a later Cancel refills its page and no
    // longer removes it.
    newBranchPending_ = false;
    br_.diaSaveChangesBranch->hide();
    treeviewProject_->setEnabled(true);
    UpdateTitleAndCommands();
}

void TMainF::CmChangePrj() {
    if (!filling_)
        MarkProjectPageChanged();
}

void TMainF::CmChangeBranch() {
    if (!filling_)
        MarkBranchPageChanged();
}

void TMainF::CmVentilZmena() {
    if (filling_)
        return;
    // Run before the page is marked, so that the maker, type and presetting fields appear or
    // vanish together with the tick.
    ShowCommonValveFields();
    CmChangePrj();
}

void TMainF::comboboxPrjManufacturerChange() {
    if (filling_)
        return;
    if (prj_.comboboxPrjManufacturer->currentIndex() >= 0) {
        ProjectValve.Manufacturer = FromQString(prj_.comboboxPrjManufacturer->currentText());
        // Refilling the types changes their current index, and the scope keeps
        // comboboxPrjTypeChange from acting on that. Only the maker in ProjectValve is new at this
        // point; the valve itself is loaded when a type is picked.
        const FillingScope filling(filling_);
        FillTypes(prj_.comboboxPrjType, ProjectValve.Manufacturer);
        ShowCommonValveFields();
    }
    MarkProjectPageChanged();
}

void TMainF::comboboxBranchManufacturerChange() {
    if (filling_)
        return;
    if (br_.comboboxBranchManufacturer->currentIndex() >= 0) {
        CurrentValve.Manufacturer = FromQString(br_.comboboxBranchManufacturer->currentText());
        // Ends with this block, and has to: CmSuggestPresetting below returns at once while
        // filling_ is set, and the suggestion would stay that of the previous maker.
        const FillingScope filling(filling_);
        FillTypes(br_.comboboxBranchType, CurrentValve.Manufacturer);
        UpdateHints();
    }
    MarkBranchPageChanged();
    CmSuggestPresetting();
}

void TMainF::comboboxPrjTypeChange() {
    // An index below 0 means that no type is selected, so there is no file to load and the slot
    // keeps what it has.
    if (filling_ || prj_.comboboxPrjType->currentIndex() < 0)
        return;
    const Text type = FromQString(prj_.comboboxPrjType->currentText());
    const std::optional<Error> failure =
        LoadSlotValve(ProjectValve, FromQString(prj_.comboboxPrjManufacturer->currentText()),
                      FileFromTypeName(type));
    UpdateHints();
    CmChangePrj();
    // Thrown last, so that the page is already marked as changed and its hints are renewed when
    // the failure is reported.
    if (failure)
        throw *failure;
}

void TMainF::comboboxBranchTypeChange() {
    if (filling_ || br_.comboboxBranchType->currentIndex() < 0)
        return;
    const Text type = FromQString(br_.comboboxBranchType->currentText());
    const std::optional<Error> failure =
        LoadSlotValve(CurrentValve, FromQString(br_.comboboxBranchManufacturer->currentText()),
                      FileFromTypeName(type));
    UpdateHints();
    MarkBranchPageChanged();
    // Follows the load because the suggestion is worked out from CurrentValve; called earlier, it
    // would describe the valve chosen before.
    CmSuggestPresetting();
    if (failure)
        throw *failure;
}

} // namespace tarvio::gui
