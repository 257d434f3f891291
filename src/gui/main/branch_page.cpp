/*
 * Fills the branch tab from a TBranch, follows the user's edits and stores them back once they
 * pass the page rule. The constructor connects the controls' signals to slots; those that answer
 * edits do nothing while filling_ is set, so filling the page does not count as a change. Load
 * keeps the branch in loaded_ and the contents it gave the controls in filled_; ReadPage reads the
 * controls through filled_, both for the suggestion and for ApplyChanges. ApplyChanges ends by
 * loading the page again, which renews both.
 */
#include "gui/main/branch_page.h"

#include "core/lang/translate.h"
#include "core/main/page_hints.h"
#include "core/main/presetting_suggestion.h"
#include "core/units/date_text.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "gui/main/captions.h"
#include "gui/main/filling_scope.h"
#include "gui/main/page_widgets.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace tarvio::gui {

BranchPage::BranchPage(Dialogs& dialogs, QWidget* parent)
    : PropertyPage(dialogs, "TabBranch", parent), c_(BuildBranchPage(this)) {
    TakePanel(c_.diaSaveChangesBranch, c_.diaBrOk, c_.diaBrCancel);
    const auto guarded = [this](void (BranchPage::*handler)()) { return Slot(handler); };
    // The suggestion line is left out of this list: ShowSuggestedPresetting writes it, so a new
    // text there is no edit by the user.
    for (QLineEdit* edit :
         {c_.editBranchName, c_.editBranchPressure, c_.editBranchDisposalPressure,
          c_.editBranchRequestedFlow, c_.editBranchInitialFlow, c_.editBranchFlow,
          c_.editBranchInitialPresetting, c_.editBranchPresetting, c_.editBranchDate})
        connect(edit, &QLineEdit::textChanged, this, guarded(&BranchPage::CmChangeBranch));
    connect(c_.comboboxBranchState, &QComboBox::currentIndexChanged, this,
            guarded(&BranchPage::CmChangeBranch));
    connect(c_.comboboxBranchManufacturer, &QComboBox::currentIndexChanged, this,
            guarded(&BranchPage::comboboxBranchManufacturerChange));
    connect(c_.comboboxBranchType, &QComboBox::currentIndexChanged, this,
            guarded(&BranchPage::comboboxBranchTypeChange));
    // A second connection for these two, because the suggestion depends on them: an edit marks the
    // page changed and then renews the suggestion.
    for (QLineEdit* edit : {c_.editBranchPressure, c_.editBranchRequestedFlow})
        connect(edit, &QLineEdit::textChanged, this, guarded(&BranchPage::CmSuggestPresetting));
    connect(c_.buttonBranchUsePresetting, &QPushButton::clicked, this,
            guarded(&BranchPage::CmUseSuggestedPresetting));
}

void BranchPage::SetMakers(const std::vector<Text>& makers) {
    // Filling the list can move its current index, which would otherwise run
    // comboboxBranchManufacturerChange as if the user had chosen a maker.
    const FillingScope filling(filling_);
    FillMakers(c_.comboboxBranchManufacturer, makers);
}

