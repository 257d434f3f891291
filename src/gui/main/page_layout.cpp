// The controls of the property pages and their layout: a label before each field, the range
// hint under it, the fields in a scroll area, and the "Confirm changes ?" panel at the foot of
// the page.
#include "gui/main/page_controls.h"
#include "gui/platform/named_actions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvio::gui {

namespace {

// Shared by Edit and List so that the fields line up in one column; the suggested presetting takes
// it as its least width.
constexpr int kFieldWidth = 240;

// The text comes later from SetCaptions; only the look is set here. The size is relative to the
// label's own font, so 10 points become 13, and a larger system font enlarges the heading with it.
QLabel* Heading(QWidget* tab, const char* name) {
    auto* heading = Named(new QLabel(tab), name);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    heading->setFont(font);
    return heading;
}

QLabel* Hint(QWidget* tab, const char* name) {
    auto* hint = Named(new QLabel(tab), name);
    // Empty brackets stand until a range is put in, so the row has its height from the start.
    hint->setText(QStringLiteral("[ ]"));
    QPalette palette = hint->palette();
    // Takes the muted colour of placeholder text from the label's own palette, so that the hint is
    // fainter than the field above it. The colour is read once, here, and stays set on the label.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    hint->setPalette(palette);
    return hint;
}

// Drop-down lists without free text.
QComboBox* List(QWidget* tab, const char* name) {
    auto* list = Named(new QComboBox(tab), name);
    list->setEditable(false);
    // A fixed width keeps long entries from widening the list and with it the whole field column.
    list->setFixedWidth(kFieldWidth);
    return list;
}

QLineEdit* Edit(QWidget* tab, const char* name) {
    auto* edit = Named(new QLineEdit(tab), name);
    edit->setFixedWidth(kFieldWidth);
    return edit;
}

// The rows of a page: a label and its field, a hint under the field where it has one.
class Rows {
public:
    explicit Rows(QGridLayout* grid) : grid_(grid) {}
    // The label and the field share a row and the hint takes the next one, so row_ counts grid
    // rows, not fields. On the project page the date is in row 2, the input pressure in row 3 and
    // its hint in row 4, so the common valve starts at row 5.
    void Add(QLabel* label, QWidget* field, QLabel* hint = nullptr) {
        // The label is the field's buddy: its name for screen readers and the tests.
        label->setBuddy(field);
        grid_->addWidget(label, row_, 0, Qt::AlignLeft | Qt::AlignVCenter);
        // The row advances here, after the label has used it; advancing earlier would put the
        // label and its field on different rows.
        grid_->addWidget(field, row_++, 1, Qt::AlignLeft);
        if (hint != nullptr)
            grid_->addWidget(hint, row_++, 1, Qt::AlignLeft | Qt::AlignTop);
    }
    // A line as wide as the page allows, so that a long text shows whole, and its button under
    // it.
    void AddLine(QLabel* label, QLineEdit* line, QPushButton* button) {
        label->setBuddy(line);
        grid_->addWidget(label, row_, 0, Qt::AlignLeft | Qt::AlignVCenter);
        // Spans columns 1 and 2. Column 2 is the one that stretches, so the line gets the spare
        // width that the other fields leave empty.
        grid_->addWidget(line, row_++, 1, 1, 2);
        grid_->addWidget(button, row_++, 1, Qt::AlignLeft | Qt::AlignTop);
    }

private:
    // Not owned: the grid outlives this object and passes to the page's layout in PageLayout.
    QGridLayout* grid_;
    int row_ = 0;
};

// The grid has no parent yet, so the caller must hand it to PageLayout, which gives it an owner.
QGridLayout* FieldGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    // All spare width goes to column 2, to the right of the fields, so that labels and fields stay
    // side by side on a wide page.
    grid->setColumnStretch(2, 1);
    return grid;
}

