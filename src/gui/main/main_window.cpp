// The main window's start-up, the project commands New, Open, Save and Save as, the save prompt,
// closing, and the title and command states.
#include "gui/main/main_window.h"

#include "core/common/error.h"
#include "core/documents/user_folder.h"
#include "core/documents/version.h"
#include "core/lang/language_choice.h"
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "core/main/command_states.h"
#include "core/settings/settings.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/valves/slot_valve.h"
#include "core/valves/valve_catalogue.h"
#include "gui/main/branch_page.h"
#include "gui/main/file_drop.h"
#include "gui/main/help_commands.h"
#include "gui/main/project_command.h"
#include "gui/main/project_page.h"
#include "gui/main/project_tree_view.h"
#include "gui/main/window_keeper.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/export_menu_items.h"
#include "gui/platform/incomplete_file.h"
#include "gui/platform/print_preview.h"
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
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

namespace tarvio::gui {

namespace {

constexpr char16_t kProjectFilter[] = u"Project files|*.proj|All Files|*.*";

} // namespace

TMainF::TMainF(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), recovery_(RecoveryFilesIn(UserDataFolder())),
      menus_(*this) {
    CreateControls();
    const auto command = [this](std::function<void()> run) {
        return Guarded(dialogs_, this, std::move(run));
    };
    const std::pair<QAction*, std::function<void()>> commands[] = {
        {menus_.actNewPrj, [this] { actNewPrjExecute(); }},
        {menus_.actOpenPrjFile, [this] { actOpenPrjFileExecute(); }},
        {menus_.actSave, [this] { actSaveExecute(); }},
        {menus_.actSaveAs, [this] { actSaveAsExecute(); }},
        {menus_.actAddBranch, [this] { actAddBranchExecute(); }},
        {menus_.actDeleteBranch, [this] { actDeleteBranchExecute(); }},
        {menus_.actMoveBranchUp, [this] { actMoveBranchUpExecute(); }},
        {menus_.actMoveBranchDown, [this] { actMoveBranchDownExecute(); }},
        {menus_.actUnits, [this] { actUnitsExecute(); }},
        {menus_.actOpenRecordFile, [this] { actOpenRecordFileExecute(); }},
        {menus_.actionOpenQuickRecord, [this] { actionOpenQuickRecordExecute(); }},
        {menus_.actNewRecord, [this] { actNewRecordExecute(); }},
        {menus_.actReadRecord, [this] { actReadRecordExecute(); }},
        {menus_.actLanguage, [this] { actLanguageExecute(); }},
        {menus_.actUndo, [this] { actUndoExecute(); }},
        {menus_.actRedo, [this] { actRedoExecute(); }},
        {menus_.menuitemPrint, [this] { CmProjektPrint(); }},
        {menus_.menuitemBalancing, [this] { actBalancingExecute(); }},
        {menus_.menuitemPageSetup, [this] { PageSetupExecute(); }},
        {menus_.menuitemExportXls, [this] { ExportProject(ExportFormat::Xls); }},
        {menus_.menuitemExportHtml, [this] { ExportProject(ExportFormat::Html); }},
        {menus_.menuitemExportCsv, [this] { ExportProject(ExportFormat::Csv); }},
    };
    for (const auto& [action, run] : commands)
        connect(action, &QAction::triggered, this, command(run));
    connect(menus_.menuitemExit, &QAction::triggered, this, &QWidget::close);
    new HelpCommands(dialogs_, *this, *menus_.menuitemUserGuide, *menus_.menuitemAbout);
    AddExportItems(*menus_.menuitemFile, *menus_.menuitemExportCsv, dialogs_, *this,
                   [this](ExportFormat f) { ExportProject(f); });
    for (size_t i = 0; i < menus_.recentFiles.size(); ++i)
        connect(menus_.recentFiles[i], &QAction::triggered, this,
                command([this, i] { OpenRecentFile(i); }));
    menus_.ShowRecentFiles({});
    connect(treeviewProject_, &QTreeWidget::itemClicked, this, command([this] { CmVyberPol(); }));
    connect(treeviewProject_, &ProjectTreeView::nodeChosenByKey, this,
            command([this] { CmVyberPol(); }));

    connect(projectPage_, &ProjectPage::changed, this, [this] { UpdateTitleAndCommands(); });
    connect(branchPage_, &BranchPage::changed, this, [this] {
        // Edits on the branch page with the project selected leave no trace.
        if (selectedBranch_ <= 0)
            branchPage_->MarkUnchanged();
        UpdateTitleAndCommands();
    });
    connect(projectPage_, &ProjectPage::okClicked, this, command([this] { buttonOkClick(); }));
    connect(projectPage_, &ProjectPage::cancelClicked, this,
            command([this] { buttonCancelClick(); }));
    connect(branchPage_, &BranchPage::okClicked, this, command([this] { diaBrOkClick(); }));
    connect(branchPage_, &BranchPage::cancelClicked, this, command([this] { diaBrCancelClick(); }));

    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName("undoStack");
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        Project().Modified = !clean;
        UpdateTitleAndCommands();
        if (clean)
            DropRecovery();
    });
    // The stack tells the step before whether it came back to the saved state.
    connect(undoStack_, &QUndoStack::indexChanged, this, command([this] {
                Project().Modified = !undoStack_->isClean();
                recoveryDue_ = true;
                KeepForRecovery();
            }));
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setObjectName("recoveryTimer");
    recoveryTimer_->setSingleShot(true);
    connect(recoveryTimer_, &QTimer::timeout, this, command([this] { WriteRecovery(); }));

    fileDrop_ = new FileDrop([this](const std::filesystem::path& file,
                                    QWidget* window) { OpenDroppedFile(file, window); },
                             this);
    fileDrop_->Watch(*this);
    keeper_ = new WindowKeeper(*this, {898, 701 + menuBar()->sizeHint().height()},
                               settings_.windowPlaces.main);
    keeper_->Place();
}

