/*
 * Gives controls of different kinds their captions in one loop: each Caption carries a setter,
 * made by one of the small functions below, and SetCaptions passes it the finished text. The
 * setters hold bare pointers, so a control must still exist when its caption is set.
 */
#include "gui/main/captions.h"

#include "core/common/text.h"
#include "core/lang/translate.h"
#include "gui/platform/qt_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace tarvio::gui {

namespace {

Text Decorated(const Text& text, CaptionForm form) {
    switch (form) {
    case CaptionForm::Plain:
        return text;
    case CaptionForm::Ellipsis:
        return text + u"...";
    case CaptionForm::Heading:
        return u"--------- " + text + u" ---------";
    case CaptionForm::Tab:
        // Twenty blanks on each side: a text of 4 characters becomes 44 long.
        return Text(20, u' ') + text + Text(20, u' ');
    }
    return text;
}

} // namespace

void SetCaptions(std::span<const Caption> captions, bool translated) {
    for (const Caption& caption : captions) {
        // Looked up before it is decorated, so the lookup gets the source without dots, dashes or
        // blanks.
        const Text text = translated ? Translate(caption.source) : Text(caption.source);
        caption.set(ToQString(Decorated(text, caption.form)));
    }
}

std::function<void(const QString&)> MenuTitle(QMenu* menu) {
    return [menu](const QString& text) { menu->setTitle(text); };
}

std::function<void(const QString&)> ItemText(QAction* item) {
    return [item](const QString& text) { item->setText(text); };
}

std::function<void(const QString&)> LabelText(QLabel* label) {
    return [label](const QString& text) { label->setText(text); };
}

std::function<void(const QString&)> ButtonText(QAbstractButton* button) {
    return [button](const QString& text) { button->setText(text); };
}

std::function<void(const QString&)> TabText(QTabWidget* pages, QWidget* tab) {
    // The index is found anew at each call, so moved tabs keep their own captions.
    return [pages, tab](const QString& text) { pages->setTabText(pages->indexOf(tab), text); };
}

} // namespace tarvio::gui
