#pragma once

#include "core/common/error.h"
#include "core/common/text.h"
#include "core/main/project_session.h"
#include "core/main/project_step.h"
#include "core/main/recovery_file.h"
#include "core/output/export_file.h"
#include "core/project/project.h"
#include "core/settings/settings.h"
#include "gui/main/main_menus.h"
#include "gui/platform/lazy_window.h"

#include <QMainWindow>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

class QLabel;
class QTabWidget;
class QTimer;
class QUndoStack;

namespace tarvio::gui {

class BranchPage;
class TBalancingF;
class Dialogs;
class FileDrop;
class RecordsWindowBase;
class ProjectPage;
class ProjectTreeView;
class TFUnitSel;
class TRecordsF;
class TformQuickRecords;
class TTiskF;
class TNewRecordF;
class WindowKeeper;

// The windows made after the main window, which its commands show.
struct OtherWindows {
    OtherWindow<TFUnitSel> unitDialog = {};
    OtherWindow<TRecordsF> records = {};
    OtherWindow<TformQuickRecords> quickRecords = {};
    OtherWindow<TTiskF> printPreview = {};
    // Its fields, once it is made, are kept with the settings when the window closes.
    OtherWindow<TNewRecordF> newRecordDialog = {};
};

// The main window: the project session with its tree on the left and the project and branch
// pages on the right, the menus with the project and branch commands, the title with its
// modified mark and the status line. While a page holds unconfirmed edits the tree and the
// commands are locked. Every change of the project is a step on the window's undo stack, whose
// clean state the project's Modified follows; while there are unsaved changes the project is kept
// for a run that does not end by closing. Creating it builds the window; Start runs the start-up
// sequence.
class TMainF : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainF(Dialogs& dialogs, QWidget* parent = nullptr);
    // The undo stack goes quietly: the window it would tell is going.
    ~TMainF() override;

    // The start-up sequence: settings, languages, texts, makers, a new project, the page state
    // and the version. An error of one step is shown and the later steps still run.
    void Start();
    // The windows the commands show. Those already made are adopted here, the others when they
    // are made.
    void Attach(const OtherWindows& windows);
    // A window made after the main window keeps its place in the settings field given (none for
    // the print preview) and takes dropped files; a window of records also tells the files it
    // opens and saves for the recent files.
    void Adopt(QWidget& window, std::optional<ScreenRect> WindowPlaces::*place);
    void Adopt(RecordsWindowBase& window, std::optional<ScreenRect> WindowPlaces::*place);
    // When the last run kept a project it did not save, asks whether to restore it: Yes opens it
    // as the project of its file that is modified, No drops it.
    void OfferRecovery();

    TProject& Project() { return session_.Project(); }
    const Settings& CurrentSettings() const { return settings_; }
    int32_t SelectedBranch() const { return selectedBranch_; }
    const std::vector<Text>& Makers() const { return makers_; }
    void StatusText(const Text& text);

    // The commands.
    void actNewPrjExecute();
    void actOpenPrjFileExecute();
    bool actSaveExecute();
    bool actSaveAsExecute();
    void actAddBranchExecute();
    void actDeleteBranchExecute();
    void actMoveBranchUpExecute();
    void actMoveBranchDownExecute();
    void actUnitsExecute();
    void actOpenRecordFileExecute();
    void actionOpenQuickRecordExecute();
    void actNewRecordExecute();
    void actReadRecordExecute();
    void actLanguageExecute();
    void actUndoExecute();
    void actRedoExecute();
    // Opens the recent file listed at the index as a file given at start is opened; one that is
    // gone says so and leaves the list.
    void OpenRecentFile(size_t index);
    void CmVyberPol();
    void CmProjektPrint();
    // The balancing view, made on first use, shown in front.
    void actBalancingExecute();
    TBalancingF* BalancingView() const { return balancing_; }
    // File > Page set-up: the paper, orientation and margins of everything printed, kept with the
    // settings.
    void PageSetupExecute();
    // The page set-up chosen in another window, kept with the settings.
    void TakePageSetupOf(const Settings& chosen) { TakePageSetup(settings_, chosen); }
    void ExportProject(ExportFormat format);

