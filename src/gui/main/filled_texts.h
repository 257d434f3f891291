#pragma once

#include "core/main/page_field.h"

#include <initializer_list>
#include <map>

class QComboBox;
class QLineEdit;
class QObject;

namespace tarvio::gui {

// What the fields of a page showed when it was last filled from the model, so that Ok can tell
// the fields the user changed from those that keep the model's value.
class FilledTexts {
public:
    // Takes what the fields show now as what they were filled with.
    void Take(std::initializer_list<const QLineEdit*> edits,
              std::initializer_list<const QComboBox*> lists);

    // The edit's text, the list's current text, the list's current index.
    PageText Text(const QLineEdit* edit) const;
    PageText Text(const QComboBox* list) const;
    PageChoice Choice(const QComboBox* list) const;

private:
    std::map<const QObject*, tarvio::Text> texts_;
    std::map<const QObject*, int32_t> choices_;
};

} // namespace tarvio::gui
