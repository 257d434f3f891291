// The records window's commands: open, save, the exports, printing, and the charts' zoom and
// title; filling the fields, the table and the charts from the record.
#include "gui/records/records_window.h"

#include "core/common/error.h"
#include "core/lang/translate.h"
#include "core/output/document_metadata.h"
#include "core/output/export_formats.h"
#include "core/records/channel_statistics.h"
#include "core/records/record_file.h"
#include "core/records/records_output.h"
#include "gui/platform/chart.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/incomplete_file.h"
#include "gui/platform/print_preview.h"
#include "gui/platform/printed_document.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/save_names.h"
#include "gui/platform/text_table_view.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <optional>

namespace tarvio::gui {

namespace {

// Opening from here, opening from the main window and Save as share this one filter, so a changed
// pattern applies to all three dialogs.
constexpr char16_t kRecordFilter[] = u"Records|*.reco";
// The moment after a read before "Done" is shown.
constexpr int kDoneDelayMs = 100;

} // namespace

TRecordsF::TRecordsF(Dialogs& dialogs, TTiskF* preview, QWidget* parent)
    : RecordsWindowBase(dialogs, parent), preview_(preview),
      link_(std::make_unique<EmptyDeviceLink>()) {
    // Every command works on the empty view the window holds until a record is read; its table
    // keeps the designed column widths.
    CreateControls();
    // The window is the timer's parent and deletes it. It is single-shot, so each start gives at
    // most one "Done"; a second read within the 100 ms restarts the wait instead of adding another
    // message.
    doneTimer_ = new QTimer(this);
    doneTimer_->setSingleShot(true);
    doneTimer_->setInterval(kDoneDelayMs);
    connect(doneTimer_, &QTimer::timeout, this, [this] { StatusText(Translate(u"Done")); });
}

TRecordsF::~TRecordsF() = default;

// Each showing starts on the table tab, whichever tab was open when the window was last closed.
// The texts are set before the base class handles the event, so the window does not appear with
// the empty tab titles CreateControls gives it.
void TRecordsF::showEvent(QShowEvent* event) {
    pageControl1_->setCurrentWidget(tabTable_);
    RunGuarded(dialogs_, this, [this] { ApplyTexts(); });
    QDialog::showEvent(event);
}

void TRecordsF::changeEvent(QEvent* event) {
    // Qt sends ActivationChange on losing the activation as well as on gaining it; the second test
    // keeps the texts from being loaded again when the user leaves the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        RunGuarded(dialogs_, this, [this] { ApplyTexts(); });
    QDialog::changeEvent(event);
}

void TRecordsF::OpenRecordFromMain(const Settings& settings) {
    if (const auto path = ChooseFile(kRecordFilter))
        ShowRecordFile(settings, *path);
}

void TRecordsF::ShowRecordFile(const Settings& settings, const std::filesystem::path& path) {
    // The lambda holds path by reference, so ShowAfter has to run it before this call returns; it
    // must not be stored or queued.
    ShowAfter(settings, [this, &path] { ReadRecord(path); });
}

void TRecordsF::actOpenRecordExecute() {
    // The window is already on the screen here, so the file is read straight into it without
    // ShowAfter, and the settings it was opened with stay in force.
    if (const auto path = ChooseFile(kRecordFilter))
        ReadRecord(*path);
}

// Returns true only when the window has been refilled from the file. Each early return comes
// before FillRecordsWindow, so the fields, the table, the charts and file_ still belong to the
// previous record.
bool TRecordsF::ReadRecord(const std::filesystem::path& path) {
    RecordRead outcome;
    std::optional<DocumentRead> read;
    try {
        // The helper is handed only the read part of the outcome. The whole of it is kept outside
        // the lambda because valveFailure is needed once the record is on the screen.
        read = ReadAskingForIncomplete(dialogs_, this, FromPath(path), [&](IncompleteFile take) {
            outcome = ReadRecordFile(path, record_, currentValve_, recordValve2_, take);
            return outcome.read;
        });
    } catch (const Error& error) {
        ShowFileError(dialogs_, this, FromPath(path), error);
        return false;
    }
    // An empty result ends the read without a message, unlike NotRead below, which is reported as
    // a file error.
    if (!read)
        return false;
    if (*read == DocumentRead::NotRead) {
        ShowFileError(dialogs_, this, FromPath(path));
        return false;
    }
    FillRecordsWindow();
    doneTimer_->start();
    // Save as offers the file read, but never a cut one to write over.
    file_ = *read == DocumentRead::Whole ? path : std::filesystem::path();
    FileUsed(path);
    // A valve document's error is shown once, over the record it belongs to.
    if (outcome.valveFailure)
        ShowError(dialogs_, this, *outcome.valveFailure);
    return true;
}

// The window is filled from two sources: names and descriptions straight from record_, everything
// calculated or formatted from view_. Whoever changes record_ must call this afterwards, as
// ReadRecord and ShowRecord do, or the exports and the statistics go on using the old view.
void TRecordsF::FillRecordsWindow() {
    // The view comes first: the presetting field, the table, the charts and the statistics below
    // all read it.
    view_ = MakeRecordsView(record_);
    const TZaznam& texts = record_.RecordTexts;
    diaPlace_->setText(ToQString(texts.Place));
    diaDescription_->setText(ToQString(texts.Description));
    diaValve_->setText(ToQString(texts.ValveMaker));
    diaValve2_->setText(ToQString(texts.ValveName));
    diaPreset_->setText(ToQString(view_.presetting));
    diaValveB_->setText(ToQString(texts.ValveMaker2));
    diaValveB2_->setText(ToQString(texts.ValveName2));
    diaPreset2_->setText(ToQString(texts.PresettingText2));
    // These five widgets appear and disappear together. CreateLeftPanel hides the same five at the
    // start, so a widget added for the second series belongs in both lists.
    for (QWidget* second : std::initializer_list<QWidget*>{diaValveCapt2_, diaValveB_, diaValveB2_,
                                                           diaPresetCapt2_, diaPreset2_})
        second->setVisible(view_.showsSecondSeries);
    FillTable();
    FillChart(kPressure, view_.pressure);
    FillChart(kFlow, view_.flow);
    FillChart(kTemperature, view_.temperature);
}

void TRecordsF::FillTable() {
    stringGrid1_->ShowTable(ShownRecordsTable(view_));
}

// The chart gets its points and axes before the statistics are worked out, because ShowStatistics
// asks the chart for its bottom axis; called earlier it would measure the new record over the old
// range.
void TRecordsF::FillChart(ChartIndex index, const RecordChart& shown) {
    Chart& chart = ChartOf(index);
    chart.SetTitleLines({view_.title});
    chart.SetPrintHeader(view_.chartHeader);
    chart.SetLeftTitle(shown.axisTitle);
    chart.SetValueFormat(shown.format);
    chart.SetPoints(shown.points);
    // A record without samples leaves the axes as they were.
    if (shown.left)
        chart.SetLeftAxis(*shown.left);
    // The left axis belongs to the channel, but the bottom axis comes from the view, so all three
    // charts start over the same range.
    if (view_.bottom)
        chart.SetBottomAxis(*view_.bottom);
    ShowStatistics(index);
}

const RecordChart& TRecordsF::ChannelOf(ChartIndex index) const {
    switch (index) {
    case kPressure:
        return view_.pressure;
    case kFlow:
        return view_.flow;
    case kTemperature:
        break;
    }
    // Temperature leaves the switch by break and ends here, so the function returns a reference on
    // every path. The reference points into view_, whose contents the next FillRecordsWindow
    // replaces.
    return view_.temperature;
}

// The figures cover only the points within the chart's bottom axis, so they change with the zoom:
// with samples 10 to 20 shown, a peak at sample 50 does not count. It runs when a chart is filled,
// when its range changes and when the texts are applied.
void TRecordsF::ShowStatistics(ChartIndex index) {
    const RecordChart& channel = ChannelOf(index);
    chartStatistics_[index]->setText(ToQString(StatisticsText(
        StatisticsOver(channel.points, ChartOf(index).BottomAxis()), channel.format)));
}

void TRecordsF::actSavaAsRecordExecute() {
    const auto chosen = dialogs_.SaveFileName(this, kRecordFilter, u"reco", FromPath(file_));
    if (!chosen)
        return;
    // The name written can differ from the name chosen, so MayReplace gets both, and every later
    // step uses the written one.
    const std::filesystem::path written = RecordFilePath(*chosen);
    if (!MayReplace(dialogs_, this, *chosen, written))
        return;
    // An earlier message is cleared before writing, so that a failed save does not leave the last
    // success on the status line. A failure also leaves file_ as it was, and the next Save as
    // offers the same name again.
    StatusText({});
    if (!WriteRecordFile(written, record_)) {
        ShowFileError(dialogs_, this, FromPath(written));
        return;
    }
    file_ = written;
    FileUsed(written);
    StatusText(Translate(u"Record was saved successfully"));
}

void TRecordsF::mExportXlsClick() {
    ExportTable(ExportFormat::Xls);
}

void TRecordsF::mExportHtmClick() {
    ExportTable(ExportFormat::Html);
}

void TRecordsF::mExportCsvClick() {
    ExportTable(ExportFormat::Csv);
}

void TRecordsF::mPageSetupClick() {
    ChoosePageSetup();
}

void TRecordsF::ExportTable(ExportFormat format) {
    // The record's table in the file's order, whatever the order shown, as tarvio-cli writes it.
    ExportTo(RecordsTable(view_), format);
}

void TRecordsF::Printtableofrecords1Click() {
    if (preview_ == nullptr)
        return;
    // The file's order, as the record's export: a sorted table only changes what is shown.
    preview_->ShowLines(RecordsReport(view_, record_.RecordTexts, record_.RecordCount).Lines(),
                        settings_);
    // The order matters: the printer set-up is asked for only after the preview was accepted, and
    // refusing either one ends the command with nothing printed.
    if (dialogs_.RunModal(*preview_) && dialogs_.PrinterSetup(this, preview_->Printer()))
        PrintAsDocument(preview_->Printer(),
                        DocumentTitle(Translate(u"Table of records"), record_.RecordTexts.Place),
                        [&] {
                            preview_->PrintPreviewText();
                            return true;
                        });
}

} // namespace tarvio::gui