// "Confirm changes ?" with Cancel and Ok, hidden until the page is changed.
QFrame* ConfirmPanel(QWidget* tab, const char* name, QLabel*& caption, const char* captionName,
                     QPushButton*& cancel, const char* cancelName, QPushButton*& ok,
                     const char* okName) {
    // The caption and both buttons are handed back through the reference parameters, which are
    // members of the caller's struct. They are children of the panel, not of the tab.
    auto* panel = Named(new QFrame(tab), name);
    panel->setFrameShape(QFrame::StyledPanel);
    // Without this a child widget lets its parent's background show through, and the colour set
    // below would not be painted.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xce));
    // The background is fixed and light, so the text colour is fixed too; a dark theme would
    // otherwise put light text on it.
    palette.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    panel->setPalette(palette);
    caption = Named(new QLabel(panel), captionName);
    QFont font = caption->font();
    font.setBold(true);
    caption->setFont(font);
    cancel = Named(new QPushButton(panel), cancelName);
    // Keeps Qt from making it the button that Enter presses by itself, which applies to
    // auto-default buttons inside a dialog.
    cancel->setAutoDefault(false);
    ok = Named(new QPushButton(panel), okName);
    ok->setAutoDefault(false);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(12, 8, 12, 8);
    // The caption takes the spare width and so pushes Cancel and Ok to the right edge.
    layout->addWidget(caption, 1);
    layout->addWidget(cancel);
    layout->addWidget(ok);
    // An explicit hide is needed: a child that was merely never shown would appear together with
    // its tab.
    panel->hide();
    return panel;
}

// The fields scroll, so that a small or scaled screen reaches each of them; the confirmation
// panel stays in view at the foot of the page.
void PageLayout(QWidget* tab, QLabel* heading, QGridLayout* grid, QFrame* panel) {
    auto* scroll = new QScrollArea(tab);
    // Built from the tab's name, so the tab must have its objectName before the page is built.
    scroll->setObjectName(tab->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the fields widget follow the width of the page; without it, it would keep its own size
    // and the full-width line could not grow.
    scroll->setWidgetResizable(true);
    auto* fields = new QWidget(scroll);
    auto* layout = new QVBoxLayout(fields);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(heading);
    // The layout already belongs to the fields widget, so adding the grid moves its controls from
    // the tab into that widget, and they scroll with it. The heading moves the same way.
    layout->addLayout(grid);
    // Takes the spare height below the last row, so that the rows stay together at the top of a
    // tall page.
    layout->addStretch();
    // Comes after the layout is in place, as Qt requires: a layout added later would leave the
    // fields invisible. The scroll area now owns the widget.
    scroll->setWidget(fields);

    auto* page = new QVBoxLayout(tab);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // The scroll area takes all the height the panel does not need. A hidden panel takes none, so
    // the fields give up room only while it is shown.
    page->addWidget(scroll, 1);
    page->addWidget(panel);
}

} // namespace