TMainF::~TMainF() {
    undoStack_->blockSignals(true);
}

void TMainF::Attach(const OtherWindows& windows) {
    windows_ = windows;
    const std::pair<QWidget*, std::optional<ScreenRect>*> kept[] = {
        {windows.records, &settings_.windowPlaces.records},
        {windows.quickRecords, &settings_.windowPlaces.quickRecords},
        {windows.newRecordDialog, &settings_.windowPlaces.newRecord},
        {windows.unitDialog, &settings_.windowPlaces.units},
    };
    for (const auto& [window, place] : kept)
        if (window != nullptr) {
            new WindowKeeper(*window, {window->width(), window->height()}, *place);
            fileDrop_->Watch(*window);
        }
    const auto used = [this](const std::filesystem::path& file) { UseRecentFile(file); };
    if (windows.records != nullptr)
        windows.records->OnFileUsed(used);
    if (windows.quickRecords != nullptr)
        windows.quickRecords->OnFileUsed(used);
    if (windows.printPreview != nullptr)
        fileDrop_->Watch(*windows.printPreview);
}

void TMainF::Start() {
    // Each step in its own guard: a missing language file is shown once, and the maker list
    // and the new project are there all the same.
    RunGuarded(dialogs_, this, [this] {
        settings_ = LoadSettings(SettingsFilePath());
        ApplySettings(settings_);
        ShowRecentFiles();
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
            LoadTranslationTable();
            ShowTexts();
        } catch (const Error& error) {
            const auto fault = LanguageFaultOf(CurrentLanguage());
            if (!fault)
                throw;
            ShowFileError(dialogs_, this, FromPath(fault->file), error.Message());
        }
    });
    RunGuarded(dialogs_, this, [this] {
        LoadMakerList(makers_);
        projectPage_->SetMakers(makers_);
        branchPage_->SetMakers(makers_);
    });
    RunGuarded(dialogs_, this, [this] { actNewPrjExecute(); });
    RunGuarded(dialogs_, this, [this] {
        projectPage_->MarkUnchanged();
        branchPage_->MarkUnchanged();
        newBranchPending_ = false;
        UpdateTitleAndCommands();
        projectPage_->UpdateHints();
        branchPage_->UpdateHints();
    });
    RunGuarded(dialogs_, this, [this] { panelVersion_->setText(ToQString(VersionText())); });
}

void TMainF::actNewPrjExecute() {
    if (!SavePrompt())
        return;
    // The template's first branch and common valve take the valve of the branch page; without
    // the template the project is an empty one.
    session_.New(SelectionOf(branchPage_->Valve()));
    StartHistory();
    selectedBranch_ = 0;
    BuildProjectTree();
    const std::optional<Error> failure = ShowPagesAnew();
    UpdateTitleAndCommands();
    StatusText(Translate(u"New project"));
    ShowError(dialogs_, this, failure);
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
    UseRecentFile(file);
    ShowOpenedProject(opened.valveFailure);
}

void TMainF::ShowOpenedProject(const std::optional<Error>& valveFailure) {
    StartHistory();
    // The project page is the one shown, so the project is the selection.
    selectedBranch_ = 0;
    BuildProjectTree();
    // The valves the pages load were loaded by the opening too: their error is the one below.
    static_cast<void>(ShowPagesAnew());
    UpdateTitleAndCommands();
    StatusText(Translate(u"Project opened"));
    // A valve document's error is shown once, over the project it belongs to.
    ShowError(dialogs_, this, valveFailure);
}

bool TMainF::actSaveExecute() {
    if (!Project().Modified || Project().IsNew)
        return false;
    if (!session_.Save()) {
        ShowFileError(dialogs_, this, Project().FilePath);
        return false;
    }
    undoStack_->setClean();
    UseRecentFile(ToPath(Project().FilePath));
    UpdateTitleAndCommands();
    StatusText(Translate(u"Project saved"));
    return true;
}

