// The main window's texts, through the message lookup, and the Language command.
#include "core/documents/version.h"
#include "core/lang/language_choice.h"
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "core/main/menu_mnemonics.h"
#include "gui/lang/language_dialog.h"
#include "gui/main/main_window.h"
#include "gui/platform/qt_text.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <functional>
#include <vector>

namespace tarvio::gui {

namespace {

// How Decorated dresses a caption after it is translated, so that the message looked up is the
// bare text: "Open" is looked up and "Open..." is shown.
enum class Form { Plain, Ellipsis, Heading, Tab };

// One row of the caption table. The source is only a view, so its characters must outlive the row,
// as the literals in SetCaptions do.
struct Caption {
    std::function<void(const QString&)> set;
    std::u16string_view source;
    Form form;
};

// Adds the dressing around a text that is already in its final language. Heading makes "---------
// Projects ---------" of "Projects"; Tab puts 20 spaces on each side, so "Branch" becomes 46
// characters wide.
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
    // Reached only by a value outside the enumeration, which then counts as Plain.
    return text;
}

// Each of these helpers keeps a bare pointer to its control, so the control must exist when the
// setter runs. SetCaptions runs them at once and lets them go.
auto Title(QMenu* menu) {
    return [menu](const QString& text) { menu->setTitle(text); };
}
auto ItemText(QAction* item) {
    return [item](const QString& text) { item->setText(text); };
}
auto LabelText(QLabel* label) {
    return [label](const QString& text) { label->setText(text); };
}
auto ButtonText(QAbstractButton* button) {
    return [button](const QString& text) { button->setText(text); };
}
auto TabText(QTabWidget* pages, QWidget* tab) {
    // The index is looked up when the text is set, so the caption follows its page even if the
    // order of the tabs changes.
    return [pages, tab](const QString& text) { pages->setTabText(pages->indexOf(tab), text); };
}

} // namespace

// Sets the fixed captions of the menus and both pages, as source texts when translated is false.
// The menus, the pages and their controls must have been built, since their pointers are used
// unchecked.
void TMainF::SetCaptions(bool translated) {
    const MainMenus& m = menus_;
    // One row for each control: "Add branch" stands twice because two menu items carry it. A
    // control without a row keeps its text here when the language changes, as the labels of the
    // pressures and flows do.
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
        {LabelText(prj_.labelProjectProperties), Translatable(u"Project properties"), Form::Plain},
        {LabelText(br_.labelBranchProperties), Translatable(u"Branch properties"), Form::Plain},
        {LabelText(prj_.labelPrjConfirm), Translatable(u"Confirm changes ?"), Form::Plain},
        {LabelText(br_.diaBranchConfirm), Translatable(u"Confirm changes ?"), Form::Plain},
        {LabelText(prj_.labelPrjName), Translatable(u"Project name"), Form::Plain},
        {LabelText(prj_.labelPrjState), Translatable(u"Project state"), Form::Plain},
        {LabelText(prj_.labelPrjDate), Translatable(u"Date of acquisition"), Form::Plain},
        {LabelText(prj_.labelPrjCommonValve), Translatable(u"Common valve"), Form::Plain},
        {LabelText(prj_.labelPrjManufacturer), Translatable(u"Manufacturer"), Form::Plain},
        {LabelText(prj_.labelPrjType), Translatable(u"Type"), Form::Plain},
        {LabelText(prj_.labelPrjInitPresetting), Translatable(u"Initial presetting"), Form::Plain},
        {TabText(pageEdit_, tabPrj_), Translatable(u"Project"), Form::Tab},
        {TabText(pageEdit_, tabBranch_), Translatable(u"Branch"), Form::Tab},
        {LabelText(br_.labelBranchName), Translatable(u"Branch name"), Form::Plain},
        {LabelText(br_.labelBranchState), Translatable(u"Branch state"), Form::Plain},
        {LabelText(br_.labelBranchMan), Translatable(u"Manufacturer"), Form::Plain},
        {LabelText(br_.labelBranchType), Translatable(u"Type"), Form::Plain},
        {LabelText(br_.labelBranchDate), Translatable(u"Date of acquisition"), Form::Plain},
        {LabelText(br_.labelBranchInitPreset), Translatable(u"Initial presetting"), Form::Plain},
        {LabelText(br_.labelBranchSuggestedPresetting), Translatable(u"Suggested presetting"),
         Form::Plain},
        {ButtonText(br_.buttonBranchUsePresetting), Translatable(u"Use"), Form::Plain},
        {ButtonText(prj_.buttonCancel), Translatable(u"Cancel"), Form::Plain},
        {ButtonText(prj_.buttonOk), Translatable(u"Ok"), Form::Plain},
        {ButtonText(br_.diaBrCancel), Translatable(u"Cancel"), Form::Plain},
        {ButtonText(br_.diaBrOk), Translatable(u"Ok"), Form::Plain},
    };
    for (const Caption& caption : captions) {
        const Text text = translated ? Translate(caption.source) : Text(caption.source);
        caption.set(ToQString(Decorated(text, caption.form)));
    }
    // Alt and a letter open each menu of the bar, whatever the language.
    QMenu* const bar[] = {m.menuitemFile, m.menuitemEdit, m.menuitemPrint2, m.menuitemOptions};
    // The loop above has just written the titles afresh, so the marks of an earlier run are gone
    // before new ones are chosen.
    std::vector<Text> titles;
    for (const QMenu* menu : bar)
        titles.push_back(FromQString(menu->title()));
    // The results are matched to the menus by position: marked[1] goes to bar[1], the Edit menu.
    // WithMnemonics must therefore keep the order and return no more than the four titles it was
    // given.
    const std::vector<Text> marked = WithMnemonics(titles);
    for (size_t i = 0; i < marked.size(); ++i)
        bar[i]->setTitle(ToQString(marked[i]));
}

