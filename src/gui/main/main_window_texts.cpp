// The main window's texts, through the message lookup.
#include "gui/main/main_window.h"
#include "gui/platform/qt_text.h"
#include "lang/message_catalogue.h"
#include "lang/translate.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <functional>

namespace tarvio::gui {

namespace {

enum class Form { Plain, Ellipsis, Heading, Tab };

struct Caption {
    std::function<void(const QString&)> set;
    std::u16string_view source;
    Form form;
};

Text Decorated(const Text& text, Form form) {
    switch (form) {
    case Form::Plain:
        return text;
    case Form::Ellipsis:
        return text + u"...";
    case Form::Heading:
        return u"--------- " + text + u" ---------";
    case Form::Tab:
        return Text(20, u' ') + text + Text(20, u' ');
    }
    return text;
}

auto Title(QMenu* menu) {
    return [menu](const QString& text) { menu->setTitle(text); };
}
auto ItemText(QAction* item) {
    return [item](const QString& text) { item->setText(text); };
}
auto LabelText(QLabel* label) {
    return [label](const QString& text) { label->setText(text); };
}
auto TabText(QTabWidget* pages, QWidget* tab) {
    return [pages, tab](const QString& text) { pages->setTabText(pages->indexOf(tab), text); };
}

} // namespace

void TMainF::SetCaptions(bool translated) {
    const MainMenus& m = menus_;
    const Caption captions[] = {
        {Title(m.menuitemFile), Translatable(u"File"), Form::Plain},
        {ItemText(m.mProjects), Translatable(u"Projects"), Form::Heading},
        {ItemText(m.menuitemNewProject), Translatable(u"New"), Form::Plain},
        {ItemText(m.menuitemOpenProject), Translatable(u"Open"), Form::Ellipsis},
        {ItemText(m.menuitemSaveProject), Translatable(u"Save"), Form::Plain},
        {ItemText(m.menuitemSaveAsProject), Translatable(u"Save as"), Form::Ellipsis},
        {ItemText(m.menuitemExportXls), Translatable(u"Export to XLS"), Form::Plain},
        {ItemText(m.menuitemExportCsv), Translatable(u"Export to CSV"), Form::Plain},
        {ItemText(m.menuitemExportHtml), Translatable(u"Export to HTM"), Form::Plain},
        {ItemText(m.mRecords), Translatable(u"Records"), Form::Heading},
        {ItemText(m.menuitemOpenRecord), Translatable(u"Open record file"), Form::Ellipsis},
        {ItemText(m.menuitemOpenQuickRecord), Translatable(u"Open quick record file"),
         Form::Ellipsis},
        {ItemText(m.menuitemExit), Translatable(u"Exit"), Form::Plain},
        {Title(m.menuitemEdit), Translatable(u"Edit"), Form::Plain},
        {ItemText(m.menuitemAddBranch2), Translatable(u"Add branch"), Form::Plain},
        {ItemText(m.menuitemDeleteBranch2), Translatable(u"Delete branch"), Form::Ellipsis},
        {ItemText(m.menuitemMoveBranchUp2), Translatable(u"Move branch up"), Form::Plain},
        {ItemText(m.menuitemMoveBranchDown2), Translatable(u"Move branch down"), Form::Plain},
        {Title(m.menuitemPrint2), Translatable(u"Print"), Form::Plain},
        {ItemText(m.menuitemPrint), Translatable(u"Print"), Form::Ellipsis},
        {Title(m.menuitemOptions), Translatable(u"Options"), Form::Plain},
        {ItemText(m.menuitemUnits), Translatable(u"Flow and pressure units"), Form::Ellipsis},
        {ItemText(m.menuitemLanguage), Translatable(u"Language"), Form::Ellipsis},
        {ItemText(m.menuitemAddBranch), Translatable(u"Add branch"), Form::Plain},
        {ItemText(m.menuitemDeleteBranch), Translatable(u"Delete branch"), Form::Ellipsis},
        {ItemText(m.menuitemMoveBranchUp), Translatable(u"Move branch up"), Form::Plain},
        {ItemText(m.menuitemMoveBranchDown), Translatable(u"Move branch down"), Form::Plain},
        {LabelText(labelProjectProperties_), Translatable(u"Project properties"), Form::Plain},
        {LabelText(labelBranchProperties_), Translatable(u"Branch properties"), Form::Plain},
        {TabText(pageEdit_, tabPrj_), Translatable(u"Project"), Form::Tab},
        {TabText(pageEdit_, tabBranch_), Translatable(u"Branch"), Form::Tab},
    };
    for (const Caption& caption : captions) {
        const Text text = translated ? Translate(caption.source) : Text(caption.source);
        caption.set(ToQString(Decorated(text, caption.form)));
    }
}

void TMainF::ApplyTexts() {
    LoadTranslationTable();
    panelVersion_->setText(ToQString(TranslatePadded(u"Version") + u"15.0.0"));
    SetCaptions(true);
    UpdateTitleAndCommands();
    statusBar()->clearMessage();
}

} // namespace tarvio::gui
