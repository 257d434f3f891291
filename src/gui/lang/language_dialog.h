#pragma once

#include <QDialog>
#include <optional>
#include <vector>

class QPushButton;
class QRadioButton;

namespace tarvio::gui {

class Dialogs;

// The language dialog, built from the language index each time it is shown: one radio button
// and one label per language, in index order, each name in its language's character set.
class LanguageDialog : public QDialog {
    Q_OBJECT

public:
    explicit LanguageDialog(QWidget* parent = nullptr);

    // The index of the checked language; nothing when none is.
    std::optional<int> CheckedLanguage() const;

private:
    std::vector<QRadioButton*> radios_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Shows the language dialog modally and destroys it. Nothing on Cancel; on OK the language
// checked, or the current language when none is checked.
std::optional<int> ChooseLanguage(Dialogs& dialogs, QWidget* parent);

} // namespace tarvio::gui
