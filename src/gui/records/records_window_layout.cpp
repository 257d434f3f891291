// The controls of the records window, each named as the rest of the program and the tests know
// it: the menu, the record's fields on the left, the table and the three charts on their tabs,
// the status line.
#include "core/records/records_output.h"
#include "gui/platform/chart.h"
#include "gui/platform/chart_tab.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/records_file_menu.h"
#include "gui/platform/text_table_view.h"
#include "gui/records/records_window.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvio::gui {

namespace {

// The parent owns the field; the pointer the caller keeps is only for filling it later.
QLineEdit* Field(QWidget* parent, const char* name) {
    auto* edit = Named(new QLineEdit(parent), name);
    // The record's own texts: nothing typed here would reach the record.
    edit->setReadOnly(true);
    return edit;
}

// A button of the left panel that runs an action; the menu carries these commands instead.
QToolButton* HiddenButton(QWidget* parent, const char* name, QAction* action) {
    auto* button = Named(new QToolButton(parent), name);
    // The button takes its text and enabled state from the action and triggers it when clicked, so
    // it needs no connection of its own.
    button->setDefaultAction(action);
    button->setVisible(false);
    return button;
}

constexpr int kGridColumnWidth = 128;

} // namespace

// Builds the window from top to bottom: menu, then the left panel beside the tabs, then the status
// line. The constructor calls it once, before anything that fills the window, since the other
// methods use the control pointers without testing them.
void TRecordsF::CreateControls() {
    setObjectName("RecordsF");
    resize(1000, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The menu must come before the left panel: CreateMenu makes the three actions that the
    // panel's hidden buttons are given.
    CreateMenu();

    auto* body = new QHBoxLayout;
    // The outer layout has no margins, so the menu and the status line reach the window's edges;
    // only the part between them is set in by 6 pixels.
    body->setContentsMargins(6, 6, 6, 6);
    body->addWidget(CreateLeftPanel());
    pageControl1_ = new QTabWidget(this);
    pageControl1_->setObjectName("PageControl1");
    pageControl1_->setTabPosition(QTabWidget::South);
    tabTable_ = CreateTableTab();
    // The tabs are added without titles; ApplyTexts sets them each time the window is shown.
    pageControl1_->addTab(tabTable_, QString());
    // Both arrays are indexed by ChartIndex and must keep its order. Index 1, kFlow, gives
    // "TabFlow" and "F", from which CreateChartTab makes names such as "ToolBarF" and
    // "diaZoomInF".
    const char* tabNames[] = {"TabPressure", "TabFlow", "TabTemperature"};
    const char* suffixes[] = {"P", "F", "T"};
    for (int index : {kPressure, kFlow, kTemperature}) {
        chartTabs_[static_cast<size_t>(index)] =
            CreateChartTab(static_cast<ChartIndex>(index), tabNames[index], suffixes[index]);
        pageControl1_->addTab(chartTabs_[static_cast<size_t>(index)], QString());
    }
    // The stretch factor gives all extra width to the tabs, while the left panel keeps its fixed
    // 230 pixels.
    body->addWidget(pageControl1_, 1);
    layout->addLayout(body, 1);

    // A dialog has no status bar of its own as a main window has, so this one is an ordinary
    // widget in the last row of the layout.
    statusBar1_ = new QStatusBar(this);
    statusBar1_->setObjectName("StatusBar1");
    layout->addWidget(statusBar1_);
}

QWidget* TRecordsF::CreateLeftPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    panel->setFixedWidth(230);
    auto* form = new QFormLayout(panel);
    // Each caption stands above its field instead of beside it, which leaves the field the full
    // width of the narrow panel.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->setContentsMargins(0, 0, 0, 0);
    diaPlaceCapt_ = Named(new QLabel(panel), "diaPlaceCapt");
    diaPlace_ = Field(panel, "diaPlace");
    form->addRow(diaPlaceCapt_, diaPlace_);
    diaDescriptionCapt_ = Named(new QLabel(panel), "diaDescriptionCapt");
    diaDescription_ = Field(panel, "diaDescription");
    form->addRow(diaDescriptionCapt_, diaDescription_);
    diaValveCapt_ = Named(new QLabel(panel), "diaValveCapt");
    diaValve_ = Field(panel, "diaValve");
    form->addRow(diaValveCapt_, diaValve_);
    diaValve2_ = Field(panel, "diaValve2");
    // Added without a caption, so that it reads as a second line under the valve field above it.
    form->addRow(diaValve2_);
    diaPresetCapt_ = Named(new QLabel(panel), "diaPresetCapt");
    diaPreset_ = Field(panel, "diaPreset");
    form->addRow(diaPresetCapt_, diaPreset_);

    // The second record set's valve, shown only for a record that has one.
    diaValveCapt2_ = Named(new QLabel(panel), "diaValveCapt2");
    diaValveCapt2_->setText("Valve 2");
    diaValveB_ = Field(panel, "diaValveB");
    form->addRow(diaValveCapt2_, diaValveB_);
    diaValveB2_ = Field(panel, "diaValveB2");
    form->addRow(diaValveB2_);
    diaPresetCapt2_ = Named(new QLabel(panel), "diaPresetCapt2");
    diaPresetCapt2_->setText("Presetting 2");
    diaPreset2_ = Field(panel, "diaPreset2");
    form->addRow(diaPresetCapt2_, diaPreset2_);
    // Hidden until FillRecordsWindow finds a second series in the view; the window holds no record
    // yet.
    for (QWidget* second : std::initializer_list<QWidget*>{diaValveCapt2_, diaValveB_, diaValveB2_,
                                                           diaPresetCapt2_, diaPreset2_})
        second->setVisible(false);
    form->addRow(HiddenButton(panel, "Button1", actNewRecord_));
    form->addRow(HiddenButton(panel, "Button2", actReadRecord_));
    form->addRow(HiddenButton(panel, "Button3", actSavaAsRecord1_));
    return panel;
}