std::optional<Error> BranchPage::Load(const TBranch& branch) {
    // Held until Load returns: the texts and lists set below fire the change signals, which must
    // neither mark the page changed nor work out a suggestion from half-filled fields.
    const FillingScope filling(filling_);
    loaded_ = branch;
    SetText(c_.editBranchName, branch.Name);
    FillStates(c_.comboboxBranchState, BranchStateText, branch.State);
    // An error here does not stop the filling. It is returned at the end, when the page is
    // complete.
    const std::optional<Error> failure =
        FillValveLists(c_.comboboxBranchManufacturer, c_.comboboxBranchType, branch, valve_);
    // Has to follow the valve lists, since the hints depend on valve_ and on whether a type is
    // selected.
    UpdateHints();
    SetText(c_.labelBranchPresure, PressureCaption(Translate(u"Pressure")));
    SetText(c_.labelBranchDisposalPresure, PressureCaption(Translate(u"Disposal pressure")));
    SetText(c_.labelBranchReqFlow, FlowCaption(Translate(u"Requsted flow")));
    SetText(c_.labelBranchInitFlow, FlowCaption(Translate(u"Initial flow")));
    SetText(c_.labelBranchFlow, FlowCaption(Translate(u"Flow")));
    SetText(c_.editBranchPressure, PressureText(branch.Pressure));
    SetText(c_.editBranchDisposalPressure, PressureText(branch.Close_Pressure));
    SetText(c_.editBranchRequestedFlow, FlowText(branch.Request_Flow));
    SetText(c_.editBranchInitialFlow, FlowText(branch.Init_Flow));
    SetText(c_.editBranchFlow, FlowText(branch.Flow));
    SetText(c_.editBranchInitialPresetting, PresettingText(branch.Init_Presetting));
    SetText(c_.editBranchPresetting, PresettingText(branch.Presetting));
    SetText(c_.editBranchDate, NormaliseDateText(branch.Date));
    // Has to follow the filling above: the contents taken here are what ReadPage later compares
    // with, to tell a field left alone from one the user edited.
    filled_.Take({c_.editBranchName, c_.editBranchPressure, c_.editBranchDisposalPressure,
                  c_.editBranchRequestedFlow, c_.editBranchInitialFlow, c_.editBranchFlow,
                  c_.editBranchInitialPresetting, c_.editBranchPresetting, c_.editBranchDate},
                 {c_.comboboxBranchState, c_.comboboxBranchManufacturer, c_.comboboxBranchType});
    // Called directly, because CmSuggestPresetting would return at once while filling_ is still
    // set. It needs loaded_, valve_ and filled_, so it comes after all three.
    ShowSuggestedPresetting();
    NameFieldsAfterLabels(*this);
    return failure;
}

bool BranchPage::ApplyChanges(TBranch& branch) {
    // The rule writes into a copy, so a check that fails partway leaves the caller's branch as it
    // was.
    TBranch stored = branch;
    if (!PassesChecks([this, &stored](const PageValveLoader& loadValve) {
            return ConfirmBranchPage(ReadPage(), loadValve, stored);
        }))
        return false;
    branch = std::move(stored);
    // Loading what was just stored makes it the new starting point: later edits are compared with
    // these values and not with those from before Ok.
    EndConfirmed(Load(branch));
    return true;
}

void BranchPage::EditNewBranch() {
    c_.editBranchName->setFocus();
    // Moving the focus changes no text, so no signal would mark the page.
    MarkChanged();
}

void BranchPage::UpdateHints() {
    // The index is -1 while no type is selected; that is passed along with valve_, which by itself
    // does not tell whether the list has a selection.
    ShowPresettingRows({c_.labelBranchInitPreset, c_.editBranchInitialPresetting,
                        c_.diaBranchInitialPresettingHint, c_.labelBranchPreset,
                        c_.editBranchPresetting, c_.diaBranchPresettingHint},
                       PresettingFieldsOf(valve_, c_.comboboxBranchType->currentIndex() >= 0));
    const Text pressureRange = PressureRangeHint();
    for (QLabel* hint : {c_.diaBranchClosedPressureHint, c_.Label2})
        SetText(hint, pressureRange);
    const Text flowRange = FlowRangeHint();
    for (QLabel* hint :
         {c_.diaBranchRequestedFlowHint, c_.diaBranchRealFlowHint, c_.diaBranchInitialFlowHint})
        SetText(hint, flowRange);
    UpdatePanel();
}

void BranchPage::SetCaptions(bool translated) {
    // The pressure and flow captions are not in this table, because Load sets them together with
    // their values.
    const Caption captions[] = {
        {LabelText(c_.labelBranchProperties), Translatable(u"Branch properties")},
        {LabelText(c_.diaBranchConfirm), Translatable(u"Confirm changes ?")},
        {LabelText(c_.labelBranchName), Translatable(u"Branch name")},
        {LabelText(c_.labelBranchState), Translatable(u"Branch state")},
        {LabelText(c_.labelBranchMan), Translatable(u"Manufacturer")},
        {LabelText(c_.labelBranchType), Translatable(u"Type")},
        {LabelText(c_.labelBranchDate), Translatable(u"Date of acquisition")},
        {LabelText(c_.labelBranchInitPreset), Translatable(u"Initial presetting")},
        {LabelText(c_.labelBranchSuggestedPresetting), Translatable(u"Suggested presetting")},
        {ButtonText(c_.buttonBranchUsePresetting), Translatable(u"Use")},
        {ButtonText(c_.diaBrCancel), Translatable(u"Cancel")},
        {ButtonText(c_.diaBrOk), Translatable(u"Ok")},
    };
    // Qualified because inside the class the plain name finds this member, which hides the free
    // function.
    tarvio::gui::SetCaptions(captions, translated);
    // The presetting fields are captioned after the valve shown.
    UpdateHints();
    // Comes after the captions, since the names are taken from the labels' new texts.
    NameFieldsAfterLabels(*this);
}

