#pragma once

#include "core/common/error.h"
#include "core/common/text.h"
#include "core/main/project_session.h"
#include "core/main/window_placement.h"
#include "core/output/export_file.h"
#include "core/project/project.h"
#include "core/settings/settings.h"
#include "gui/main/main_menus.h"

#include <QMainWindow>
#include <filesystem>
#include <optional>
#include <vector>

class QLabel;
class QTabWidget;

namespace tarvio::gui {

class BranchPage;
class TBalancingF;
class Dialogs;
class ProjectPage;
class ProjectTreeView;
class TFUnitSel;
class TRecordsF;
class TformQuickRecords;
class TTiskF;
class TNewRecordF;

// The windows created after the main window, which its commands show.
struct OtherWindows {
    TFUnitSel* unitDialog = nullptr;
    TRecordsF* records = nullptr;
    TformQuickRecords* quickRecords = nullptr;
    TTiskF* printPreview = nullptr;
    // Its fields are kept with the settings when the window closes.
    TNewRecordF* newRecordDialog = nullptr;
};

// The main window: the project session with its tree on the left and the project and branch
// pages on the right, the menus with the project and branch commands, the title with its
// modified mark and the status line. While a page holds unconfirmed edits the tree and the
// commands are locked. Creating it builds the window; Start runs the start-up sequence.
class TMainF : public QMainWindow {
    Q_OBJECT

public:
    // A title bar and borders of a usual size, assumed until the window manager tells its own.
    static constexpr FrameExtents kAssumedFrame{8, 40, 8, 8};

    explicit TMainF(Dialogs& dialogs, QWidget* parent = nullptr);

    // The start-up sequence: settings, languages, texts, makers, a new project, the page state
    // and the version. An error of one step is shown and the later steps still run.
    void Start();
    void Attach(const OtherWindows& windows) { windows_ = windows; }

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
    // Open after its dialog: the file read, the tree and the pages shown. A file that ends
    // before its end opens only when the user agrees, as a new project that is modified.
    void OpenProjectFile(const std::filesystem::path& file);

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
    void EndEdit(bool confirmed);
    void buttonCancelClick();
    void diaBrOkClick();
    void diaBrCancelClick();
    // While a page has unconfirmed edits, closing asks to confirm them first; false when the
    // window must stay open (the question was cancelled, or the edit failed its checks).
    bool ConfirmPendingEdit();

    Dialogs& dialogs_;
    OtherWindows windows_;
    ProjectSession session_;
    Settings settings_;
    std::vector<Text> makers_;
    int32_t selectedBranch_ = 0;
    // The branch shown was just added and Cancel removes it again.
    bool newBranchPending_ = false;
    bool framePlaced_ = false;

    MainMenus menus_;
    ProjectTreeView* treeviewProject_ = nullptr;
    QLabel* panelVersion_ = nullptr;
    QTabWidget* pageEdit_ = nullptr;
    ProjectPage* projectPage_ = nullptr;
    BranchPage* branchPage_ = nullptr;
    TBalancingF* balancing_ = nullptr;
};

} // namespace tarvio::gui
