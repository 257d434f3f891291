/*
 * Carries the behaviour that property pages share: the panel with Ok and Cancel, the changed mark,
 * the checks run on Ok and the valve shown on the page. A derived page hands over its panel once
 * its controls exist, calls MarkChanged from its handlers and passes its own rule to PassesChecks.
 * After a successful check it ends with EndConfirmed. The hints and the field to focus come from
 * the derived page.
 */
#include "gui/main/property_page.h"

#include "core/lang/translate.h"
#include "core/main/menu_mnemonics.h"
#include "core/valves/slot_valve.h"
#include "core/valves/valve_names.h"
#include "gui/main/filling_scope.h"
#include "gui/main/page_widgets.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_text.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace tarvio::gui {

PropertyPage::PropertyPage(Dialogs& dialogs, const char* name, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
    // Named before the controls are built: the page's scroll area is named after it.
    setObjectName(name);
}

void PropertyPage::TakePanel(QFrame* panel, QPushButton* ok, QPushButton* cancel) {
    panel_ = panel;
    ok_ = ok;
    cancel_ = cancel;
    connect(ok, &QPushButton::clicked, this, &PropertyPage::okClicked);
    connect(cancel, &QPushButton::clicked, this, &PropertyPage::cancelClicked);
    // Covers the line edits that exist at this moment; one created later would not confirm on
    // Return. changed_ is tested when the key is pressed, so Return on an unchanged page does
    // nothing here.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::returnPressed, this, [this] {
            if (changed_)
                emit okClicked();
        });
}

// Ok and Cancel go in after the captions already taken, so that their marks are chosen with those
// in view. With three taken, Ok is at index 3 and Cancel at 4; the marked forms of the taken ones
// are not used. The buttons' texts are read as they stand, so their captions must be set first.
void PropertyPage::MarkPanelButtons(const std::vector<Text>& taken) {
    std::vector<Text> captions = taken;
    captions.push_back(FromQString(ok_->text()));
    captions.push_back(FromQString(cancel_->text()));
    const std::vector<Text> marked = WithMnemonics(captions);
    ok_->setText(ToQString(marked[marked.size() - 2]));
    cancel_->setText(ToQString(marked.back()));
}

// Emits changed on each call, also when the page is already marked.
void PropertyPage::MarkChanged() {
    changed_ = true;
    panel_->show();
    emit changed();
}

void PropertyPage::MarkUnchanged() {
    changed_ = false;
    panel_->hide();
}

void PropertyPage::UpdatePanel() {
    panel_->setVisible(changed_);
}

// The rule decides whether and when to load a valve. Loading replaces valve_ and refreshes the
// hints even if a later check fails, so the page shows the ranges it was checked against.
bool PropertyPage::PassesChecks(
    const std::function<std::optional<PageFault>(const PageValveLoader&)>& rule) {
    std::optional<Error> failure;
    const auto loadValve = [this, &failure](const Text& maker, const Text& file) {
        failure = LoadSlotValve(valve_, maker, file);
        UpdateHints();
        return RangeOf(valve_);
    };
    const std::optional<PageFault> fault = rule(loadValve);
    // A load error goes before any fault the rule returned, as that fault may rest on a valve that
    // did not load.
    if (failure) {
        ShowValveError(failure);
        return false;
    }
    if (fault) {
        if (QWidget* field = Field(fault->field))
            field->setFocus();
        dialogs_.Message(window(), Translate(fault->message), Translate(u"Error"));
        return false;
    }
    return true;
}

void PropertyPage::EndConfirmed(const std::optional<Error>& loaded) {
    // Cleared first, so the page is already unchanged while an error is shown.
    MarkUnchanged();
    ShowValveError(loaded);
}

void PropertyPage::ShowValveError(const std::optional<Error>& failure) {
    ShowError(dialogs_, window(), failure);
}

void PropertyPage::Run(const std::function<void()>& handler) {
    RunGuarded(dialogs_, window(), handler);
}

void PropertyPage::TakeChosenMaker(const QComboBox* makers, QComboBox* types,
                                   const std::function<void()>& show) {
    if (makers->currentIndex() < 0)
        return;
    valve_.Manufacturer = FromQString(makers->currentText());
    // Held until the method returns, so neither refilling the types nor show counts as the user
    // choosing a type.
    const FillingScope filling(filling_);
    FillTypes(types, valve_.Manufacturer);
    show();
}

// Takes both texts from the lists, so a type must be selected; the file name is derived from the
// type's text.
std::optional<Error> PropertyPage::LoadChosenValve(const QComboBox* makers,
                                                   const QComboBox* types) {
    return LoadSlotValve(valve_, FromQString(makers->currentText()),
                         FileFromTypeName(FromQString(types->currentText())));
}

} // namespace tarvio::gui
