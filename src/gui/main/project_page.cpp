/*
 * Connects the fields of the project page to the project's data and to the common valve kept in
 * valve_. Load writes a project into the fields, the change handlers mark the page as changed, and
 * ApplyChanges reads the fields back, checks them and loads the page again from the stored result.
 * Filling the fields fires the same Qt signals as a user's edit, so the fillers hold filling_ and
 * the handlers return at once while it is set. Which valve fields are shown follows from the check
 * box, the selected type and valve_ together.
 */
#include "gui/main/project_page.h"

#include "core/lang/translate.h"
#include "core/main/page_hints.h"
#include "core/units/date_text.h"
#include "core/units/pressure.h"
#include "gui/main/captions.h"
#include "gui/main/filling_scope.h"
#include "gui/main/page_widgets.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace tarvio::gui {

ProjectPage::ProjectPage(Dialogs& dialogs, QWidget* parent)
    : PropertyPage(dialogs, "TabPrj", parent), c_(BuildProjectPage(this)) {
    // TakePanel connects the Return key of the line edits it finds under the page, so the controls
    // in c_ must be built by now.
    TakePanel(c_.diaSaveChangesPrj, c_.buttonOk, c_.buttonCancel);
    const auto guarded = [this](void (ProjectPage::*handler)()) { return Slot(handler); };
    for (QLineEdit* edit : {c_.editProjectName, c_.editPrjDate, c_.editPrjInputPressure,
                            c_.editPrjInitPresetting, c_.editPrjPresetting})
        connect(edit, &QLineEdit::textChanged, this, guarded(&ProjectPage::CmChangePrj));
    connect(c_.comboboxProjectState, &QComboBox::currentIndexChanged, this,
            guarded(&ProjectPage::CmChangePrj));
    connect(c_.checkboxPrjCommonValve, &QCheckBox::toggled, this,
            guarded(&ProjectPage::CmVentilZmena));
    connect(c_.comboboxPrjManufacturer, &QComboBox::currentIndexChanged, this,
            guarded(&ProjectPage::comboboxPrjManufacturerChange));
    connect(c_.comboboxPrjType, &QComboBox::currentIndexChanged, this,
            guarded(&ProjectPage::comboboxPrjTypeChange));
}

void ProjectPage::SetMakers(const std::vector<Text>& makers) {
    // Adding the items changes the current index, which would otherwise reach the maker handler
    // and mark the page as changed.
    const FillingScope filling(filling_);
    FillMakers(c_.comboboxPrjManufacturer, makers);
}

// Leaves changed_ as it is: the panel is shown or hidden by the old value until ApplyChanges
// clears it through EndConfirmed. The failure is carried to the end, so the remaining fields are
// filled even when the valve does not load.
std::optional<Error> ProjectPage::Load(const TProject& project) {
    const FillingScope filling(filling_);
    // Branch 0 is the project's own entry and holds the common valve, its presettings and the
    // date, so Branches must not be empty.
    const TBranch& common = project.Branches[0];
    SetText(c_.editProjectName, project.Name);
    FillStates(c_.comboboxProjectState, ProjectStateText, project.State);
    SetText(c_.labelPrjInputPressure, PressureCaption(Translate(u"Input pressure")));
    SetText(c_.editPrjInputPressure, PressureText(project.Input_Pressure));
    c_.checkboxPrjCommonValve->setChecked(project.Use_Main_Valve);
    // Filled also while hidden, so that they never hold another project's values.
    SetText(c_.editPrjPresetting, PresettingText(common.Presetting));
    SetText(c_.editPrjInitPresetting, PresettingText(common.Init_Presetting));
    std::optional<Error> failure;
    if (project.Use_Main_Valve) {
        failure = FillValveLists(c_.comboboxPrjManufacturer, c_.comboboxPrjType, common, valve_);
    } else {
        // Without a common valve no type is selected, so the presetting rows do not follow
        // whatever valve_ still holds from before.
        c_.comboboxPrjManufacturer->setCurrentIndex(-1);
        c_.comboboxPrjType->clear();
    }
    SetText(c_.editPrjDate, NormaliseDateText(common.Date));
    // Comes after the valve and the lists are set, because the presetting rows depend on both.
    UpdateHints();
    // Taken once the fields hold their loaded values. ReadPage reads these same fields through
    // filled_, so a field added to one belongs in the other; the check box is read directly.
    filled_.Take({c_.editProjectName, c_.editPrjInputPressure, c_.editPrjInitPresetting,
                  c_.editPrjPresetting, c_.editPrjDate},
                 {c_.comboboxProjectState, c_.comboboxPrjManufacturer, c_.comboboxPrjType});
    NameFieldsAfterLabels(*this);
    return failure;
}

bool ProjectPage::ApplyChanges(TProject& project) {
    // The rule works on a copy, so a failed check leaves the caller's project untouched, even if
    // the rule had already stored some of the fields.
    TProject stored = project;
    if (!PassesChecks([this, &stored](const PageValveLoader& loadValve) {
            return ConfirmProjectPage(ReadPage(), loadValve, stored);
        }))
        return false;
    project = std::move(stored);
    // Load runs before EndConfirmed, which then clears the changed mark, hides the panel and
    // passes on the load's error.
    EndConfirmed(Load(project));
    return true;
}