// Makes the File menu and the actions behind it. The new, read and save actions are also used by
// the left panel, so they are kept in members.
void TRecordsF::CreateMenu() {
    actNewRecord_ = NamedAction(this, "actNewRecord");
    actNewRecord_->setText("New record");
    actReadRecord_ = NamedAction(this, "actReadRecord");
    actReadRecord_->setText("Read record");
    // Fills the records part of the File menu in the order the user sees: new, open, read, save
    // as. The open and save actions are created in here, with the menu as their parent.
    const auto recordItems = [this](QMenu& file) {
        // The text is copied to the menu item once, so changing the action's text later needs the
        // item set as well.
        LinkedItem(&file, "New1", actNewRecord_)->setText(actNewRecord_->text());
        mOpen_ = NamedAction(&file, "mOpen");
        file.addAction(mOpen_);
        LinkedItem(&file, "Read1", actReadRecord_)->setText(actReadRecord_->text());
        actSavaAsRecord1_ = NamedAction(&file, "actSavaAsRecord1");
        actSavaAsRecord1_->setText("Save as...");
        file.addAction(actSavaAsRecord1_);
    };
    fileMenu_ = AddRecordsFileMenu(*this, dialogs_,
                                   {.file = "mFile",
                                    .records = "mRecords",
                                    .recordsText = "",
                                    .exportLine = "Records1",
                                    .exportXls = "mExportXls",
                                    .exportHtm = "mExportHtm",
                                    .exportCsv = "mExportCsv",
                                    .pageSetup = "mPageSetup",
                                    .close = "mClose"},
                                   recordItems, [this](ExportFormat f) { ExportTable(f); });
    // Without an instrument link a new recording or a read of its memory cannot be had.
    for (QAction* unavailable : {actNewRecord_, actReadRecord_}) {
        unavailable->setEnabled(false);
        unavailable->setVisible(false);
    }

    // These connections must follow AddRecordsFileMenu: mOpen_ and actSavaAsRecord1_ are null
    // until it has run recordItems.
    Connect(mOpen_, [this] { actOpenRecordExecute(); });
    Connect(actNewRecord_, [this] { actNewRecordExecute(); });
    Connect(actReadRecord_, [this] { actReadRecordExecute(); });
    Connect(actSavaAsRecord1_, [this] { actSavaAsRecordExecute(); });
    Connect(fileMenu_.exportXls, [this] { mExportXlsClick(); });
    Connect(fileMenu_.exportHtm, [this] { mExportHtmClick(); });
    Connect(fileMenu_.exportCsv, [this] { mExportCsvClick(); });
    Connect(fileMenu_.pageSetup, [this] { mPageSetupClick(); });
}

