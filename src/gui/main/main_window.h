#pragma once

#include "common/text.h"
#include "documents/settings.h"
#include "gui/main/main_menus.h"
#include "main/command_states.h"
#include "main/project_session.h"
#include "main/project_tree.h"
#include "project/project.h"

#include <QMainWindow>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QWidget;

namespace tarvio::gui {

class Dialogs;
class ProjectTreeView;
class TFUnitSel;

// The main window: the open project with its tree and property pages, the project and branch
// commands, the title with its modified mark and the status line. Creating it builds the window;
// Start runs the start-up sequence.
class TMainF : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainF(Dialogs& dialogs, QWidget* parent = nullptr);

    // The start-up sequence: settings, languages, texts, makers, a new project, the page state
    // and the version. An error of one step is shown and the later steps still run.
    void Start();

    // The unit selection dialog, created after this window.
    void AttachUnitDialog(TFUnitSel* dialog) { unitDialog_ = dialog; }

    TProject& Project() { return session_.Project(); }
    const Settings& CurrentSettings() const { return settings_; }
    int32_t SelectedBranch() const { return selectedBranch_; }
    const std::vector<Text>& Makers() const { return makers_; }

    // What other windows ask of this one.
    void UpdateTitleAndCommands();
    // Asks to save an unsaved project; false when the command that asked must stop (the save
    // failed or was cancelled).
    bool SavePrompt();
    void StatusText(const Text& text);
    void BuildProjectTree();
    void ShowProjectPage();
    void ShowBranchPage(int32_t n);
    void MarkBranchPageUnchanged();
    void ApplyTexts();

    // The commands.
    void actNewPrjExecute();
    void actOpenPrjFileExecute();
    void actSaveExecute();
    void actSaveAsExecute();
    void actAddBranchExecute();
    void actDeleteBranchExecute();
    void actMoveBranchUpExecute();
    void actMoveBranchDownExecute();
    void actUnitsExecute();
    void CmVyberPol();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    void CreateTree();
    void CreatePages();
    void CreateMeasureButtons();
    // The design captions, or their translations.
    void SetCaptions(bool translated);
    void Connect(QAction* action, void (TMainF::*handler)());
    void ShowSelectionStatus();
    void ApplyCommandStates(const CommandStates& states);
    // Shows the tab, makes it the active page and hides the other.
    void ActivatePage(QWidget* tab);
    bool CmBranchActivate(const QPoint& position, Qt::MouseButton button);

    // The maker, valve and presetting of the valve most recently selected or loaded, which a
    // new project and a new branch take.
    static ValveSelection SelectionOfCurrentValve();

    bool SaveProject();
    bool SaveProjectAs();
    void ShowSaveFailure();
    bool MayReplace(const Text& path);

    Dialogs& dialogs_;
    TFUnitSel* unitDialog_ = nullptr;

    ProjectSession session_;
    Settings settings_;
    std::vector<Text> makers_;
    std::vector<TreeLine> treeLines_;
    int32_t selectedBranch_ = 0;
    bool filling_ = false;
    bool projectPageChanged_ = false;
    bool branchPageChanged_ = false;
    bool newBranchPending_ = false;

    ProjectTreeView* treeviewProject_ = nullptr;
    QLabel* panelVersion_ = nullptr;
    QSplitter* splitter1_ = nullptr;
    QTabWidget* pageEdit_ = nullptr;
    QWidget* tabPrj_ = nullptr;
    QWidget* tabBranch_ = nullptr;
    QLabel* labelProjectProperties_ = nullptr;
    QLabel* labelBranchProperties_ = nullptr;
    QMenu* popupMenu1_ = nullptr;

    MainMenus menus_;
};

} // namespace tarvio::gui