// Creates the controls, puts them in rows, then wraps the rows in the scrolling page. The controls
// are made from top to bottom because Qt's Tab key follows the order of creation unless told
// otherwise; the confirmation buttons come last.
ProjectPageControls BuildProjectPage(QWidget* tab) {
    ProjectPageControls c;
    c.labelProjectProperties = Heading(tab, "labelProjectProperties");
    c.labelPrjName = Named(new QLabel(tab), "labelPrjName");
    c.editProjectName = Edit(tab, "editProjectName");
    c.labelPrjState = Named(new QLabel(tab), "labelPrjState");
    c.comboboxProjectState = List(tab, "comboboxProjectState");
    c.labelPrjDate = Named(new QLabel(tab), "labelPrjDate");
    c.editPrjDate = Edit(tab, "editPrjDate");
    c.labelPrjInputPressure = Named(new QLabel(tab), "labelPrjInputPressure");
    c.editPrjInputPressure = Edit(tab, "editPrjInputPressure");
    c.labelPrjInputPressureHint = Hint(tab, "labelPrjInputPressureHint");
    c.labelPrjCommonValve = Named(new QLabel(tab), "labelPrjCommonValve");
    c.checkboxPrjCommonValve = Named(new QCheckBox(tab), "checkboxPrjCommonValve");
    c.labelPrjManufacturer = Named(new QLabel(tab), "labelPrjManufacturer");
    c.comboboxPrjManufacturer = List(tab, "comboboxPrjManufacturer");
    c.labelPrjType = Named(new QLabel(tab), "labelPrjType");
    c.comboboxPrjType = List(tab, "comboboxPrjType");
    c.labelPrjInitPresetting = Named(new QLabel(tab), "labelPrjInitPresetting");
    c.editPrjInitPresetting = Edit(tab, "editPrjInitPresetting");
    c.labelPrjInitPresettingHint = Hint(tab, "labelPrjInitPresettingHint");
    c.labelPrjPresetting = Named(new QLabel(tab), "labelPrjPresetting");
    c.editPrjPresetting = Edit(tab, "editPrjPresetting");
    c.labelPrjPresettingHint = Hint(tab, "labelPrjPresettingHint");
    // Fills four members: the panel by its return value, the caption and the buttons by reference.
    c.diaSaveChangesPrj =
        ConfirmPanel(tab, "diaSaveChangesPrj", c.labelPrjConfirm, "labelPrjConfirm", c.buttonCancel,
                     "buttonCancel", c.buttonOk, "buttonOk");

    QGridLayout* grid = FieldGrid();
    // Needed only while the rows are filled; the grid keeps the result.
    Rows rows(grid);
    rows.Add(c.labelPrjName, c.editProjectName);
    rows.Add(c.labelPrjState, c.comboboxProjectState);
    rows.Add(c.labelPrjDate, c.editPrjDate);
    rows.Add(c.labelPrjInputPressure, c.editPrjInputPressure, c.labelPrjInputPressureHint);
    rows.Add(c.labelPrjCommonValve, c.checkboxPrjCommonValve);
    rows.Add(c.labelPrjManufacturer, c.comboboxPrjManufacturer);
    rows.Add(c.labelPrjType, c.comboboxPrjType);
    rows.Add(c.labelPrjInitPresetting, c.editPrjInitPresetting, c.labelPrjInitPresettingHint);
    rows.Add(c.labelPrjPresetting, c.editPrjPresetting, c.labelPrjPresettingHint);
    PageLayout(tab, c.labelProjectProperties, grid, c.diaSaveChangesPrj);
    return c;
}

