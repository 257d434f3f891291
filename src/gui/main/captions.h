#pragma once

#include <functional>
#include <span>
#include <string_view>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QString;
class QTabWidget;
class QWidget;

namespace tarvio::gui {

// How a caption shows its text: as it is, with an ellipsis, as a menu heading between dashes,
// or as a tab's text between blanks.
enum class CaptionForm { Plain, Ellipsis, Heading, Tab };

// A control's caption: where it goes and the English text it shows through the lookup.
struct Caption {
    std::function<void(const QString&)> set;
    std::u16string_view source;
    CaptionForm form = CaptionForm::Plain;
};

// Shows each caption, looked up, or as written when not translated.
void SetCaptions(std::span<const Caption> captions, bool translated);

std::function<void(const QString&)> MenuTitle(QMenu* menu);
std::function<void(const QString&)> ItemText(QAction* item);
std::function<void(const QString&)> LabelText(QLabel* label);
std::function<void(const QString&)> ButtonText(QAbstractButton* button);
std::function<void(const QString&)> TabText(QTabWidget* pages, QWidget* tab);

} // namespace tarvio::gui