QWidget* TRecordsF::CreateTableTab() {
    auto* tab = new QWidget(this);
    tab->setObjectName("TabTable");
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(tab);
    tools->setObjectName("ToolBar1");
    // The toolbar owns the print action. Its text is missing here because ApplyTexts sets it.
    diaPrint_ = NamedAction(tools, "diaPrint");
    tools->addAction(diaPrint_);
    Connect(diaPrint_, [this] { Printtableofrecords1Click(); });
    layout->addWidget(tools);

    // No record has been read at this point, so the table is built from the empty view; FillTable
    // later replaces the contents and keeps this same widget.
    stringGrid1_ = new TextTableView(ShownRecordsTable(view_), tab);
    stringGrid1_->setObjectName("StringGrid1");
    // The width applies to every column not sized separately: three columns take 384 pixels.
    stringGrid1_->horizontalHeader()->setDefaultSectionSize(kGridColumnWidth);
    layout->addWidget(stringGrid1_);
    return tab;
}

// Builds one chart tab and stores its chart, buttons and statistics line under the same index. All
// three indices must be built before a record is shown, since ChartOf and ShowStatistics use the
// stored pointers without a test.
QWidget* TRecordsF::CreateChartTab(ChartIndex index, const char* tabName, const char* suffix) {
    // Pressure blue, flow green, temperature red, as the instrument shows them.
    const QColor colours[] = {QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 0, 0)};
    // Indexed by ChartIndex like the colours above, so a new or moved chart has to be changed in
    // both arrays and in those of CreateControls.
    const char* names[] = {"ChartP", "ChartF", "ChartT"};
    const ChartTab shown =
        AddChartTab(*this, chartCommands_, settings_,
                    {.tab = tabName,
                     .toolBar = QString("ToolBar") + suffix,
                     .buttons = {QString("diaZoomIn") + suffix, QString("diaZoomOut") + suffix,
                                 QString("diaZoom100") + suffix, QString("diaTitle") + suffix,
                                 QString("diaPrint") + suffix, QString("diaExportPng") + suffix,
                                 QString("diaExportSvg") + suffix, QString("diaCopy") + suffix},
                     .chart = names[index]},
                    Chart::Kind::Line, colours[index]);
    // Kept so that ApplyTexts can give the buttons their texts on every change of language.
    chartButtons_[static_cast<size_t>(index)] = shown.buttons;
    charts_[static_cast<size_t>(index)] = shown.chart;
    // The channel's minimum, maximum and mean over the part shown.
    auto* statistics = new QLabel(shown.tab);
    statistics->setObjectName(QString("diaStatistics") + suffix);
    statistics->setContentsMargins(6, 2, 6, 2);
    chartStatistics_[static_cast<size_t>(index)] = statistics;
    shown.layout->addWidget(statistics);
    // The index is captured by value because the parameter is gone once this method returns, while
    // the signal arrives at each later zoom.
    connect(shown.chart, &Chart::ShownRangeChanged, this, [this, index] { ShowStatistics(index); });
    return shown.tab;
}

} // namespace tarvio::gui
