/*
 * Fills and shows the fields of a property page, taking the widgets as arguments and keeping no
 * state of its own. The list fillers clear a list, add its items and then set the selection.
 * FillValveLists chains them: the maker selected decides which types are listed, and the slot's
 * type is then looked up among those.
 */
#include "gui/main/page_widgets.h"

#include "core/lang/translate.h"
#include "core/valves/slot_valve.h"
#include "core/valves/valve_catalogue.h"
#include "core/valves/valve_names.h"
#include "gui/platform/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tarvio::gui {

namespace {

// The item that is the text, or none: a list never shows a maker or type the slot does not hold.
void SelectHeld(QComboBox* list, const Text& text) {
    // findText gives -1 for a text not in the list, so a missing text clears the selection just as
    // an empty one does.
    list->setCurrentIndex(text.empty() ? -1 : list->findText(ToQString(text)));
}

} // namespace

void SetText(QLineEdit* edit, const Text& text) {
    edit->setText(ToQString(text));
}

void SetText(QLabel* label, const Text& text) {
    label->setText(ToQString(text));
}

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

void FillStates(QComboBox* list, Text (*stateText)(int32_t), int32_t state) {
    list->clear();
    constexpr int32_t kListedStates = 5;
    for (int32_t i = 0; i < kListedStates; ++i)
        list->addItem(ToQString(Translate(stateText(i))));
    // Set explicitly, as Qt selects the first item added to an empty list. States 0 to 4 select
    // their item; 5 or -1 leaves none selected.
    list->setCurrentIndex(state >= 0 && state < kListedStates ? state : -1);
}

void FillMakers(QComboBox* list, const std::vector<Text>& makers) {
    list->clear();
    for (const Text& maker : makers)
        list->addItem(ToQString(maker));
    list->setCurrentIndex(-1);
}

void FillTypes(QComboBox* types, std::u16string_view maker) {
    types->clear();
    for (const Text& type : ListValveTypes(maker))
        types->addItem(ToQString(type));
    types->setCurrentIndex(-1);
}

std::optional<Error> FillValveLists(QComboBox* makers, QComboBox* types, const TBranch& slot,
                                    TValve& valve) {
    SelectHeld(makers, slot.Manufacturer);
    // The types follow the maker as the list now shows it, so the maker is selected first. The
    // load below takes the slot's own texts, whether or not the lists hold them.
    FillTypes(types, FromQString(makers->currentText()));
    SelectHeld(types, slot.Valve.empty() ? Text() : TypeNameFromFile(slot.Valve));
    return LoadSlotValve(valve, slot.Manufacturer, slot.Valve);
}

void ShowPresettingRows(const PresettingRows& rows, const PresettingFields& fields) {
    SetVisible({rows.initialLabel, rows.initial, rows.initialHint}, fields.initialPresetting);
    SetVisible({rows.label, rows.presetting, rows.hint}, fields.presetting);
    SetText(rows.label, fields.presettingCaption);
    // Read back from the label, so it must follow the caption set above.
    rows.presetting->setAccessibleName(rows.label->text());
    SetText(rows.initialHint, fields.rangeHint);
    SetText(rows.hint, fields.rangeHint);
}

void NameFieldsAfterLabels(const QWidget& page) {
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        QWidget* field = label->buddy();
        // A label without a buddy gives null, which both casts return as null, so it is skipped.
        if (qobject_cast<QLineEdit*>(field) != nullptr ||
            qobject_cast<QCheckBox*>(field) != nullptr)
            field->setAccessibleName(label->text());
    }
}

} // namespace tarvio::gui