bool TMainF::actSaveAsExecute() {
    const auto chosen = dialogs_.SaveFileName(this, kProjectFilter, u"proj", SaveAsStart());
    if (!chosen)
        return false;
    const std::filesystem::path path = WithProjectExtension(*chosen);
    // The dialog asked about the name it saw; the name with ".proj" appended is asked here.
    if (!MayReplace(dialogs_, this, *chosen, path))
        return false;
    if (!session_.SaveAs(path)) {
        ShowFileError(dialogs_, this, FromPath(path));
        return false;
    }
    undoStack_->setClean();
    UseRecentFile(path);
    UpdateTitleAndCommands();
    StatusText(Translate(u"Project saved"));
    return true;
}

Text TMainF::SaveAsStart() const {
    if (!session_.Project().IsNew)
        return session_.Project().FilePath;
    const std::filesystem::path folder = session_.DialogFolder();
    const Text name = ProjectFileName(session_.Project());
    if (name.empty())
        return FromPath(folder);
    return FromPath(folder.empty() ? ToPath(name) : folder / ToPath(name));
}

bool TMainF::SavePrompt() {
    if (!Project().Modified)
        return true;
    switch (
        dialogs_.AskOrCancel(this, Translate(u"Save now?"), Translate(u"Project was not saved"))) {
    case Dialogs::Answer::Yes:
        return Project().IsNew ? actSaveAsExecute() : actSaveExecute();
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
        keeper_->Keep();
        const std::filesystem::path file = SettingsFilePath();
        const TNewRecordF* newRecord = windows_.newRecordDialog;
        if (!SaveSettings(file, settings_, newRecord ? newRecord->Proposals() : settings_.records))
            dialogs_.Message(this,
                             Translate(u"The settings cannot be saved") + u"\n" +
                                 FromPath(file.empty() ? UserDataFolder() : file),
                             Translate(u"Error"));
    });
    bool mayClose = true;
    RunGuarded(dialogs_, this, [this, &mayClose] { mayClose = SavePrompt(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // Saved, or its changes given up: nothing is left to restore.
    DropRecovery();
    event->accept();
}

void TMainF::actUnitsExecute() {
    TFUnitSel* dialog = windows_.unitDialog;
    if (dialog == nullptr)
        return;
    dialog->flowUnit = settings_.flowUnit;
    dialog->pressureUnit = settings_.pressureUnit;
    if (!dialogs_.RunModal(*dialog))
        return;
    settings_.flowUnit = dialog->flowUnit;
    settings_.pressureUnit = dialog->pressureUnit;
    CurrentFlow.unit = settings_.flowUnit;
    CurrentPressure.unit = settings_.pressureUnit;
    // The project page is the one shown, so the project is the selection.
    selectedBranch_ = 0;
    BuildProjectTree();
    const std::optional<Error> failure = ShowPagesAnew();
    UpdateTitleAndCommands();
    ShowError(dialogs_, this, failure);
}

void TMainF::actOpenRecordFileExecute() {
    StatusText({});
    if (windows_.records != nullptr)
        windows_.records->OpenRecordFromMain(settings_);
}

void TMainF::actionOpenQuickRecordExecute() {
    StatusText({});
    if (windows_.quickRecords != nullptr)
        windows_.quickRecords->OpenQuickRecordFromMain(settings_);
}

void TMainF::actNewRecordExecute() {
    if (windows_.records != nullptr)
        windows_.records->NewRecordFromMain(*statusBar(), settings_);
}

void TMainF::actReadRecordExecute() {
    if (windows_.records != nullptr)
        windows_.records->ReadRecordFromMain(*statusBar(), settings_);
}

void TMainF::StatusText(const Text& text) {
    statusBar()->showMessage(ToQString(text));
}

void TMainF::UpdateTitleAndCommands() {
    const bool pageChanged = projectPage_->Changed() || branchPage_->Changed();
    setWindowTitle(ToQString(WindowTitle(Project())));
    menus_.Apply(ProjectCommandStates(Project(), selectedBranch_, pageChanged), Project().IsNew);
    // An edit waiting on a page is confirmed or discarded before a step is taken back.
    const auto caption = [this](int index) -> std::optional<Text> {
        const auto* command = dynamic_cast<const ProjectCommand*>(undoStack_->command(index));
        return command != nullptr ? std::optional(command->Step().Caption()) : std::nullopt;
    };
    menus_.ApplyHistory(pageChanged ? std::nullopt : caption(undoStack_->index() - 1),
                        pageChanged ? std::nullopt : caption(undoStack_->index()));
    treeviewProject_->setEnabled(!pageChanged);
}

} // namespace tarvio::gui
