#pragma once

#include "core/common/text.h"
#include "core/output/export_file.h"
#include "core/records/device_link.h"
#include "core/records/device_read.h"
#include "core/records/memory_image.h"
#include "core/records/record.h"
#include "core/records/record_header.h"
#include "core/records/records_view.h"
#include "core/settings/settings.h"
#include "core/valves/valve.h"
#include "gui/platform/records_window_base.h"

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTabWidget;
class QTimer;
class QWidget;

namespace tarvio::gui {

class Chart;
class Dialogs;
class TextTableView;
class TTiskF;

// The records window: one record with its place, valve, table of samples and three line
// charts over the sample number, from which the user opens, saves, prints and exports records.
// It owns the record, the record's two valves and the memory image read from the instrument,
// and lives for the whole run, shown modally. Without an instrument its link is the empty one
// and the commands that would use it are hidden.
class TRecordsF : public RecordsWindowBase, private RecordsWindowSide {
    Q_OBJECT

public:
    // The charts in the order of their tabs; their controls end in P, F and T.
    enum ChartIndex { kPressure, kFlow, kTemperature };

    TRecordsF(Dialogs& dialogs, TTiskF* preview, QWidget* parent = nullptr);
    ~TRecordsF() override;

    const RecordModel& Record() const { return record_; }
    // The valve of the record, loaded as it was read or decoded, and that of its second series.
    const TValve& CurrentValve() const { return currentValve_; }
    const TValve& RecordValve2() const { return recordValve2_; }
    Chart& ChartOf(ChartIndex index) const { return *charts_[index]; }

    // The main window's "Open record file...": the open dialog, then the file shown.
    void OpenRecordFromMain(const Settings& settings);
    // The file read, then the window shown modally (also when the read failed) with the main
    // window's print margins.
    void ShowRecordFile(const Settings& settings, const std::filesystem::path& path);

    // The main window's "New..." and "Read...": the main window's status line cleared, then a
    // recording set up or the instrument's memory read; only when that succeeded is the window
    // shown modally, with the main window's print margins.
    void NewRecordFromMain(QStatusBar& mainStatus, const Settings& settings);
    void ReadRecordFromMain(QStatusBar& mainStatus, const Settings& settings);

    // The link to the instrument that the device commands and closing go through.
    void UseDeviceLink(std::unique_ptr<DeviceLink> link);
    // The settings of the recording that a new recording starts with and a read decodes by (the
    // link adds the image end and the sensor serial number to a copy): the header the new
    // record dialog fills, which must outlive the window. Until one is given, an empty header.
    void UseRecordHeader(const TRecordHeader& header) { recordHeader_ = &header; }

    // Reads the file into the record and shows it; "Done" follows on the status line a moment
    // later. A file that cannot be read, or is of another kind, says so and leaves the record as
    // it was; one that ends before its end is shown only when the user agrees. The error of a
    // valve document the record names follows once the record is shown.
    bool ReadRecord(const std::filesystem::path& path);
    // Shows the record: fields, table, charts and their title.
    void FillRecordsWindow();

    // The commands.
    void actOpenRecordExecute();
    void actNewRecordExecute();
    // Reads the instrument's memory into the record; true when it was read.
    bool actReadRecordExecute();
    void actSavaAsRecordExecute();
    void mExportXlsClick();
    void mExportHtmClick();
    void mExportCsvClick();
    void Printtableofrecords1Click();
    // File > Page set-up: the paper, orientation and margins of what is printed from here; the
    // choice is kept with the settings.
    void mPageSetupClick();
    // True when the window may close: the link must not be in use.
    bool CmCloseQuerry();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Every way of closing (Exit, the window's close button, Escape) asks CmCloseQuerry first.
    void done(int result) override;

private:
    // What a read from the instrument shows.
    void ShowStatus(const Text& text) override;
    void ShowRecord() override;
    // A read of the recording's header, afresh.
    DeviceRead ReadFromDevice();

    void CreateControls();
    QWidget* CreateLeftPanel();
    void CreateMenu();
    QWidget* CreateTableTab();
    QWidget* CreateChartTab(ChartIndex index, const char* tabName, const char* suffix);
    void ApplyTexts();
    void FillTable();
    void FillChart(ChartIndex index, const RecordChart& shown);
    // The chart's channel in the record shown.
    const RecordChart& ChannelOf(ChartIndex index) const;
    void ShowStatistics(ChartIndex index);

    void ExportTable(ExportFormat format);

    TTiskF* preview_;
    RecordModel record_;
    TValve currentValve_;
    TValve recordValve2_;
    RecordsView view_;
    std::unique_ptr<DeviceLink> link_;
    const TRecordHeader noRecording_{};
    const TRecordHeader* recordHeader_ = &noRecording_;
    // The recording's header as the read under way has it, completed by the link.
    TRecordHeader readHeader_;
    MemoryImage image_;
    QTimer* doneTimer_ = nullptr;
    // The file the record was last read from or saved to, which Save as offers.
    std::filesystem::path file_;

    QLineEdit* diaPlace_ = nullptr;
    QLineEdit* diaDescription_ = nullptr;
    QLineEdit* diaValve_ = nullptr;
    QLineEdit* diaValve2_ = nullptr;
    QLineEdit* diaPreset_ = nullptr;
    QLineEdit* diaValveB_ = nullptr;
    QLineEdit* diaValveB2_ = nullptr;
    QLineEdit* diaPreset2_ = nullptr;
    QLabel* diaPlaceCapt_ = nullptr;
    QLabel* diaDescriptionCapt_ = nullptr;
    QLabel* diaValveCapt_ = nullptr;
    QLabel* diaPresetCapt_ = nullptr;
    QLabel* diaValveCapt2_ = nullptr;
    QLabel* diaPresetCapt2_ = nullptr;

    QAction* mOpen_ = nullptr;
    QAction* actNewRecord_ = nullptr;
    QAction* actReadRecord_ = nullptr;
    QAction* actSavaAsRecord1_ = nullptr;
    QAction* diaPrint_ = nullptr;

    QTabWidget* pageControl1_ = nullptr;
    QWidget* tabTable_ = nullptr;
    TextTableView* stringGrid1_ = nullptr;
    std::array<QLabel*, 3> chartStatistics_{};
};

} // namespace tarvio::gui