void BranchPage::CmChangeBranch() {
    if (!filling_)
        MarkChanged();
}

void BranchPage::comboboxBranchManufacturerChange() {
    if (filling_)
        return;
    // UpdateHints goes in as a callback, so TakeChosenMaker decides at which point the hints are
    // renewed.
    TakeChosenMaker(c_.comboboxBranchManufacturer, c_.comboboxBranchType,
                    [this] { UpdateHints(); });
    MarkChanged();
    // A new maker touches neither the pressure nor the flow field, so no other signal would renew
    // the suggestion.
    CmSuggestPresetting();
}

void BranchPage::comboboxBranchTypeChange() {
    // An index of -1, as when the list is emptied, means that there is no type whose valve could
    // be loaded.
    if (filling_ || c_.comboboxBranchType->currentIndex() < 0)
        return;
    const std::optional<Error> failure =
        LoadChosenValve(c_.comboboxBranchManufacturer, c_.comboboxBranchType);
    UpdateHints();
    MarkChanged();
    CmSuggestPresetting();
    // Shown last, when the hints, the change mark and the suggestion already match the choice.
    ShowValveError(failure);
}

void BranchPage::CmSuggestPresetting() {
    if (!filling_)
        ShowSuggestedPresetting();
}

void BranchPage::ShowSuggestedPresetting() {
    const PresettingSuggestion suggestion = SuggestPresettingOnPage(ReadPage(), loaded_, valve_);
    SetText(c_.editBranchSuggestedPresetting, suggestion.line);
    // A long reason is read from its start.
    c_.editBranchSuggestedPresetting->setCursorPosition(0);
    // The line may hold a reason instead of a presetting. CmUseSuggestedPresetting copies it
    // unchecked and relies on the button being disabled then.
    c_.buttonBranchUsePresetting->setEnabled(suggestion.presetting.has_value());
}

// The new text runs CmChangeBranch through textChanged. The suggestion is not worked out again, as
// it does not listen to this field.
void BranchPage::CmUseSuggestedPresetting() {
    // Enabled only while the line holds a presetting; typed as the user would type it, so the
    // page is changed and Ok checks and stores it.
    c_.editBranchPresetting->setText(c_.editBranchSuggestedPresetting->text());
}

BranchPageTexts BranchPage::ReadPage() const {
    const FilledTexts& f = filled_;
    BranchPageTexts page;
    page.name = f.Text(c_.editBranchName);
    page.state = f.Choice(c_.comboboxBranchState);
    page.manufacturer = f.Text(c_.comboboxBranchManufacturer);
    page.type = f.Text(c_.comboboxBranchType);
    page.pressure = f.Text(c_.editBranchPressure);
    page.disposalPressure = f.Text(c_.editBranchDisposalPressure);
    page.requestedFlow = f.Text(c_.editBranchRequestedFlow);
    page.initialFlow = f.Text(c_.editBranchInitialFlow);
    page.flow = f.Text(c_.editBranchFlow);
    page.initialPresetting = f.Text(c_.editBranchInitialPresetting);
    page.presetting = f.Text(c_.editBranchPresetting);
    page.date = f.Text(c_.editBranchDate);
    return page;
}

// Maps a field named by a check to its control, so that the base page can reach it. A value
// without a case gives nullptr, so a further PageField that a check of this page can name needs a
// case here.
QWidget* BranchPage::Field(PageField field) const {
    switch (field) {
    case PageField::Name:
        return c_.editBranchName;
    case PageField::Manufacturer:
        return c_.comboboxBranchManufacturer;
    case PageField::Type:
        return c_.comboboxBranchType;
    case PageField::Pressure:
        return c_.editBranchPressure;
    case PageField::DisposalPressure:
        return c_.editBranchDisposalPressure;
    case PageField::RequestedFlow:
        return c_.editBranchRequestedFlow;
    case PageField::InitialFlow:
        return c_.editBranchInitialFlow;
    case PageField::Flow:
        return c_.editBranchFlow;
    case PageField::InitialPresetting:
        return c_.editBranchInitialPresetting;
    case PageField::Presetting:
        return c_.editBranchPresetting;
    }
    return nullptr;
}

} // namespace tarvio::gui
