#pragma once

#include "core/common/text.h"
#include "core/main/branch_page_rules.h"
#include "core/main/command_states.h"
#include "core/main/page_field.h"
#include "core/main/project_page_rules.h"
#include "core/main/project_session.h"
#include "core/main/project_tree.h"
#include "core/main/window_placement.h"
#include "core/output/export_file.h"
#include "core/project/project.h"
#include "core/settings/settings.h"
#include "gui/main/filled_texts.h"
#include "gui/main/main_menus.h"
#include "gui/main/page_controls.h"

#include <QMainWindow>
#include <filesystem>
#include <vector>

class QComboBox;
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
class TRecordsF;
class TformQuickRecords;
class TTiskF;
class TNewRecordF;

// The main window: the open project with its tree and property pages, the project and branch
// commands, the title with its modified mark and the status line. Creating it builds the window;
// Start runs the start-up sequence.
class TMainF : public QMainWindow {
    Q_OBJECT

public:
    // A title bar and borders of a usual size, assumed until the window manager tells its own.
    static constexpr FrameExtents kAssumedFrame{8, 40, 8, 8};

    explicit TMainF(Dialogs& dialogs, QWidget* parent = nullptr);

    // The start-up sequence: settings, languages, texts, makers, a new project, the page state
    // and the version. An error of one step is shown and the later steps still run.
    void Start();

    // The unit selection dialog, created after this window.
    void AttachUnitDialog(TFUnitSel* dialog) { unitDialog_ = dialog; }
    // The records window, created after this window.
    void AttachRecordsWindow(TRecordsF* window) { recordsWindow_ = window; }
    // The quick records window, created after the records window.
    void AttachQuickRecordsWindow(TformQuickRecords* window) { quickRecordsWindow_ = window; }
    // The print preview, created after this window.
    void AttachPrintPreview(TTiskF* preview) { printPreview_ = preview; }
    // The new record dialog, whose fields the settings save at exit takes.
    void AttachNewRecordDialog(TNewRecordF* dialog) { newRecordDialog_ = dialog; }

    TProject& Project() { return session_.Project(); }
    const Settings& CurrentSettings() const { return settings_; }
    int32_t SelectedBranch() const { return selectedBranch_; }
    const std::vector<Text>& Makers() const { return makers_; }

    // What other windows ask of this one.
    void UpdateTitleAndCommands();
    // Asks to save an unsaved project; false when the command that asked must stop (the question
    // was cancelled, or the save failed or was cancelled).
    bool SavePrompt();
    void StatusText(const Text& text);
    void BuildProjectTree();
    // The property pages: filled from the model, shown, and locked while changed.
    void ShowProjectPage();
    void ShowBranchPage(int32_t n);
    void UpdateHints();
    void MarkProjectPageChanged();
    void MarkProjectPageUnchanged();
    void MarkBranchPageChanged();
    void MarkBranchPageUnchanged();
    // Loads the translation table, then shows every text of the window through the lookup.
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
    void actOpenRecordFileExecute();
    void actionOpenQuickRecordExecute();
    void actNewRecordExecute();
    void actReadRecordExecute();
    void actLanguageExecute();
    void CmVyberPol();
    void buttonOkClick();
    void buttonCancelClick();
    void diaBrOkClick();
    void diaBrCancelClick();
    void CmProjektPrint();
    void menuitemExportXlsClick();
    void menuitemExportHtmlClick();
    void menuitemExportCsvClick();

    // Opens a file given on the command line or handed over by a later start, as its Open
    // command would. False, with nothing done, while a dialog is up or that command is disabled
    // (an edit waits for confirmation), so that the caller tries again later.
    bool OpenFileFromCommandLine(const std::filesystem::path& file);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first size and place: 898 x 701 below the menu bar, shrunk and centred so that the
    // whole frame given is on the screen's available area.
    void PlaceOnScreen(const FrameExtents& frame);
    // Once the window manager has framed the window, places it again by its real frame when that
    // is not the one assumed.
    void FitFrameOnScreen();
    void CreateControls();
    void CreateMenus();
    void CreateTree();
    void CreatePages();
    void CreateMeasureButtons();
    // The design captions, or their translations.
    void SetCaptions(bool translated);
    // The texts of the window through the loaded translation table.
    void ShowTexts();
    // Each edit and check box carries the text of its label as shown.
    void NameFieldsAfterLabels();