    // Opens a file given on the command line or handed over by a later start, as its Open
    // command would. False, with nothing done, while a dialog is up or that command is disabled
    // (an edit waits for confirmation), so that the caller tries again later.
    bool OpenFileFromCommandLine(const std::filesystem::path& file);
    // A file dropped onto one of the program's windows: a record onto the records window or quick
    // records onto theirs opens there as its Open opens it; any other goes as a file given at
    // start goes.
    void OpenDroppedFile(const std::filesystem::path& file, QWidget* window);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // The design captions, or their translations.
    void SetCaptions(bool translated);
    // Every text of the window through the loaded translation table.
    void ShowTexts();
    // The title and the commands as the project, the selection and the pages' edits allow; the
    // tree is locked while a page is changed.
    void UpdateTitleAndCommands();
    // Asks to save an unsaved project; false when the command that asked must stop (the question
    // was cancelled, or the save failed or was cancelled).
    bool SavePrompt();
    // Save as offers the project's own file, or for a new one its name in the last folder.
    Text SaveAsStart() const;
    // Open after its dialog: the file read, the tree and the pages shown. A file that ends
    // before its end opens only when the user agrees, as a new project that is modified.
    void OpenProjectFile(const std::filesystem::path& file);
    // A project just opened or restored shown with a new history, the project selected.
    void ShowOpenedProject(const std::optional<Error>& valveFailure);

    // The tree rebuilt from the project, the selection highlighted and told; the balancing view
    // follows.
    void BuildProjectTree();
    // Branch n selected as a click in the tree selects it, unless the tree is locked.
    void SelectBranch(int32_t n);
    // A page filled from the model and made the one shown. The error of a valve document, for
    // the command to show once it has finished.
    std::optional<Error> ShowProjectPage();
    std::optional<Error> ShowBranchPage(int32_t n);
    // Branch 1 filled into the branch page, then the project page shown, after the project or
    // the texts changed as a whole.
    std::optional<Error> ShowPagesAnew();
    // Shows the tab, makes it the active page and hides the other.
    void ActivatePage(QWidget* tab);
    // A page confirmed or discarded its edits: the window follows, the tree gets the focus.
    void EndEdit();
    void buttonOkClick();
    void buttonCancelClick();
    void diaBrOkClick();
    void diaBrCancelClick();
    // While a page has unconfirmed edits, closing asks to confirm them first; false when the
    // window must stay open (the question was cancelled, or the edit failed its checks).
    bool ConfirmPendingEdit();

    // The step done on the undo stack; the command that made it then shows it.
    void Push(ProjectStep step);
    // A step undone or done again: the tree and the page of its selection shown anew.
    void ShowReplayedStep();
    // A new history for the project just made, opened or restored: its Modified as it came.
    void StartHistory();
    // The project kept after a change, at once or at the end of the minute, while it has unsaved
    // changes and no edit waits on a page; dropped when it has no unsaved changes.
    void KeepForRecovery();
    void WriteRecovery();
    // Nothing kept any more: the project was saved, or its changes given up.
    void DropRecovery();
    // A file opened or saved leads the recent files.
    void UseRecentFile(const std::filesystem::path& file);
    void ShowRecentFiles();

    Dialogs& dialogs_;
    OtherWindows windows_;
    ProjectSession session_;
    Settings settings_;
    std::vector<Text> makers_;
    int32_t selectedBranch_ = 0;
    // The branch shown was just added and Cancel removes it again.
    bool newBranchPending_ = false;
    QUndoStack* undoStack_ = nullptr;
    RecoveryFiles recovery_;
    QTimer* recoveryTimer_ = nullptr;
    std::optional<std::chrono::steady_clock::time_point> lastRecovery_;
    // A change since the project was last kept.
    bool recoveryDue_ = false;
    // The files hold this run's project.
    bool keeping_ = false;
    WindowKeeper* keeper_ = nullptr;
    FileDrop* fileDrop_ = nullptr;

    MainMenus menus_;
    ProjectTreeView* treeviewProject_ = nullptr;
    QLabel* panelVersion_ = nullptr;
    QTabWidget* pageEdit_ = nullptr;
    ProjectPage* projectPage_ = nullptr;
    BranchPage* branchPage_ = nullptr;
    TBalancingF* balancing_ = nullptr;
};

} // namespace tarvio::gui
