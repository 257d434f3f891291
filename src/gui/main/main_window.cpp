// The main window's start-up, the project commands New, Open, Save and Save as, the save prompt,
// closing, and the title and command states.
#include "gui/main/main_window.h"

#include "core/common/error.h"
#include "core/common/number.h"
#include "core/documents/user_folder.h"
#include "core/documents/version.h"
#include "core/lang/language_choice.h"
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "core/settings/settings.h"
#include "core/valves/process_valves.h"
#include "core/valves/slot_valve.h"
#include "core/valves/valve.h"
#include "core/valves/valve_catalogue.h"
#include "gui/main/project_tree_view.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/incomplete_file.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/save_names.h"
#include "gui/quickrecords/quick_records_window.h"
#include "gui/records/new_record_dialog.h"
#include "gui/records/records_window.h"
#include "gui/units/unit_selection_dialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <filesystem>
#include <optional>

namespace tarvio::gui {

namespace {

constexpr char16_t kProjectFilter[] = u"Project files|*.proj|All Files|*.*";

} // namespace

ValveSelection TMainF::SelectionOfCurrentValve() {
    return SelectionOf(CurrentValve);
}

TMainF::TMainF(Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    CreateControls();
    Connect(menus_.actNewPrj, &TMainF::actNewPrjExecute);
    Connect(menus_.actOpenPrjFile, &TMainF::actOpenPrjFileExecute);
    Connect(menus_.actSave, &TMainF::actSaveExecute);
    Connect(menus_.actSaveAs, &TMainF::actSaveAsExecute);
    Connect(menus_.actAddBranch, &TMainF::actAddBranchExecute);
    Connect(menus_.actDeleteBranch, &TMainF::actDeleteBranchExecute);
    Connect(menus_.actMoveBranchUp, &TMainF::actMoveBranchUpExecute);
    Connect(menus_.actMoveBranchDown, &TMainF::actMoveBranchDownExecute);
    Connect(menus_.actUnits, &TMainF::actUnitsExecute);
    Connect(menus_.actOpenRecordFile, &TMainF::actOpenRecordFileExecute);
    Connect(menus_.actionOpenQuickRecord, &TMainF::actionOpenQuickRecordExecute);
    Connect(menus_.actNewRecord, &TMainF::actNewRecordExecute);
    Connect(menus_.actReadRecord, &TMainF::actReadRecordExecute);
    Connect(menus_.actLanguage, &TMainF::actLanguageExecute);
    ConnectPages();
    Connect(menus_.menuitemPrint, &TMainF::CmProjektPrint);
    Connect(menus_.menuitemExportXls, &TMainF::menuitemExportXlsClick);
    Connect(menus_.menuitemExportHtml, &TMainF::menuitemExportHtmlClick);
    Connect(menus_.menuitemExportCsv, &TMainF::menuitemExportCsvClick);
    connect(menus_.menuitemExit, &QAction::triggered, this, &QWidget::close);
    connect(treeviewProject_, &QTreeWidget::itemClicked, this,
            Guarded(dialogs_, this, [this] { CmVyberPol(); }));
    connect(treeviewProject_, &ProjectTreeView::nodeChosenByKey, this,
            Guarded(dialogs_, this, [this] { CmVyberPol(); }));

    PlaceOnScreen(kAssumedFrame);
}

void TMainF::Connect(QAction* action, void (TMainF::*handler)()) {
    connect(action, &QAction::triggered, this,
            Guarded(dialogs_, this, [this, handler] { (this->*handler)(); }));
}

void TMainF::Start() {
    // Each step in its own guard: a missing language file is shown once, and the maker list
    // and the new project are there all the same.
    RunGuarded(dialogs_, this, [this] {
        settings_ = LoadSettings(SettingsFilePath());
        ApplySettings(settings_);
    });
    RunGuarded(dialogs_, this, [] { LoadLanguageIndex(); });
    // A language of the settings that cannot be loaded gives way to English, said once here and
    // stored when the window closes.
    RunGuarded(dialogs_, this, [this] {
        if (const auto fault = UseLanguageOrEnglish(settings_.language)) {
            settings_.language = CurrentLanguage();
            dialogs_.Message(this,
                             Translate(u"The language cannot be loaded, English is used") + u"\n" +
                                 FromPath(fault->file),
                             Translate(u"Language"));
        }
    });
    RunGuarded(dialogs_, this, [this] {
        try {
            ApplyTexts();
        } catch (const Error& error) {
            const auto fault = LanguageFaultOf(CurrentLanguage());
            if (!fault)
                throw;
            ShowFileError(dialogs_, this, FromPath(fault->file), error.Message());
        }
    });
    RunGuarded(dialogs_, this, [this] {
        LoadMakerList(makers_);
        FillMakerLists();
    });
    RunGuarded(dialogs_, this, [this] { actNewPrjExecute(); });
    RunGuarded(dialogs_, this, [this] {
        projectPageChanged_ = false;
        branchPageChanged_ = false;
        MarkBranchPageUnchanged();
        UpdateHints();
        newBranchPending_ = false;
    });
    RunGuarded(dialogs_, this, [this] { panelVersion_->setText(ToQString(VersionText())); });
}

void TMainF::actNewPrjExecute() {
    if (!SavePrompt())
        return;
    session_.New(SelectionOfCurrentValve()); // without the template: an empty new project
    selectedBranch_ = 0;
    BuildProjectTree();
    ShowBranchPage(1);
    ShowProjectPage();
    UpdateTitleAndCommands();
    ActivatePage(tabPrj_);
    StatusText(Translate(u"New project"));
}

void TMainF::actOpenPrjFileExecute() {
    if (!SavePrompt())
        return;
    const auto path =
        dialogs_.OpenFileName(this, kProjectFilter, FromPath(session_.DialogFolder()));
    if (path)
        OpenProjectFile(ToPath(*path));
}

void TMainF::OpenProjectFile(const std::filesystem::path& file) {
    OpenResult opened;
    std::optional<DocumentRead> read;
    try {
        // A cut file opens, when the user wants it, as a new project that is modified.
        read = ReadAskingForIncomplete(dialogs_, this, FromPath(file), [&](IncompleteFile take) {
            opened = session_.Open(file, ValveFlags::Refresh, take);
            return opened.read;
        });
    } catch (const Error& error) {
        ShowFileError(dialogs_, this, FromPath(file), error);
        return;
    }
    if (!read)
        return;
    if (*read == DocumentRead::NotRead) {
        ShowFileError(dialogs_, this, FromPath(file));
        return;
    }
    // The project page is the one shown, so the project is the selection.
    selectedBranch_ = 0;
    BuildProjectTree();
    ShowBranchPage(1);
    ShowProjectPage();
    UpdateTitleAndCommands();
    filling_ = false;
    StatusText(Translate(u"Project opened"));
    // A valve document's error is shown once, over the project it belongs to.
    if (opened.valveFailure)
        throw *opened.valveFailure;
}

void TMainF::actSaveExecute() {
    if (Project().Modified && !Project().IsNew)
        SaveProject();
}

void TMainF::actSaveAsExecute() {
    SaveProjectAs();
}

bool TMainF::SaveProject() {
    if (!session_.Save()) {
        ShowFileError(dialogs_, this, Project().FilePath);
        return false;
    }
    UpdateTitleAndCommands();
    StatusText(Translate(u"Project saved"));
    return true;
}

bool TMainF::SaveProjectAs() {
    // The project's own file is offered; a new one starts where the last file was.
    const Text start = Project().IsNew ? FromPath(session_.DialogFolder()) : Project().FilePath;
    const auto chosen = dialogs_.SaveFileName(this, kProjectFilter, u"proj", start);
    if (!chosen)
        return false;
    const Text path = WithProjectExtension(FromPath(*chosen));
    // The dialog asked about the name it saw; the name with ".proj" appended is asked here.
    if (!MayReplace(dialogs_, this, *chosen, ToPath(path)))
        return false;
    if (!session_.SaveAs(ToPath(path))) {
        ShowFileError(dialogs_, this, path);
        return false;
    }
    UpdateTitleAndCommands();
    StatusText(Translate(u"Project saved"));
    return true;
}

bool TMainF::SavePrompt() {
    if (!Project().Modified)
        return true;
    switch (
        dialogs_.AskOrCancel(this, Translate(u"Save now?"), Translate(u"Project was not saved"))) {
    case Dialogs::Answer::Yes:
        return Project().IsNew ? SaveProjectAs() : SaveProject();
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

bool TMainF::event(QEvent* event) {
    // The status line keeps what the last command reported while the pointer passes over the
    // menus; their items carry no tips of their own.
    if (event->type() == QEvent::StatusTip)
        return true;
    if (!framePlaced_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                          event->type() == QEvent::WindowActivate))
        FitFrameOnScreen();
    return QMainWindow::event(event);
}

void TMainF::closeEvent(QCloseEvent* event) {
    // An edit still pending on a page is confirmed or discarded first; a confirmation that fails
    // its checks keeps the window open with the edit.
    bool confirmed = false;
    RunGuarded(dialogs_, this, [this, &confirmed] { confirmed = ConfirmPendingEdit(); });
    if (!confirmed) {
        event->ignore();
        return;
    }
    // The settings are saved whatever the project's answer; a failure there is shown and the
    // prompt still comes.
    RunGuarded(dialogs_, this, [this] {
        settings_.language = CurrentLanguage();
        const std::filesystem::path file = SettingsFilePath();
        if (!SaveSettings(file, settings_,
                          newRecordDialog_ ? newRecordDialog_->Proposals() : settings_.records))
            dialogs_.Message(this,
                             Translate(u"The settings cannot be saved") + u"\n" +
                                 FromPath(file.empty() ? UserDataFolder() : file),
                             Translate(u"Error"));
    });
    bool mayClose = true;
    RunGuarded(dialogs_, this, [this, &mayClose] { mayClose = SavePrompt(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

void TMainF::actUnitsExecute() {
    if (unitDialog_ == nullptr)
        return;
    unitDialog_->flowUnit = settings_.flowUnit;
    unitDialog_->pressureUnit = settings_.pressureUnit;
    if (!dialogs_.RunModal(*unitDialog_))
        return;
    settings_.flowUnit = unitDialog_->flowUnit;
    settings_.pressureUnit = unitDialog_->pressureUnit;
    CurrentFlow.unit = settings_.flowUnit;
    CurrentPressure.unit = settings_.pressureUnit;
    // The project page is the one shown, so the project is the selection.
    selectedBranch_ = 0;
    BuildProjectTree();
    ShowBranchPage(1);
    ShowProjectPage();
    UpdateTitleAndCommands();
}

void TMainF::actOpenRecordFileExecute() {
    StatusText({});
    if (recordsWindow_ != nullptr)
        recordsWindow_->OpenRecordFromMain(settings_);
}

void TMainF::actionOpenQuickRecordExecute() {
    StatusText({});
    if (quickRecordsWindow_ != nullptr)
        quickRecordsWindow_->OpenQuickRecordFromMain(settings_);
}

void TMainF::actNewRecordExecute() {
    if (recordsWindow_ != nullptr)
        recordsWindow_->NewRecordFromMain(*statusBar(), settings_);
}

void TMainF::actReadRecordExecute() {
    if (recordsWindow_ != nullptr)
        recordsWindow_->ReadRecordFromMain(*statusBar(), settings_);
}

void TMainF::StatusText(const Text& text) {
    statusBar()->showMessage(ToQString(text));
}

void TMainF::UpdateTitleAndCommands() {
    setWindowTitle(ToQString(WindowTitle(Project())));
    ApplyCommandStates(ProjectCommandStates(Project(), selectedBranch_,
                                            projectPageChanged_ || branchPageChanged_));
}

void TMainF::ApplyCommandStates(const CommandStates& states) {
    const MainMenus& m = menus_;
    m.actNewPrj->setEnabled(states.newProject);
    m.actOpenPrjFile->setEnabled(states.openProject);
    m.actSave->setEnabled(states.save);
    m.actSaveAs->setEnabled(states.saveAs);
    m.saveNewProject->setEnabled(states.saveAs && Project().IsNew);
    for (QAction* item : {m.menuitemExportXls, m.menuitemExportHtml, m.menuitemExportCsv})
        item->setEnabled(states.exportProject);
    m.actOpenRecordFile->setEnabled(states.openRecord);
    m.actionOpenQuickRecord->setEnabled(states.openQuickRecord);
    m.menuitemExit->setEnabled(states.exit);
    m.actAddBranch->setEnabled(states.addBranch);
    m.actDeleteBranch->setEnabled(states.deleteBranch);
    m.actMoveBranchUp->setEnabled(states.moveBranchUp);
    m.actMoveBranchDown->setEnabled(states.moveBranchDown);
    m.menuitemPrint->setEnabled(states.print);
    m.actUnits->setEnabled(states.units);
    m.actLanguage->setEnabled(states.language);
}

void TMainF::ActivatePage(QWidget* tab) {
    QWidget* other = tab == tabPrj_ ? tabBranch_ : tabPrj_;
    pageEdit_->setTabVisible(pageEdit_->indexOf(tab), true);
    pageEdit_->setCurrentWidget(tab);
    pageEdit_->setTabVisible(pageEdit_->indexOf(other), false);
}

} // namespace tarvio::gui
