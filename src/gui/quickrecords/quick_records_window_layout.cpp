// The controls of the quick records window, each named as the rest of the program and the tests
// know it: the menu, the table with its status line and the three bar charts on their tabs.
#include "core/quickrecords/quick_records_output.h"
#include "gui/platform/chart.h"
#include "gui/platform/chart_band.h"
#include "gui/platform/chart_tab.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/records_file_menu.h"
#include "gui/platform/text_table_model.h"
#include "gui/platform/text_table_view.h"
#include "gui/quickrecords/quick_records_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvio::gui {

namespace {

const QColor kFixedCells(168, 211, 255);
// Background of the tool bars above the charts.
const QColor kToolBars(189, 205, 215);
// One width per column from the left, in pixels. The twelve add up to 1327, more than the window's
// 786, so the designed table scrolls sideways.
constexpr int kColumnWidths[] = {64, 132, 99, 91, 164, 154, 117, 152, 138, 88, 64, 64};

} // namespace

void TformQuickRecords::CreateControls() {
    setObjectName("formQuickRecords");
    setWindowTitle("Quick Records");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The menu bar has to be in the layout before the resize below, which asks the layout for it
    // to learn its height.
    CreateMenu();

    pageControl1_ = new QTabWidget(this);
    pageControl1_->setObjectName("PageControl1");
    pageControl1_->setTabPosition(QTabWidget::South);
    tabsheetTable_ = CreateTableTab();
    pageControl1_->addTab(tabsheetTable_, "Table");
    chartTabs_[kFlow] = CreateChartTab(kFlow, "tabsheetFlow", "chartFlow", "Flow", "Flow chart");
    chartTabs_[kFlowDeviance] =
        CreateChartTab(kFlowDeviance, "tabsheetFlowDeviance", "chartFlowDeviance", "FlowDeviance",
                       "Flow deviance chart");
    chartTabs_[kPressure] = CreateChartTab(kPressure, "tabsheetPressure", "chartPressure",
                                           "Pressure", "Pressure chart");
    // Indexed by ChartIndex, so the order here must follow the enum. With the table already at
    // position 0, the loop puts flow at 1, flow deviance at 2 and pressure at 3.
    const char* tabTexts[] = {"Flow", "Flow deviance", "Pressure"};
    for (int index : {kFlow, kFlowDeviance, kPressure})
        pageControl1_->addTab(chartTabs_[static_cast<size_t>(index)], tabTexts[index]);
    layout->addWidget(pageControl1_, 1);

    // Client area 786 x 575 below the menu bar, in the middle of the screen.
    resize(786, 575 + layout->menuBar()->sizeHint().height());
    // Centred only after the resize, since rect() must have its final size. On a free area of 1920
    // pixels starting at 0 the centre is 959, half the window is 392, and the left edge lands at
    // 567. Without a screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TformQuickRecords::CreateMenu() {
    // Adds this window's own item to the file menu. menuitemOpen_ is null until AddRecordsFileMenu
    // has called this, which is why the connections are made after that call.
    const auto recordItems = [this](QMenu& file) {
        menuitemOpen_ = NamedAction(&file, "menuitemOpen");
        file.addAction(menuitemOpen_);
    };
    fileMenu_ = AddRecordsFileMenu(*this, dialogs_,
                                   {.file = "menuitemFile",
                                    .records = "menuitemRecords",
                                    .recordsText = "-------- Records --------",
                                    .exportLine = "menuitemExport",
                                    .exportXls = "menuitemExportXls",
                                    .exportHtm = "menuitemExportHtm",
                                    .exportCsv = "menuitemExportCsv",
                                    .pageSetup = "menuitemPageSetup",
                                    .close = "menuitemClose"},
                                   recordItems, [this](ExportFormat f) { ExportTable(f); });

    Connect(menuitemOpen_, [this] { menuitemOpenClick(); });
    Connect(fileMenu_.exportXls, [this] { menuitemExportXlsClick(); });
    Connect(fileMenu_.exportHtm, [this] { menuitemExportHtmClick(); });
    Connect(fileMenu_.exportCsv, [this] { menuitemExportCsvClick(); });
    Connect(fileMenu_.pageSetup, [this] { menuitemPageSetupClick(); });
}

QWidget* TformQuickRecords::CreateTableTab() {
    auto* tab = new QWidget(this);
    tab->setObjectName("tabsheetTable");
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The designed widths until a file is read; then the columns fit what they hold.
    stringgridRecords_ = new TextTableView(DesignedQuickRecordsTable(), tab);
    stringgridRecords_->setObjectName("stringgridRecords");
    stringgridRecords_->Model().SetFixedColour(kFixedCells);
    // The model's fixed colour serves the cells, while the heading gets the same colour through a
    // style sheet. name() writes it as hex: 168, 211, 255 becomes #a8d3ff.
    QHeaderView* heading = stringgridRecords_->horizontalHeader();
    heading->setStyleSheet(
        QString("QHeaderView::section { background-color: %1; }").arg(kFixedCells.name()));
    // A width is taken only by a column the heading already has, so the designed table must be in
    // the view by now. The next ShowTable fits the columns anew.
    for (int column = 0; column < static_cast<int>(std::size(kColumnWidths)); ++column)
        heading->resizeSection(column, kColumnWidths[column]);
    layout->addWidget(stringgridRecords_, 1);

    // The status line sits inside the table tab, so its text is not seen while a chart tab is in
    // front.
    statusBar1_ = new QStatusBar(tab);
    statusBar1_->setObjectName("StatusBar1");
    layout->addWidget(statusBar1_);
    return tab;
}

QWidget* TformQuickRecords::CreateChartTab(ChartIndex index, const char* tabName,
                                           const char* chartName, const char* buttonWord,
                                           const char* title) {
    // Builds the object names of the buttons from two words: ZoomIn with the button word Flow
    // gives buttonZoomInFlowChart. A change to either word changes the names others look up.
    const auto name = [buttonWord](const char* button) {
        return QString("button") + button + buttonWord + "Chart";
    };
    // One bar colour per ChartIndex: blue for flow, green for flow deviance, red for pressure. A
    // further chart needs a further entry, or the index runs past the end.
    const QColor colours[] = {QColor(134, 158, 242), QColor(0, 179, 89), QColor(255, 104, 104)};
    const ChartTab shown =
        AddChartTab(*this, chartCommands_, settings_,
                    {.tab = tabName,
                     .toolBar = QString("toolbar") + buttonWord,
                     .buttons = {name("ZoomIn"), name("ZoomOut"), name("Zoom100"), name("SetTitle"),
                                 name("Print"), name("ExportPng"), name("ExportSvg"), name("Copy")},
                     .chart = chartName},
                    Chart::Kind::Bar, colours[index]);
    shown.layout->setSpacing(0);
    shown.tools->setStyleSheet(QString("QToolBar { background-color: %1; }").arg(kToolBars.name()));
    shown.chart->SetTitleLines({FromUtf8(title)});
    // Buttons and chart are filed under the same index as the tab. ChartOf dereferences its entry
    // unchecked, so each chart must be created before anything asks for it.
    chartButtons_[static_cast<size_t>(index)] = shown.buttons;
    charts_[static_cast<size_t>(index)] = shown.chart;
    // Only the deviance chart carries a band. It is created here without limits;
    // FillQuickRecordsWindow sets them once records are read.
    if (index == kFlowDeviance)
        devianceBand_ = new ChartBand(*shown.chart);
    return shown.tab;
}

} // namespace tarvio::gui
