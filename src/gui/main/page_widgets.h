#pragma once

#include "core/common/error.h"
#include "core/common/text.h"
#include "core/main/page_hints.h"
#include "core/project/project.h"
#include "core/valves/valve.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tarvio::gui {

// What both property pages do with their fields.

void SetText(QLineEdit* edit, const Text& text);
void SetText(QLabel* label, const Text& text);
void SetVisible(std::initializer_list<QWidget*> widgets, bool visible);

// The list holds the five state texts, looked up; a state it does not hold selects nothing.
void FillStates(QComboBox* list, Text (*stateText)(int32_t), int32_t state);
// The makers of the catalogue, none selected.
void FillMakers(QComboBox* list, const std::vector<Text>& makers);
// The valve types of the maker, none selected.
void FillTypes(QComboBox* types, std::u16string_view maker);
// Selects the slot's maker and type in the lists, none where the lists do not hold them, and
// loads the slot's valve into the page's valve. The error of the valve's document, for the caller
// to show once it has finished.
std::optional<Error> FillValveLists(QComboBox* makers, QComboBox* types, const TBranch& slot,
                                    TValve& valve);

// The two presetting rows of a page, shown, captioned and hinted as the page's valve has them.
struct PresettingRows {
    QLabel* initialLabel;
    QLineEdit* initial;
    QLabel* initialHint;
    QLabel* label;
    QLineEdit* presetting;
    QLabel* hint;
};
void ShowPresettingRows(const PresettingRows& rows, const PresettingFields& fields);

// Each edit and check box of the page carries the text of its label as shown; a drop-down list
// is named by its current item, its label staying its buddy.
void NameFieldsAfterLabels(const QWidget& page);

} // namespace tarvio::gui