// The table is loaded first because ShowTexts looks its texts up. The Language command calls
// SwitchLanguage and then ShowTexts instead.
void TMainF::ApplyTexts() {
    LoadTranslationTable();
    ShowTexts();
}

void TMainF::ShowTexts() {
    // Qt draws every script through Unicode: the language's character set is only kept.
    setProperty("charset", CurrentCharset());
    pageEdit_->setProperty("charset", CurrentCharset());
    // No space is added between the word and the version, so a gap can only come from the padded
    // translation.
    panelVersion_->setText(ToQString(TranslatePadded(u"Version") + VersionText()));
    SetCaptions(true);
    // Must follow SetCaptions: it copies the label texts, and run earlier it would leave the
    // fields named in the previous language.
    NameFieldsAfterLabels();
    UpdateTitleAndCommands();
    statusBar()->clearMessage();
}

void TMainF::NameFieldsAfterLabels() {
    // A drop-down list is named by its current item; its label stays its buddy.
    for (const QLabel* label : findChildren<QLabel*>()) {
        // Labels without a buddy, such as headings and hints, give null here; qobject_cast passes
        // null through, so the test below skips them. The buddies are set by Rows in the page
        // layout.
        QWidget* field = label->buddy();
        if (qobject_cast<QLineEdit*>(field) != nullptr ||
            qobject_cast<QCheckBox*>(field) != nullptr)
            field->setAccessibleName(label->text());
    }
}

void TMainF::actLanguageExecute() {
    const std::optional<int> chosen = ChooseLanguage(dialogs_, this);
    // No choice was made, so the language, the pages and the selection stay as they were.
    if (!chosen)
        return;
    SwitchLanguage(*chosen);
    ShowTexts();
    // Refills the branch page while selectedBranch_ still holds the old selection, so that its
    // contents are shown anew as well. The value is 0 here if the project was selected.
    ShowBranchPage(selectedBranch_);
    // The project page is the one shown, so the project is the selection.
    selectedBranch_ = 0;
    ShowProjectPage();
    // The tree picks its current item from selectedBranch_, so it is built after the reset;
    // otherwise it would mark a branch while the project page is in front.
    BuildProjectTree();
    UpdateTitleAndCommands();
}

} // namespace tarvio::gui