void ProjectPage::UpdateHints() {
    ShowCommonValveFields();
    SetText(c_.labelPrjInputPressureHint, PressureRangeHint());
    UpdatePanel();
}

// Does not load a valve; it shows what valve_ and the lists hold now. With the box checked but no
// type selected, the maker and type fields are visible while PresettingFieldsOf is told that there
// is no valve to show.
void ProjectPage::ShowCommonValveFields() {
    const bool common = c_.checkboxPrjCommonValve->isChecked();
    SetVisible(
        {c_.labelPrjManufacturer, c_.comboboxPrjManufacturer, c_.labelPrjType, c_.comboboxPrjType},
        common);
    ShowPresettingRows(
        {c_.labelPrjInitPresetting, c_.editPrjInitPresetting, c_.labelPrjInitPresettingHint,
         c_.labelPrjPresetting, c_.editPrjPresetting, c_.labelPrjPresettingHint},
        PresettingFieldsOf(valve_, common && c_.comboboxPrjType->currentIndex() >= 0));
}

// The second presetting label is not in the table, because its caption comes from the valve
// through UpdateHints. The input pressure label is not there either: Load sets it together with
// the unit.
void ProjectPage::SetCaptions(bool translated) {
    const Caption captions[] = {
        {LabelText(c_.labelProjectProperties), Translatable(u"Project properties")},
        {LabelText(c_.labelPrjConfirm), Translatable(u"Confirm changes ?")},
        {LabelText(c_.labelPrjName), Translatable(u"Project name")},
        {LabelText(c_.labelPrjState), Translatable(u"Project state")},
        {LabelText(c_.labelPrjDate), Translatable(u"Date of acquisition")},
        {LabelText(c_.labelPrjCommonValve), Translatable(u"Common valve")},
        {LabelText(c_.labelPrjManufacturer), Translatable(u"Manufacturer")},
        {LabelText(c_.labelPrjType), Translatable(u"Type")},
        {LabelText(c_.labelPrjInitPresetting), Translatable(u"Initial presetting")},
        {ButtonText(c_.buttonCancel), Translatable(u"Cancel")},
        {ButtonText(c_.buttonOk), Translatable(u"Ok")},
    };
    // Qualified because the member of the same name hides the free function.
    tarvio::gui::SetCaptions(captions, translated);
    // The presetting fields are captioned after the valve shown.
    UpdateHints();
    // Runs last, so that the accessible names are copied from the new captions.
    NameFieldsAfterLabels(*this);
}

void ProjectPage::CmChangePrj() {
    if (!filling_)
        MarkChanged();
}

// Toggling the box changes only what is shown. The selected maker and type and the loaded valve
// stay, so unchecking and checking again brings the same fields back.
void ProjectPage::CmVentilZmena() {
    if (filling_)
        return;
    ShowCommonValveFields();
    CmChangePrj();
}

void ProjectPage::comboboxPrjManufacturerChange() {
    if (filling_)
        return;
    // The type list is refilled with nothing selected, so the presetting rows are updated as for
    // no valve until a type is chosen.
    TakeChosenMaker(c_.comboboxPrjManufacturer, c_.comboboxPrjType,
                    [this] { ShowCommonValveFields(); });
    MarkChanged();
}

void ProjectPage::comboboxPrjTypeChange() {
    // An index of -1 means the type was cleared, not chosen, so there is no valve to load.
    if (filling_ || c_.comboboxPrjType->currentIndex() < 0)
        return;
    const std::optional<Error> failure =
        LoadChosenValve(c_.comboboxPrjManufacturer, c_.comboboxPrjType);
    // The hints come from the valve just loaded, so they follow the load. The error is shown last,
    // when the page is already up to date and marked as changed.
    UpdateHints();
    CmChangePrj();
    ShowValveError(failure);
}

ProjectPageTexts ProjectPage::ReadPage() const {
    const FilledTexts& f = filled_;
    ProjectPageTexts page;
    page.name = f.Text(c_.editProjectName);
    page.state = f.Choice(c_.comboboxProjectState);
    page.inputPressure = f.Text(c_.editPrjInputPressure);
    page.commonValve = c_.checkboxPrjCommonValve->isChecked();
    page.manufacturer = f.Text(c_.comboboxPrjManufacturer);
    page.type = f.Text(c_.comboboxPrjType);
    page.initialPresetting = f.Text(c_.editPrjInitPresetting);
    page.presetting = f.Text(c_.editPrjPresetting);
    page.date = f.Text(c_.editPrjDate);
    return page;
}

// Tells PassesChecks which control gets the focus for a fault. With null the focus stays where it
// is, and the message is still shown.
QWidget* ProjectPage::Field(PageField field) const {
    switch (field) {
    case PageField::Name:
        return c_.editProjectName;
    case PageField::Pressure:
        return c_.editPrjInputPressure;
    case PageField::Manufacturer:
        return c_.comboboxPrjManufacturer;
    case PageField::Type:
        return c_.comboboxPrjType;
    case PageField::InitialPresetting:
        return c_.editPrjInitPresetting;
    case PageField::Presetting:
        return c_.editPrjPresetting;
    default:
        return nullptr;
    }
}

} // namespace tarvio::gui
