#pragma once

#include "core/common/text.h"
#include "core/main/command_states.h"
#include "core/main/recent_files.h"

#include <array>
#include <optional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QShortcut;
class QTreeWidget;

namespace tarvio::gui {

// The main window's menus. Menu items that carry a command trigger its action and follow its
// enabled state, as the Edit menu and the tree's popup menu share the branch actions.
struct MainMenus {
    // The actions, named, and the window's menu bar with its shortcuts.
    explicit MainMenus(QMainWindow& window);
    // The tree's popup menu, whose shortcuts act only while the tree has the focus.
    void AddPopupMenu(QTreeWidget& tree);
    // The design captions, or their translations, and a mnemonic for each menu of the bar.
    void SetCaptions(bool translated);
    // Each command enabled as the states say; Ctrl+S saves a new project as.
    void Apply(const CommandStates& states, bool newProject);

    // Undo and Redo, each captioned with the step it takes back or does again, enabled when
    // there is one.
    void ApplyHistory(const std::optional<Text>& undo, const std::optional<Text>& redo);
    // File > Recent files, one item a file, numbered.
    void ShowRecentFiles(const std::vector<Text>& files);

    // The titles of the menu bar as shown, before their mnemonics were marked.
    std::vector<Text> titles;

    QMenu* menuitemFile = nullptr;
    QMenu* menuitemEdit = nullptr;
    QMenu* menuitemPrint2 = nullptr;
    QMenu* menuitemOptions = nullptr;
    QMenu* menuitemHelp = nullptr;

    QAction* mProjects = nullptr;
    QAction* menuitemNewProject = nullptr;
    QAction* menuitemOpenProject = nullptr;
    QAction* menuitemSaveProject = nullptr;
    QAction* menuitemSaveAsProject = nullptr;
    QAction* menuitemExportXls = nullptr;
    QAction* menuitemExportHtml = nullptr;
    QAction* menuitemExportCsv = nullptr;
    QMenu* menuitemRecentFiles = nullptr;
    std::array<QAction*, kRecentFiles> recentFiles{};
    QAction* mRecords = nullptr;
    QAction* menuitemOpenRecord = nullptr;
    QAction* menuitemOpenQuickRecord = nullptr;
    QAction* menuitemNewRecord = nullptr;
    QAction* menuitemReadRec = nullptr;
    QAction* N1 = nullptr;
    QAction* menuitemPageSetup = nullptr;
    QAction* N2 = nullptr;
    QAction* menuitemExit = nullptr;

    QAction* menuitemUndo = nullptr;
    QAction* menuitemRedo = nullptr;
    QAction* N3 = nullptr;
    QAction* menuitemAddBranch2 = nullptr;
    QAction* menuitemDeleteBranch2 = nullptr;
    QAction* menuitemMoveBranchUp2 = nullptr;
    QAction* menuitemMoveBranchDown2 = nullptr;
    QAction* menuitemPrint = nullptr;
    // The balancing view, beside the report it prints.
    QAction* menuitemBalancing = nullptr;
    QAction* menuitemUnits = nullptr;
    QAction* menuitemLanguage = nullptr;
    // The user guide, also on F1 in every window, and the About box.
    QAction* menuitemUserGuide = nullptr;
    QAction* menuitemAbout = nullptr;

    QAction* menuitemAddBranch = nullptr;
    QAction* menuitemDeleteBranch = nullptr;
    QAction* menuitemMoveBranchUp = nullptr;
    QAction* menuitemMoveBranchDown = nullptr;
    QMenu* popupMenu1 = nullptr;

    QAction* actNewPrj = nullptr;
    QAction* actOpenPrjFile = nullptr;
    QAction* actSave = nullptr;
    QAction* actSaveAs = nullptr;
    QAction* actOpenRecordFile = nullptr;
    QAction* actionOpenQuickRecord = nullptr;
    QAction* actNewRecord = nullptr;
    QAction* actReadRecord = nullptr;
    QAction* actAddBranch = nullptr;
    QAction* actDeleteBranch = nullptr;
    QAction* actMoveBranchUp = nullptr;
    QAction* actMoveBranchDown = nullptr;
    QAction* actUnits = nullptr;
    QAction* actLanguage = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;

    // Ctrl+S on a new project, whose Save stays disabled: Save as.
    QShortcut* saveNewProject = nullptr;
    // F10 opens the first menu, as on the desktops the program came from.
    QShortcut* openFirstMenu = nullptr;
};

} // namespace tarvio::gui
