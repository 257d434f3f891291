// The quick records window's commands: open, the exports, and the charts' zoom, title and
// printing; filling the table and the three bar charts from the records read.
#include "gui/quickrecords/quick_records_window.h"

#include "core/lang/translate.h"
#include "core/quickrecords/quick_record_file.h"
#include "core/quickrecords/quick_records_output.h"
#include "core/records/records_output.h"
#include "gui/platform/chart.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/incomplete_file.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/save_names.h"
#include "gui/quickrecords/quick_record_grid.h"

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
    const auto chosen = ExportName(dialogs_, this, format, filter, suffix);
    // One table, written as the records window writes its own.
    if (chosen && !SaveRecordsTable(Table(), *chosen, format))
        ShowFileError(dialogs_, this, FromPath(ExportFileName(*chosen, format)));
}

void TformQuickRecords::StatusText(const Text& text) {
    statusBar1_->showMessage(ToQString(text));
}

} // namespace tarvio::gui
