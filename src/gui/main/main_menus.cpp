/*
 * Builds the main window's menu bar, shortcuts and tree popup, and keeps their captions and
 * enabled state current. Commands are act* actions owned by the window; the menu items are linked
 * to them, so one command can stand in both the Edit menu and the popup. The constructor makes
 * everything without captions, AddPopupMenu adds the tree's items, and only then can SetCaptions
 * run, since its table names those items as well. After that Apply, ApplyHistory and
 * ShowRecentFiles change the existing items and never rebuild a menu.
 */
#include "gui/main/main_menus.h"

#include "core/common/number.h"
#include "core/common/text.h"
#include "core/lang/translate.h"
#include "core/main/menu_mnemonics.h"
#include "gui/main/captions.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/qt_text.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTreeWidget>
#include <string>
#include <utility>
#include <vector>

namespace tarvio::gui {

namespace {

// A heading is an ordinary item that is disabled for good, so it labels the group below it and
// cannot be chosen.
QAction* Heading(QMenu* menu, const char* name) {
    QAction* heading = NamedAction(menu, name);
    heading->setEnabled(false);
    menu->addAction(heading);
    return heading;
}

// The bar is made the parent because addMenu does not take ownership of a menu passed to it. The
// title stays empty until SetCaptions.
QMenu* NamedMenu(QMenuBar* bar, const char* name) {
    auto* menu = new QMenu(bar);
    menu->setObjectName(name);
    bar->addMenu(menu);
    return menu;
}

} // namespace

// The act* actions are made first because LinkedItem needs them when the menus are filled. Items
// appear in the order they are added, so moving a statement below moves the item on screen.
MainMenus::MainMenus(QMainWindow& window) {
    actNewPrj = NamedAction(&window, "actNewPrj");
    actOpenPrjFile = NamedAction(&window, "actOpenPrjFile");
    actSave = NamedAction(&window, "actSave");
    actSaveAs = NamedAction(&window, "actSaveAs");
    actOpenRecordFile = NamedAction(&window, "actOpenRecordFile");
    actionOpenQuickRecord = NamedAction(&window, "actionOpenQuickRecord");
    actNewRecord = NamedAction(&window, "actNewRecord");
    actReadRecord = NamedAction(&window, "actReadRecord");
    actAddBranch = NamedAction(&window, "actAddBranch");
    actDeleteBranch = NamedAction(&window, "actDeleteBranch");
    actMoveBranchUp = NamedAction(&window, "actMoveBranchUp");
    actMoveBranchDown = NamedAction(&window, "actMoveBranchDown");
    actUnits = NamedAction(&window, "actUnits");
    actLanguage = NamedAction(&window, "actLanguage");
    actUndo = NamedAction(&window, "actUndo");
    actRedo = NamedAction(&window, "actRedo");

    QMenuBar* bar = window.menuBar();
    menuitemFile = NamedMenu(bar, "menuitemFile");
    mProjects = Heading(menuitemFile, "mProjects");
    menuitemNewProject = LinkedItem(menuitemFile, "menuitemNewProject", actNewPrj);
    menuitemOpenProject = LinkedItem(menuitemFile, "menuitemOpenProject", actOpenPrjFile);
    menuitemSaveProject = LinkedItem(menuitemFile, "menuitemSaveProject", actSave);
    menuitemSaveAsProject = LinkedItem(menuitemFile, "menuitemSaveAsProject", actSaveAs);
    menuitemExportXls = NamedAction(menuitemFile, "menuitemExportXls");
    menuitemExportHtml = NamedAction(menuitemFile, "menuitemExportHtml");
    menuitemExportCsv = NamedAction(menuitemFile, "menuitemExportCsv");
    menuitemFile->addActions({menuitemExportXls, menuitemExportHtml, menuitemExportCsv});
    menuitemRecentFiles = new QMenu(menuitemFile);
    menuitemRecentFiles->setObjectName("menuitemRecentFiles");
    menuitemFile->addMenu(menuitemRecentFiles);
    // All the recent file items are made here once and later only renamed, shown or hidden, so
    // connections made to them stay valid. The object names count from 1: index 0 becomes
    // menuitemRecentFile1.
    for (size_t i = 0; i < recentFiles.size(); ++i) {
        const std::string name = "menuitemRecentFile" + std::to_string(i + 1);
        recentFiles[i] = NamedAction(menuitemRecentFiles, name.c_str());
        menuitemRecentFiles->addAction(recentFiles[i]);
    }
    mRecords = Heading(menuitemFile, "mRecords");
    menuitemOpenRecord = LinkedItem(menuitemFile, "menuitemOpenRecord", actOpenRecordFile);
    menuitemOpenQuickRecord =
        LinkedItem(menuitemFile, "menuitemOpenQuickRecord", actionOpenQuickRecord);
    menuitemNewRecord = LinkedItem(menuitemFile, "menuitemNewRecord", actNewRecord);
    menuitemReadRec = LinkedItem(menuitemFile, "menuitemReadRec", actReadRecord);
    N1 = menuitemFile->addSeparator();
    N1->setObjectName("N1");
    menuitemPageSetup = NamedAction(menuitemFile, "menuitemPageSetup");
    menuitemFile->addAction(menuitemPageSetup);
    N2 = menuitemFile->addSeparator();
    N2->setObjectName("N2");
    menuitemExit = NamedAction(menuitemFile, "menuitemExit");
    menuitemFile->addAction(menuitemExit);

    menuitemEdit = NamedMenu(bar, "menuitemEdit");
    menuitemUndo = LinkedItem(menuitemEdit, "menuitemUndo", actUndo);
    menuitemRedo = LinkedItem(menuitemEdit, "menuitemRedo", actRedo);
    N3 = menuitemEdit->addSeparator();
    N3->setObjectName("N3");
    menuitemAddBranch2 = LinkedItem(menuitemEdit, "menuitemAddBranch2", actAddBranch);
    menuitemDeleteBranch2 = LinkedItem(menuitemEdit, "menuitemDeleteBranch2", actDeleteBranch);
    menuitemMoveBranchUp2 = LinkedItem(menuitemEdit, "menuitemMoveBranchUp2", actMoveBranchUp);
    menuitemMoveBranchDown2 =
        LinkedItem(menuitemEdit, "menuitemMoveBranchDown2", actMoveBranchDown);

    menuitemPrint2 = NamedMenu(bar, "menuitemPrint2");
    menuitemPrint = NamedAction(menuitemPrint2, "menuitemPrint");
    menuitemPrint2->addAction(menuitemPrint);
    menuitemBalancing = NamedAction(menuitemPrint2, "menuitemBalancing");
    menuitemPrint2->addAction(menuitemBalancing);

    menuitemOptions = NamedMenu(bar, "menuitemOptions");
    menuitemUnits = LinkedItem(menuitemOptions, "menuitemUnits", actUnits);
    menuitemLanguage = LinkedItem(menuitemOptions, "menuitemLanguage", actLanguage);

    menuitemHelp = NamedMenu(bar, "menuitemHelp");
    menuitemUserGuide = NamedAction(menuitemHelp, "menuitemUserGuide");
    menuitemAbout = NamedAction(menuitemHelp, "menuitemAbout");
    menuitemHelp->addActions({menuitemUserGuide, menuitemAbout});

    // No instrument link: the record commands that would use it stay hidden.
    actNewRecord->setEnabled(false);
    actNewRecord->setVisible(false);
    actReadRecord->setEnabled(false);
    actReadRecord->setVisible(false);

    // Shortcuts are set on the menu items, not on the act* actions. A command with two items can
    // then give each its own shortcut context, as the branch commands do.
    menuitemNewProject->setShortcut(QKeySequence::New);
    menuitemOpenProject->setShortcut(QKeySequence::Open);
    menuitemSaveProject->setShortcut(QKeySequence::Save);
    menuitemSaveAsProject->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    menuitemUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Both keys trigger Redo; the first in the list is the primary one, which the menu displays.
    menuitemRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The branch commands' keys act in the tree (its popup menu holds them); the Edit menu shows
    // them, and they act there only while it is open.
    const std::pair<QAction*, QKeySequence> branchKeys[] = {
        {menuitemAddBranch2, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {menuitemDeleteBranch2, QKeySequence(Qt::Key_Delete)},
        {menuitemMoveBranchUp2, QKeySequence(Qt::CTRL | Qt::Key_U)},
        {menuitemMoveBranchDown2, QKeySequence(Qt::CTRL | Qt::Key_D)},
    };
    // The popup's items carry the same four keys. With Qt's default window context here, a key
    // pressed in the tree would match two actions at once, and Qt treats that as ambiguous and
    // triggers neither. The narrower context also leaves Delete and Ctrl+A to a text field that
    // has the focus.
    for (const auto& [item, key] : branchKeys) {
        item->setShortcut(key);
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    // F1 opens the guide in every window of the program, modal ones too, which a shortcut of this
    // window cannot reach: the menu shows the key, the help commands catch it.
    menuitemUserGuide->setShortcut(QKeySequence(Qt::Key_F1));
    menuitemUserGuide->setShortcutContext(Qt::WidgetShortcut);
    // Enabled only while the Save item is not, so the two never compete for the key.
    saveNewProject = new QShortcut(QKeySequence::Save, &window);
    saveNewProject->setObjectName("saveNewProject");
    // The key goes to Save as, because a project that has no file yet needs a name first. Apply
    // decides when this shortcut is live.
    QObject::connect(saveNewProject, &QShortcut::activated, actSaveAs, &QAction::trigger);
    openFirstMenu = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    openFirstMenu->setObjectName("openFirstMenu");
    // setActiveAction takes the action that stands for the File menu in the bar, not the menu
    // itself. The bar is the context object, so the connection ends with it.
    QObject::connect(openFirstMenu, &QShortcut::activated, bar,
                     [bar, file = menuitemFile] { bar->setActiveAction(file->menuAction()); });
}

// Call this once, before SetCaptions, which reads the four item pointers set here.
void MainMenus::AddPopupMenu(QTreeWidget& tree) {
    popupMenu1 = new QMenu(&tree);
    popupMenu1->setObjectName("PopupMenu1");
    menuitemAddBranch = LinkedItem(popupMenu1, "menuitemAddBranch", actAddBranch);
    menuitemDeleteBranch = LinkedItem(popupMenu1, "menuitemDeleteBranch", actDeleteBranch);
    menuitemMoveBranchUp = LinkedItem(popupMenu1, "menuitemMoveBranchUp", actMoveBranchUp);
    menuitemMoveBranchDown = LinkedItem(popupMenu1, "menuitemMoveBranchDown", actMoveBranchDown);
    // The popup's shortcuts act only while the tree has the focus, so Ctrl+A still selects
    // the text of a field.
    menuitemAddBranch->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    menuitemDeleteBranch->setShortcut(QKeySequence(Qt::Key_Delete));
    menuitemMoveBranchUp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    menuitemMoveBranchDown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Adding the items to the tree as well is what makes their keys work while the popup is
    // closed: a widget shortcut fires only when a widget holding the action has the focus, and a
    // hidden menu never has it.
    for (QAction* item : popupMenu1->actions()) {
        item->setShortcutContext(Qt::WidgetShortcut);
        tree.addAction(item);
    }
}

// This puts plain "Undo" and "Redo" back on those two items, so ApplyHistory has to follow when a
// step's name should show. An item added to the menus needs a row in this table, or it stays
// without a caption.
void MainMenus::SetCaptions(bool translated) {
    const Caption captions[] = {
        {MenuTitle(menuitemFile), Translatable(u"File")},
        {ItemText(mProjects), Translatable(u"Projects"), CaptionForm::Heading},
        {ItemText(menuitemNewProject), Translatable(u"New")},
        {ItemText(menuitemOpenProject), Translatable(u"Open"), CaptionForm::Ellipsis},
        {ItemText(menuitemSaveProject), Translatable(u"Save")},
        {ItemText(menuitemSaveAsProject), Translatable(u"Save as"), CaptionForm::Ellipsis},
        {ItemText(menuitemExportXls), Translatable(u"Export to XLS")},
        {ItemText(menuitemExportCsv), Translatable(u"Export to CSV")},
        {ItemText(menuitemExportHtml), Translatable(u"Export to HTM")},
        {MenuTitle(menuitemRecentFiles), Translatable(u"Recent files")},
        {ItemText(mRecords), Translatable(u"Records"), CaptionForm::Heading},
        {ItemText(menuitemOpenRecord), Translatable(u"Open record file"), CaptionForm::Ellipsis},
        {ItemText(menuitemOpenQuickRecord), Translatable(u"Open quick record file"),
         CaptionForm::Ellipsis},
        {ItemText(menuitemPageSetup), Translatable(u"Page set-up"), CaptionForm::Ellipsis},
        {ItemText(menuitemExit), Translatable(u"Exit")},
        {MenuTitle(menuitemEdit), Translatable(u"Edit")},
        {ItemText(menuitemUndo), Translatable(u"Undo")},
        {ItemText(menuitemRedo), Translatable(u"Redo")},
        {ItemText(menuitemAddBranch2), Translatable(u"Add branch")},
        {ItemText(menuitemDeleteBranch2), Translatable(u"Delete branch"), CaptionForm::Ellipsis},
        {ItemText(menuitemMoveBranchUp2), Translatable(u"Move branch up")},
        {ItemText(menuitemMoveBranchDown2), Translatable(u"Move branch down")},
        {MenuTitle(menuitemPrint2), Translatable(u"Print")},
        {ItemText(menuitemPrint), Translatable(u"Print"), CaptionForm::Ellipsis},
        {ItemText(menuitemBalancing), Translatable(u"Balancing"), CaptionForm::Ellipsis},
        {MenuTitle(menuitemOptions), Translatable(u"Options")},
        {ItemText(menuitemUnits), Translatable(u"Flow and pressure units"), CaptionForm::Ellipsis},
        {ItemText(menuitemLanguage), Translatable(u"Language"), CaptionForm::Ellipsis},
        {MenuTitle(menuitemHelp), Translatable(u"Help")},
        {ItemText(menuitemUserGuide), Translatable(u"User guide")},
        {ItemText(menuitemAbout), Translatable(u"About"), CaptionForm::Ellipsis},
        {ItemText(menuitemAddBranch), Translatable(u"Add branch")},
        {ItemText(menuitemDeleteBranch), Translatable(u"Delete branch"), CaptionForm::Ellipsis},
        {ItemText(menuitemMoveBranchUp), Translatable(u"Move branch up")},
        {ItemText(menuitemMoveBranchDown), Translatable(u"Move branch down")},
    };
    // The qualified name is needed because the member function of the same name hides the free
    // one.
    tarvio::gui::SetCaptions(captions, translated);
    // Alt and a letter open each menu of the bar, whatever the language.
    QMenu* const bar[] = {menuitemFile, menuitemEdit, menuitemPrint2, menuitemOptions,
                          menuitemHelp};
    // The titles are read only after the captions are set, so they are in the language just
    // chosen. All five are collected before any is marked because WithMnemonics takes them as one
    // list.
    titles.clear();
    for (const QMenu* menu : bar)
        titles.push_back(FromQString(menu->title()));
    const std::vector<Text> marked = WithMnemonics(titles);
    // Results are matched by position: marked[0] goes to the File menu and marked[4] to Help, so
    // both loops must use the same array in the same order.
    for (size_t i = 0; i < marked.size(); ++i)
        bar[i]->setTitle(ToQString(marked[i]));
}

// Most states go to the act* actions, so that each item linked to a command follows along; items
// without such an action are set directly. Undo and Redo are left to ApplyHistory, and the two
// hidden record commands are not touched, so they stay as the constructor left them.
void MainMenus::Apply(const CommandStates& states, bool newProject) {
    actNewPrj->setEnabled(states.newProject);
    actOpenPrjFile->setEnabled(states.openProject);
    actSave->setEnabled(states.save);
    actSaveAs->setEnabled(states.saveAs);
    // Whenever newProject is true with saveAs allowed, states.save has to be false: this shortcut
    // and the Save item share one key, and with both enabled Qt would find it ambiguous.
    saveNewProject->setEnabled(states.saveAs && newProject);
    for (QAction* item : {menuitemExportXls, menuitemExportHtml, menuitemExportCsv})
        item->setEnabled(states.exportProject);
    actOpenRecordFile->setEnabled(states.openRecord);
    actionOpenQuickRecord->setEnabled(states.openQuickRecord);
    menuitemExit->setEnabled(states.exit);
    actAddBranch->setEnabled(states.addBranch);
    actDeleteBranch->setEnabled(states.deleteBranch);
    actMoveBranchUp->setEnabled(states.moveBranchUp);
    actMoveBranchDown->setEnabled(states.moveBranchDown);
    menuitemPrint->setEnabled(states.print);
    // Balancing has no state of its own and follows Print.
    menuitemBalancing->setEnabled(states.print);
    actUnits->setEnabled(states.units);
    actLanguage->setEnabled(states.language);
    // A recent file opens as Open would; none listed leaves the menu disabled.
    menuitemRecentFiles->setEnabled(states.openProject && recentFiles.front()->isVisible());
}

// Each optional holds the name of the step that would be undone or redone; nullopt means there is
// none, which leaves the bare command as caption and disables the action.
void MainMenus::ApplyHistory(const std::optional<Text>& undo, const std::optional<Text>& redo) {
    const auto caption = [](QAction* item, std::u16string_view command,
                            const std::optional<Text>& step) {
        // With the step "Add branch" the item reads "Undo Add branch" in English. The step's text
        // is escaped because Qt would take an "&" in it as the mark of a mnemonic and not draw it.
        const Text text = Translate(command);
        item->setText(ToQString(step ? text + u" " + EscapedMnemonics(*step) : text));
    };
    caption(menuitemUndo, u"Undo", undo);
    caption(menuitemRedo, u"Redo", redo);
    actUndo->setEnabled(undo.has_value());
    actRedo->setEnabled(redo.has_value());
}

// Names beyond the number of items are dropped. Call this before Apply, which reads the first
// item's visibility to decide whether the Recent files menu is enabled.
void MainMenus::ShowRecentFiles(const std::vector<Text>& files) {
    for (size_t i = 0; i < recentFiles.size(); ++i) {
        QAction* item = recentFiles[i];
        // The loop runs over the items, not the files, so that when the list gets shorter the
        // items left over are hidden. With two files, items 0 and 1 show and the rest vanish,
        // keeping their old text unseen.
        item->setVisible(i < files.size());
        // The "&" before the number makes its first digit the item's key in the open menu: index 0
        // gives "&1 " and then the file's name, opened with 1.
        if (i < files.size())
            item->setText(ToQString(u"&" + FormatInt(static_cast<int64_t>(i) + 1) + u" " +
                                    EscapedMnemonics(files[i])));
    }
}

} // namespace tarvio::gui