// Works in the same steps as BuildProjectPage, and a new control needs the same three things: a
// member in the struct, its creation here, and a row below. Without the row it would stay loose on
// the tab, outside the scrolling fields.
BranchPageControls BuildBranchPage(QWidget* tab) {
    BranchPageControls c;
    c.labelBranchProperties = Heading(tab, "labelBranchProperties");
    c.labelBranchName = Named(new QLabel(tab), "labelBranchName");
    c.editBranchName = Edit(tab, "editBranchName");
    c.labelBranchState = Named(new QLabel(tab), "labelBranchState");
    c.comboboxBranchState = List(tab, "comboboxBranchState");
    c.labelBranchMan = Named(new QLabel(tab), "labelBranchMan");
    c.comboboxBranchManufacturer = List(tab, "comboboxBranchManufacturer");
    c.labelBranchType = Named(new QLabel(tab), "labelBranchType");
    c.comboboxBranchType = List(tab, "comboboxBranchType");
    c.labelBranchPresure = Named(new QLabel(tab), "labelBranchPresure");
    c.editBranchPressure = Edit(tab, "editBranchPressure");
    c.diaBranchClosedPressureHint = Hint(tab, "diaBranchClosedPressureHint");
    c.labelBranchDisposalPresure = Named(new QLabel(tab), "labelBranchDisposalPresure");
    c.editBranchDisposalPressure = Edit(tab, "editBranchDisposalPressure");
    c.Label2 = Hint(tab, "Label2");
    c.labelBranchReqFlow = Named(new QLabel(tab), "labelBranchReqFlow");
    c.editBranchRequestedFlow = Edit(tab, "editBranchRequestedFlow");
    c.diaBranchRequestedFlowHint = Hint(tab, "diaBranchRequestedFlowHint");
    c.labelBranchInitFlow = Named(new QLabel(tab), "labelBranchInitFlow");
    c.editBranchInitialFlow = Edit(tab, "editBranchInitialFlow");
    c.diaBranchInitialFlowHint = Hint(tab, "diaBranchInitialFlowHint");
    c.labelBranchFlow = Named(new QLabel(tab), "labelBranchFlow");
    c.editBranchFlow = Edit(tab, "editBranchFlow");
    c.diaBranchRealFlowHint = Hint(tab, "diaBranchRealFlowHint");
    c.labelBranchInitPreset = Named(new QLabel(tab), "labelBranchInitPreset");
    c.editBranchInitialPresetting = Edit(tab, "editBranchInitialPresetting");
    c.diaBranchInitialPresettingHint = Hint(tab, "diaBranchInitialPresettingHint");
    c.labelBranchPreset = Named(new QLabel(tab), "labelBranchPreset");
    c.editBranchPresetting = Edit(tab, "editBranchPresetting");
    c.diaBranchPresettingHint = Hint(tab, "diaBranchPresettingHint");
    c.labelBranchSuggestedPresetting = Named(new QLabel(tab), "labelBranchSuggestedPresetting");
    // Made without Edit, which would fix the width; a least width lets the line spread over the
    // two columns AddLine gives it.
    c.editBranchSuggestedPresetting = Named(new QLineEdit(tab), "editBranchSuggestedPresetting");
    c.editBranchSuggestedPresetting->setMinimumWidth(kFieldWidth);
    // The text can still be selected and copied, but not typed over; the missing frame makes it
    // look like plain text.
    c.editBranchSuggestedPresetting->setReadOnly(true);
    c.editBranchSuggestedPresetting->setFrame(false);
    c.buttonBranchUsePresetting = Named(new QPushButton(tab), "buttonBranchUsePresetting");
    c.buttonBranchUsePresetting->setAutoDefault(false);
    c.labelBranchDate = Named(new QLabel(tab), "labelBranchDate");
    c.editBranchDate = Edit(tab, "editBranchDate");
    c.diaSaveChangesBranch =
        ConfirmPanel(tab, "diaSaveChangesBranch", c.diaBranchConfirm, "diaBranchConfirm",
                     c.diaBrCancel, "diaBrCancel", c.diaBrOk, "diaBrOk");

    QGridLayout* grid = FieldGrid();
    Rows rows(grid);
    rows.Add(c.labelBranchName, c.editBranchName);
    rows.Add(c.labelBranchState, c.comboboxBranchState);
    rows.Add(c.labelBranchMan, c.comboboxBranchManufacturer);
    rows.Add(c.labelBranchType, c.comboboxBranchType);
    rows.Add(c.labelBranchPresure, c.editBranchPressure, c.diaBranchClosedPressureHint);
    rows.Add(c.labelBranchDisposalPresure, c.editBranchDisposalPressure, c.Label2);
    rows.Add(c.labelBranchReqFlow, c.editBranchRequestedFlow, c.diaBranchRequestedFlowHint);
    rows.Add(c.labelBranchInitFlow, c.editBranchInitialFlow, c.diaBranchInitialFlowHint);
    rows.Add(c.labelBranchFlow, c.editBranchFlow, c.diaBranchRealFlowHint);
    rows.Add(c.labelBranchInitPreset, c.editBranchInitialPresetting,
             c.diaBranchInitialPresettingHint);
    rows.Add(c.labelBranchPreset, c.editBranchPresetting, c.diaBranchPresettingHint);
    // Takes two rows, the line and the button under it, where a hint would be.
    rows.AddLine(c.labelBranchSuggestedPresetting, c.editBranchSuggestedPresetting,
                 c.buttonBranchUsePresetting);
    // Lands in row 20: before it come four plain rows, seven fields with a hint at two rows each,
    // and the two rows of the suggested presetting.
    rows.Add(c.labelBranchDate, c.editBranchDate);
    PageLayout(tab, c.labelBranchProperties, grid, c.diaSaveChangesBranch);
    return c;
}

} // namespace tarvio::gui
