/*
 * Lets the user pick a language from a list built out of LanguageChoices. The position in that
 * list is the language's index throughout: it places the row, names the controls and is what
 * CheckedLanguage gives back. The layout is computed in fixed pixels, so the dialog's height grows
 * with the number of languages. ChooseLanguage runs the dialog once and returns the choice,
 * leaving it to the caller to apply it.
 */
#include "gui/lang/language_dialog.h"

#include "core/lang/language_choice.h"
#include "core/lang/message_catalogue.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/qt_text.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace tarvio::gui {

namespace {

constexpr int kRowHeight = 20;
constexpr int kMargin = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

// "MS Sans Serif", size 9; the character set is kept beside it, as Qt draws every script
// through Unicode.
QFont DialogFont() {
    QFont font(QStringLiteral("MS Sans Serif"), 9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The charset is stored as a dynamic property and does not change the font that is set.
void SetFont(QWidget* widget, uint8_t charset) {
    widget->setFont(DialogFont());
    widget->setProperty("charset", charset);
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(name);
    button->setGeometry(left, top, kButtonWidth, kButtonHeight);
    SetFont(button, CurrentCharset());
    return button;
}

} // namespace

LanguageDialog::LanguageDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("LanguageDialog");
    setWindowTitle(QStringLiteral("Language"));
    // CustomizeWindowHint switches off the default title bar controls, so just those listed here
    // appear.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    const std::vector<LanguageChoice> choices = LanguageChoices();
    const int count = static_cast<int>(choices.size());
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < count; ++i) {
        const int top = kRowHeight * i + kMargin;
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QStringLiteral("radioLanguage%1").arg(i));
        radio->setGeometry(kMargin, top, 20, kRowHeight);
        // If the current language is not in the list, no button starts checked and CheckedLanguage
        // may find none.
        radio->setChecked(i == CurrentLanguage());
        group->addButton(radio, i);
        auto* label = new QLabel(ToQString(choices[i].name), this);
        label->setObjectName(QStringLiteral("labelLanguage%1").arg(i));
        label->setGeometry(28, top, 180, kRowHeight);
        SetFont(label, choices[i].charset);
        label->setBuddy(radio);
        // The radio button has no text of its own, so a screen reader takes its name from the
        // label.
        radio->setAccessibleName(label->text());
        // Must stay in index order, since CheckedLanguage returns the position.
        radios_.push_back(radio);
    }
    // With 5 languages the last row ends at 108, the buttons start at 120 and end at 145, and the
    // dialog is 190 high.
    const int buttonsTop = kRowHeight * count + 20;
    ok_ = Button(this, "buttonOk", "Ok", kMargin, buttonsTop);
    cancel_ = Button(this, "buttonCancel", "Cancel", kButtonWidth + 16, buttonsTop);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(200, kRowHeight * count + 90);
    // Centring needs the final size, so it follows setFixedSize. Without a screen the position is
    // left to the system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

std::optional<int> LanguageDialog::CheckedLanguage() const {
    for (size_t i = 0; i < radios_.size(); ++i)
        if (radios_[i]->isChecked())
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> ChooseLanguage(Dialogs& dialogs, QWidget* parent) {
    LanguageDialog dialog(parent);
    // The caller can tell Cancel, which gives nothing, from OK with the current language
    // unchanged, which gives its index.
    if (!dialogs.RunModal(dialog))
        return std::nullopt;
    return dialog.CheckedLanguage().value_or(CurrentLanguage());
}

} // namespace tarvio::gui
