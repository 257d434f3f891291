// The main window's texts, through the message lookup, and the Language command.
#include "core/documents/version.h"
#include "core/lang/language_choice.h"
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "gui/lang/language_dialog.h"
#include "gui/main/branch_page.h"
#include "gui/main/captions.h"
#include "gui/main/main_window.h"
#include "gui/main/project_page.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_text.h"

#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>

namespace tarvio::gui {

void TMainF::SetCaptions(bool translated) {
    menus_.SetCaptions(translated);
    const Caption tabs[] = {
        {TabText(pageEdit_, projectPage_), Translatable(u"Project"), CaptionForm::Tab},
        {TabText(pageEdit_, branchPage_), Translatable(u"Branch"), CaptionForm::Tab},
    };
    tarvio::gui::SetCaptions(tabs, translated);
    projectPage_->SetCaptions(translated);
    branchPage_->SetCaptions(translated);
    // Alt and a letter press Ok or Cancel of the page shown, none taking a menu's letter.
    projectPage_->MarkPanelButtons(menus_.titles);
    branchPage_->MarkPanelButtons(menus_.titles);
}

void TMainF::ShowTexts() {
    // Qt draws every script through Unicode: the language's character set is only kept.
    setProperty("charset", CurrentCharset());
    pageEdit_->setProperty("charset", CurrentCharset());
    panelVersion_->setText(ToQString(TranslatePadded(u"Version") + VersionText()));
    SetCaptions(true);
    UpdateTitleAndCommands();
    statusBar()->clearMessage();
}

void TMainF::actLanguageExecute() {
    const std::optional<int> chosen = ChooseLanguage(dialogs_, this);
    if (!chosen)
        return;
    SwitchLanguage(*chosen);
    ShowTexts();
    const std::optional<Error> branchFailure = ShowBranchPage(selectedBranch_);
    // The project page is the one shown, so the project is the selection.
    selectedBranch_ = 0;
    const std::optional<Error> projectFailure = ShowProjectPage();
    BuildProjectTree();
    UpdateTitleAndCommands();
    ShowError(dialogs_, this, branchFailure ? branchFailure : projectFailure);
}

} // namespace tarvio::gui
