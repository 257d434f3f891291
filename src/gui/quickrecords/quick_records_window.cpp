// The quick records window's commands: open, the exports, and the charts' zoom, title and
// printing; filling the table and the three bar charts from the records read.
#include "gui/quickrecords/quick_records_window.h"

#include "core/balancing/ratio_chart.h"
#include "core/lang/translate.h"
#include "core/quickrecords/quick_record_file.h"
#include "core/quickrecords/quick_records_chart_header.h"
#include "core/quickrecords/quick_records_output.h"
#include "gui/platform/chart.h"
#include "gui/platform/chart_band.h"
#include "gui/platform/error_display.h"
#include "gui/platform/incomplete_file.h"
#include "gui/platform/text_table_view.h"

#include <QTabWidget>
#include <optional>

namespace tarvio::gui {

namespace {

// Used by both ways of opening a file, so the main window's command and this window's own offer
// the same files.
constexpr char16_t kQuickRecordFilter[] = u"Quick records|*.qrec";

} // namespace

TformQuickRecords::TformQuickRecords(Dialogs& dialogs, QWidget* parent)
    : RecordsWindowBase(dialogs, parent) {
    // Has to come first: the other methods use the table view, the tabs and the charts without
    // checking for null.
    CreateControls();
}

TformQuickRecords::~TformQuickRecords() = default;

// The window keeps no table of its own. Until a file is read this is the designed table the view
// was created with; afterwards it is the one from the last ShowTable.
const TextTable& TformQuickRecords::Table() const {
    return stringgridRecords_->Table();
}

void TformQuickRecords::showEvent(QShowEvent* event) {
    // Set before the window appears, so a window left on a chart tab comes back on the table.
    pageControl1_->setCurrentWidget(tabsheetTable_);
    RunGuarded(dialogs_, this, [this] { SetQuickRecordTexts(); });
    QDialog::showEvent(event);
}

void TformQuickRecords::OpenQuickRecordFromMain(const Settings& settings) {
    if (const auto path = ChooseFile(kQuickRecordFilter))
        ShowQuickRecordFile(settings, *path);
}

void TformQuickRecords::ShowQuickRecordFile(const Settings& settings,
                                            const std::filesystem::path& path) {
    // The path is captured by reference, so the read has to run before ShowAfter returns. Its
    // result is dropped here: the window is shown either way.
    ShowAfter(settings, [this, &path] { ReadQuickRecords(path); });
}

void TformQuickRecords::menuitemOpenClick() {
    if (const auto path = ChooseFile(kQuickRecordFilter))
        ReadQuickRecords(*path);
}

bool TformQuickRecords::ReadQuickRecords(const std::filesystem::path& path) {
    // Two kinds of failure come back. An empty optional means the user declined an incomplete
    // file, which needs no further message; NotRead means the file could not be read and is
    // reported below.
    const std::optional<DocumentRead> read =
        ReadAskingForIncomplete(dialogs_, this, FromPath(path), [&](IncompleteFile take) {
            // The reader gets the window's own records, with no copy kept here, so keeping the old
            // ones after a failed read rests on ReadQuickRecordFile.
            return ReadQuickRecordFile(path, records_, take);
        });
    if (!read)
        return false;
    if (*read == DocumentRead::NotRead) {
        ShowFileError(dialogs_, this, FromPath(path));
        return false;
    }
    // Stored before the filling, because FillChart puts this name into the print header of each
    // chart.
    fileName_ = FromPath(path.filename());
    FillQuickRecordsWindow();
    StatusText(Translate(u"Done"));
    FileUsed(path);
    return true;
}

void TformQuickRecords::FillQuickRecordsWindow() {
    stringgridRecords_->ShowTable(QuickRecordsTable(records_));
    QuickRecordCharts charts = MakeQuickRecordCharts(records_);
    // The deviance against the 100 % line and the balancing view's tolerance band, shown whole.
    const ToleranceBand band = ToleranceBandOf(settings_.balancing.tolerance);
    // The axis is widened before FillChart passes it on, so that the band set at the end lies
    // inside the visible range even when the bars alone would need less.
    charts.deviance.left = ShowingBand(charts.deviance.left, band);
    FillChart(kFlow, charts.flow, charts);
    FillChart(kFlowDeviance, charts.deviance, charts);
    FillChart(kPressure, charts.pressure, charts);
    devianceBand_->Set(band.reference, band.low, band.high);
}

// The title, format, values and left axis belong to one series; the labels and the bottom axis
// come from the common set, which keeps the three charts aligned record by record.
void TformQuickRecords::FillChart(ChartIndex index, const BarSeries& bars,
                                  const QuickRecordCharts& charts) {
    Chart& chart = ChartOf(index);
    chart.SetLeftTitle(bars.axisTitle);
    chart.SetValueFormat(bars.format);
    chart.SetPrintHeader(QuickRecordsChartHeader(records_, fileName_));
    chart.SetBars(bars.values, charts.labels);
    chart.SetLeftAxis(bars.left);
    chart.SetBottomAxis(charts.bottom);
}

// The export commands differ only in the format they hand to ExportTable.
void TformQuickRecords::menuitemExportXlsClick() {
    ExportTable(ExportFormat::Xls);
}

void TformQuickRecords::menuitemExportHtmClick() {
    ExportTable(ExportFormat::Html);
}

void TformQuickRecords::menuitemExportCsvClick() {
    ExportTable(ExportFormat::Csv);
}

void TformQuickRecords::menuitemPageSetupClick() {
    ChoosePageSetup();
}

void TformQuickRecords::ExportTable(ExportFormat format) {
    // One table, written as the records window writes its own, in the file's order whatever the
    // order shown.
    ExportTo(Table(), format);
}

} // namespace tarvio::gui
