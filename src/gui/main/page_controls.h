/*
 * Gathers the controls of the two property pages, one struct of pointers per page, and declares
 * the functions that create them. The structs own nothing: the controls are children of the tab's
 * widget tree, Qt deletes them with it, and copied pointers are dangling from then on. The
 * pointers are null until a build function has returned its struct, so code that sets texts or
 * reads fields has to run after that.
 */
#pragma once

// Only pointers are held, so these names are enough; a source that calls a control includes its Qt
// header itself.
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tarvio::gui {

// The controls of the project page, top to bottom; each control's objectName is its name here.
struct ProjectPageControls {
    QLabel* labelProjectProperties = nullptr;
    QLabel* labelPrjName = nullptr;
    QLineEdit* editProjectName = nullptr;
    QLabel* labelPrjState = nullptr;
    QComboBox* comboboxProjectState = nullptr;
    QLabel* labelPrjDate = nullptr;
    QLineEdit* editPrjDate = nullptr;
    QLabel* labelPrjInputPressure = nullptr;
    QLineEdit* editPrjInputPressure = nullptr;
    QLabel* labelPrjInputPressureHint = nullptr;
    QLabel* labelPrjCommonValve = nullptr;
    // Has no caption of its own: labelPrjCommonValve stands in the label column and gives it its
    // accessible name.
    QCheckBox* checkboxPrjCommonValve = nullptr;
    QLabel* labelPrjManufacturer = nullptr;
    QComboBox* comboboxPrjManufacturer = nullptr;
    QLabel* labelPrjType = nullptr;
    QComboBox* comboboxPrjType = nullptr;
    QLabel* labelPrjInitPresetting = nullptr;
    QLineEdit* editPrjInitPresetting = nullptr;
    QLabel* labelPrjInitPresettingHint = nullptr;
    QLabel* labelPrjPresetting = nullptr;
    QLineEdit* editPrjPresetting = nullptr;
    QLabel* labelPrjPresettingHint = nullptr;
    // Parent of the caption and the two buttons below, so showing or hiding it takes them along.
    QFrame* diaSaveChangesPrj = nullptr;
    QLabel* labelPrjConfirm = nullptr;
    QPushButton* buttonCancel = nullptr;
    QPushButton* buttonOk = nullptr;
};

// The controls of the branch page, top to bottom.
struct BranchPageControls {
    QLabel* labelBranchProperties = nullptr;
    QLabel* labelBranchName = nullptr;
    QLineEdit* editBranchName = nullptr;
    QLabel* labelBranchState = nullptr;
    QComboBox* comboboxBranchState = nullptr;
    QLabel* labelBranchMan = nullptr;
    QComboBox* comboboxBranchManufacturer = nullptr;
    QLabel* labelBranchType = nullptr;
    QComboBox* comboboxBranchType = nullptr;
    // The spelling is repeated as the objectName in BuildBranchPage, so both have to change
    // together.
    QLabel* labelBranchPresure = nullptr;
    QLineEdit* editBranchPressure = nullptr;
    QLabel* diaBranchClosedPressureHint = nullptr;
    QLabel* labelBranchDisposalPresure = nullptr;
    QLineEdit* editBranchDisposalPressure = nullptr;
    // The hint under editBranchDisposalPressure.
    QLabel* Label2 = nullptr;
    QLabel* labelBranchReqFlow = nullptr;
    QLineEdit* editBranchRequestedFlow = nullptr;
    QLabel* diaBranchRequestedFlowHint = nullptr;
    QLabel* labelBranchInitFlow = nullptr;
    QLineEdit* editBranchInitialFlow = nullptr;
    QLabel* diaBranchInitialFlowHint = nullptr;
    QLabel* labelBranchFlow = nullptr;
    QLineEdit* editBranchFlow = nullptr;
    QLabel* diaBranchRealFlowHint = nullptr;
    QLabel* labelBranchInitPreset = nullptr;
    QLineEdit* editBranchInitialPresetting = nullptr;
    QLabel* diaBranchInitialPresettingHint = nullptr;
    QLabel* labelBranchPreset = nullptr;
    QLineEdit* editBranchPresetting = nullptr;
    QLabel* diaBranchPresettingHint = nullptr;
    QLabel* labelBranchSuggestedPresetting = nullptr;
    // Read-only, and the one field that grows with the page.
    QLineEdit* editBranchSuggestedPresetting = nullptr;
    QPushButton* buttonBranchUsePresetting = nullptr;
    QLabel* labelBranchDate = nullptr;
    QLineEdit* editBranchDate = nullptr;
    QFrame* diaSaveChangesBranch = nullptr;
    QLabel* diaBranchConfirm = nullptr;
    QPushButton* diaBrCancel = nullptr;
    QPushButton* diaBrOk = nullptr;
};

// Builds the controls into the page's tab and lays them out.
ProjectPageControls BuildProjectPage(QWidget* tab);
// Call it once per tab: a second call would create a second set of controls, and Qt refuses
// another layout on a widget that has one.
BranchPageControls BuildBranchPage(QWidget* tab);

} // namespace tarvio::gui
