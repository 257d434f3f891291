/*
 * Records what a page's edits and lists show when Take runs, then pairs each control's present
 * value with the recorded one for the caller to compare. Both maps are keyed by the control's
 * address, and a later Take overwrites what an earlier one stored for the same control.
 */
#include "gui/main/filled_texts.h"

#include "gui/platform/qt_text.h"

#include <QComboBox>
#include <QLineEdit>

namespace tarvio::gui {

namespace {

// A control that was never taken gives nullopt, which stays distinct from a recorded empty text or
// index.
template <class Map>
std::optional<typename Map::mapped_type> Lookup(const Map& map, const QObject* control) {
    const auto found = map.find(control);
    if (found == map.end())
        return std::nullopt;
    return found->second;
}

} // namespace

void FilledTexts::Take(std::initializer_list<const QLineEdit*> edits,
                       std::initializer_list<const QComboBox*> lists) {
    for (const QLineEdit* edit : edits)
        texts_[edit] = FromQString(edit->text());
    for (const QComboBox* list : lists) {
        texts_[list] = FromQString(list->currentText());
        choices_[list] = list->currentIndex();
    }
}

PageText FilledTexts::Text(const QLineEdit* edit) const {
    return {FromQString(edit->text()), Lookup(texts_, edit)};
}

PageText FilledTexts::Text(const QComboBox* list) const {
    return {FromQString(list->currentText()), Lookup(texts_, list)};
}

PageChoice FilledTexts::Choice(const QComboBox* list) const {
    return {list->currentIndex(), Lookup(choices_, list)};
}

} // namespace tarvio::gui