    void ConnectPages();
    void CmChangePrj();
    void CmChangeBranch();
    void CmVentilZmena();
    void comboboxPrjManufacturerChange();
    void comboboxBranchManufacturerChange();
    void comboboxPrjTypeChange();
    void comboboxBranchTypeChange();
    // The line "Suggested presetting" from the branch page as typed, the fields left as they
    // were filled standing for the branch's values; Use types it into the presetting field.
    void ShowSuggestedPresetting(const TBranch& branch);
    void CmSuggestPresetting();
    void CmUseSuggestedPresetting();
    // The maker and type fields are there only with the common valve, the presetting fields as
    // the valve of the type shown has them.
    void ShowCommonValveFields();
    void FillMakerLists();
    // Selects the slot's maker and type in the page's lists, none where the lists do not hold
    // them, and loads the slot's valve into the page's valve.
    void FillValveLists(QComboBox* makers, QComboBox* types, const TBranch& slot, TValve& valve);
    tarvio::ProjectPage ReadProjectPage() const;
    tarvio::BranchPage ReadBranchPage() const;
    QWidget* ProjectField(PageField field) const;
    QWidget* BranchField(PageField field) const;
    void ShowFault(const PageFault& fault, QWidget* field);
    // While a page has unconfirmed edits, closing asks to confirm them first; false when the
    // window must stay open (the question was cancelled, or the edit failed its checks).
    bool ConfirmPendingEdit();
    void Connect(QAction* action, void (TMainF::*handler)());
    void ShowSelectionStatus();
    void ApplyCommandStates(const CommandStates& states);
    // Shows the tab, makes it the active page and hides the other.
    void ActivatePage(QWidget* tab);
    bool CmBranchActivate(const QPoint& position, Qt::MouseButton button);

    // The maker, valve and presetting of the valve most recently selected or loaded, which a
    // new project and a new branch take.
    static ValveSelection SelectionOfCurrentValve();

    // Open after its dialog: the file read, the tree and the pages shown. A file that ends
    // before its end opens only when the user agrees, as a new project that is modified.
    void OpenProjectFile(const std::filesystem::path& file);
    bool SaveProject();
    bool SaveProjectAs();
    // A file the user chose cannot be opened, read or written: the message, the file's path on
    // a second line.
    void ExportProject(ExportFormat format);

    Dialogs& dialogs_;
    TFUnitSel* unitDialog_ = nullptr;
    TRecordsF* recordsWindow_ = nullptr;
    TformQuickRecords* quickRecordsWindow_ = nullptr;
    TTiskF* printPreview_ = nullptr;
    TNewRecordF* newRecordDialog_ = nullptr;

    ProjectSession session_;
    Settings settings_;
    std::vector<Text> makers_;
    std::vector<TreeLine> treeLines_;
    int32_t selectedBranch_ = 0;
    bool filling_ = false;
    bool projectPageChanged_ = false;
    bool branchPageChanged_ = false;
    bool newBranchPending_ = false;
    bool framePlaced_ = false;

    ProjectTreeView* treeviewProject_ = nullptr;
    QLabel* panelVersion_ = nullptr;
    QSplitter* splitter1_ = nullptr;
    QTabWidget* pageEdit_ = nullptr;
    QWidget* tabPrj_ = nullptr;
    QWidget* tabBranch_ = nullptr;
    ProjectPageControls prj_;
    BranchPageControls br_;
    FilledTexts projectFilled_;
    FilledTexts branchFilled_;
    QMenu* popupMenu1_ = nullptr;

    MainMenus menus_;
};

} // namespace tarvio::gui
