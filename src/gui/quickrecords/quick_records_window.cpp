// The quick records window's commands: open, the exports, and the charts' zoom, title and
// printing; filling the table and the three bar charts from the records read.
#include "gui/quickrecords/quick_records_window.h"

#include "gui/platform/chart.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_text.h"
#include "gui/quickrecords/quick_record_grid.h"
#include "lang/translate.h"
#include "quickrecords/quick_record_file.h"
#include "quickrecords/quick_records_output.h"
#include "records/records_output.h"

#include <QPrinter>
#include <QStatusBar>
#include <QTabWidget>

namespace tarvio::gui {

namespace {

constexpr char16_t kQuickRecordFilter[] = u"Quick records|*.qrec";
constexpr double kZoomInPercent = 120;
constexpr double kZoomOutPercent = 250.0 / 3;

} // namespace

TformQuickRecords::TformQuickRecords(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setModal(true);
    CreateControls();
}

TformQuickRecords::~TformQuickRecords() = default;

const TextTable& TformQuickRecords::Table() const {
    return grid_->Table();
}

void TformQuickRecords::showEvent(QShowEvent* event) {
    pageControl1_->setCurrentWidget(tabsheetTable_);
    RunGuarded(dialogs_, this, [this] { SetQuickRecordTexts(); });
    QDialog::showEvent(event);
}

void TformQuickRecords::OpenQuickRecordFromMain(const Settings& settings) {
    const auto path = dialogs_.OpenFileName(this, kQuickRecordFilter);
    if (path)
        ShowQuickRecordFile(settings, ToPath(*path));
}

void TformQuickRecords::ShowQuickRecordFile(const Settings& settings,
                                            const std::filesystem::path& path) {
    settings_ = settings;
    // A read that fails says so before the window shows the records it still holds.
    try {
        ReadQuickRecords(path);
    } catch (...) {
        ShowCurrentError(dialogs_, this);
    }
    dialogs_.RunModal(*this);
}

void TformQuickRecords::menuitemOpenClick() {
    const auto path = dialogs_.OpenFileName(this, kQuickRecordFilter);
    if (path)
        ReadQuickRecords(ToPath(*path));
}

bool TformQuickRecords::ReadQuickRecords(const std::filesystem::path& path) {
    if (!ReadQuickRecordFile(path, records_)) {
        ShowFileError(FromPath(path));
        return false;
    }
    FillQuickRecordsWindow();
    StatusText(Translate(u"Done"));
    return true;
}

void TformQuickRecords::FillQuickRecordsWindow() {
    grid_->SetTable(QuickRecordsTable(records_));
    const QuickRecordCharts charts = MakeQuickRecordCharts(records_);
    FillChart(kFlow, charts.flow, charts);
    FillChart(kFlowDeviance, charts.deviance, charts);
    FillChart(kPressure, charts.pressure, charts);
}

void TformQuickRecords::FillChart(ChartIndex index, const BarSeries& bars,
                                  const QuickRecordCharts& charts) {
    Chart& chart = ChartOf(index);
    chart.SetLeftTitle(bars.axisTitle);
    chart.SetBars(bars.values, charts.labels);
    chart.SetLeftAxis(bars.left);
    chart.SetBottomAxis(charts.bottom);
}

void TformQuickRecords::menuitemExportXlsClick() {
    ExportTable(ExportFormat::Xls, u"XLS Files|*.xls", u"xls");
}

void TformQuickRecords::menuitemExportHtmClick() {
    ExportTable(ExportFormat::Html, u"HTML Files|*.htm;*.html", u"htm");
}

void TformQuickRecords::menuitemExportCsvClick() {
    ExportTable(ExportFormat::Csv, u"CSV Files|*.csv", u"csv");
}

void TformQuickRecords::ExportTable(ExportFormat format, const Text& filter, const Text& suffix) {
    const auto chosen = dialogs_.SaveFileName(this, filter, suffix);
    if (!chosen || !MayReplace(*chosen, ExportFileName(*chosen, format)))
        return;
    // One table, written as the records window writes its own.
    if (!SaveRecordsTable(Table(), *chosen, format))
        ShowFileError(ExportFileName(*chosen, format));
}

bool TformQuickRecords::MayReplace(const Text& chosen, const Text& written) {
    // The dialog asked about the name it saw; the name with the extension added is asked here.
    std::error_code error;
    if (written == chosen || !std::filesystem::exists(ToPath(written), error))
        return true;
    return dialogs_.Ask(this, written + u"\n" + Translate(u"The file already exists. Replace it?"),
                        Translate(u"Save as"), Dialogs::Answer::No);
}

void TformQuickRecords::ZoomInClick(ChartIndex index) {
    ChartOf(index).ZoomPercent(kZoomInPercent);
}

void TformQuickRecords::ZoomOutClick(ChartIndex index) {
    ChartOf(index).ZoomPercent(kZoomOutPercent);
}

void TformQuickRecords::Zoom100Click(ChartIndex index) {
    ChartOf(index).UndoZoom();
}

void TformQuickRecords::TitleClick(ChartIndex index) {
    Chart& chart = ChartOf(index);
    const Text shown = chart.TitleLines().empty() ? Text{} : chart.TitleLines().front();
    const auto typed =
        dialogs_.InputBox(this, Translate(u"Change title"), Translate(u"New title"), shown);
    chart.SetTitleLines({typed.value_or(shown)});
}

void TformQuickRecords::PrintChartClick(ChartIndex index) {
    if (!dialogs_.PrinterSetup(this, Printer()))
        return;
    const QMarginsF millimetres(settings_.printLeft, settings_.printTop, settings_.printRight,
                                settings_.printBottom);
    if (!ChartOf(index).Print(Printer(), millimetres))
        dialogs_.Message(this, Translate(u"Print error"), Translate(u"Error"));
}

QPrinter& TformQuickRecords::Printer() {
    // Made on first use: finding the printers takes a moment the start should not wait for.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TformQuickRecords::ShowFileError(const Text& path) {
    dialogs_.Message(this, Translate(u"Error - cannot open file") + u"\n" + path,
                     Translate(u"Error"));
}

void TformQuickRecords::StatusText(const Text& text) {
    statusBar1_->showMessage(ToQString(text));
}

} // namespace tarvio::gui
