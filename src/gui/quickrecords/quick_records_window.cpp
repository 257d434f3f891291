// The quick records window's commands: open, the exports, and the charts' zoom, title and
// printing; filling the table and the three bar charts from the records read.
#include "gui/quickrecords/quick_records_window.h"

#include "core/balancing/ratio_chart.h"
#include "core/lang/translate.h"
#include "core/output/export_formats.h"
#include "core/quickrecords/quick_record_file.h"
#include "core/quickrecords/quick_records_chart_header.h"
#include "core/quickrecords/quick_records_output.h"
#include "gui/platform/chart.h"
#include "gui/platform/chart_band.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/export_command.h"
#include "gui/platform/incomplete_file.h"
#include "gui/platform/page_setup.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/save_names.h"
#include "gui/platform/text_table_view.h"

#include <QStatusBar>
#include <QTabWidget>
#include <optional>

namespace tarvio::gui {

namespace {

constexpr char16_t kQuickRecordFilter[] = u"Quick records|*.qrec";

} // namespace

TformQuickRecords::TformQuickRecords(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), chartCommands_(dialogs, *this) {
    setModal(true);
    CreateControls();
}

TformQuickRecords::~TformQuickRecords() = default;

const TextTable& TformQuickRecords::Table() const {
    return stringgridRecords_->Table();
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
    const std::optional<DocumentRead> read =
        ReadAskingForIncomplete(dialogs_, this, FromPath(path), [&](IncompleteFile take) {
            return ReadQuickRecordFile(path, records_, take);
        });
    if (!read)
        return false;
    if (*read == DocumentRead::NotRead) {
        ShowFileError(dialogs_, this, FromPath(path));
        return false;
    }
    fileName_ = FromPath(path.filename());
    FillQuickRecordsWindow();
    StatusText(Translate(u"Done"));
    fileUsed_(path);
    return true;
}

void TformQuickRecords::FillQuickRecordsWindow() {
    stringgridRecords_->ShowTable(QuickRecordsTable(records_));
    QuickRecordCharts charts = MakeQuickRecordCharts(records_);
    // The deviance against the 100 % line and the balancing view's tolerance band, shown whole.
    const ToleranceBand band = ToleranceBandOf(settings_.balancing.tolerance);
    charts.deviance.left = ShowingBand(charts.deviance.left, band);
    FillChart(kFlow, charts.flow, charts);
    FillChart(kFlowDeviance, charts.deviance, charts);
    FillChart(kPressure, charts.pressure, charts);
    devianceBand_->Set(band.reference, band.low, band.high);
}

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
    if (RunPageSetup(dialogs_, this, settings_))
        emit pageSetupChosen(settings_);
}

void TformQuickRecords::ExportTable(ExportFormat format) {
    // One table, written as the records window writes its own, in the file's order whatever the
    // order shown.
    if (const auto written = ExportTableAs(dialogs_, this, Table(), format, &SaveRecordsTable))
        StatusText(ExportedText(*written));
}

void TformQuickRecords::StatusText(const Text& text) {
    statusBar1_->showMessage(ToQString(text));
}

} // namespace tarvio::gui
