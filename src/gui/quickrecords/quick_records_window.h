#pragma once

#include "core/common/text.h"
#include "core/output/export_file.h"
#include "core/output/text_table.h"
#include "core/quickrecords/quick_record.h"
#include "core/quickrecords/quick_records_view.h"
#include "core/settings/settings.h"
#include "gui/platform/records_window_base.h"

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QStatusBar;
class QTabWidget;
class QWidget;

namespace tarvio::gui {

class Chart;
class ChartBand;
class Dialogs;
class TextTableView;

// The quick records window: the records of one quick record file as a table and as three bar
// charts, one bar per record, from which the user opens another file, exports the table and
// prints the charts. It owns the 5000 quick records and lives for the whole run, shown modally.
class TformQuickRecords : public RecordsWindowBase {
    Q_OBJECT

public:
    // The charts in the order of their tabs.
    enum ChartIndex { kFlow, kFlowDeviance, kPressure };

    explicit TformQuickRecords(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TformQuickRecords() override;

    const QuickRecords& Records() const { return records_; }
    Chart& ChartOf(ChartIndex index) const { return *charts_[index]; }
    // The table as it stands, heading row included: what the exports write.
    const TextTable& Table() const;

    // The main window's "Open quick record file...": the open dialog, then the file shown.
    void OpenQuickRecordFromMain(const Settings& settings);
    // The file read (a file that cannot be read says so), then the window shown modally on its
    // table with the main window's print margins, also when the read failed.
    void ShowQuickRecordFile(const Settings& settings, const std::filesystem::path& path);

    // Reads the file into the records and shows them, "Done" on the status line. A file that
    // cannot be read, or is of another kind, says so and leaves the records as they were; one
    // that ends before its end is shown only when the user agrees.
    bool ReadQuickRecords(const std::filesystem::path& path);

    // The commands.
    void menuitemOpenClick();
    void menuitemExportXlsClick();
    void menuitemExportHtmClick();
    void menuitemExportCsvClick();
    // File > Page set-up: the paper, orientation and margins of the charts printed from here;
    // the choice is kept with the settings.
    void menuitemPageSetupClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void CreateMenu();
    QWidget* CreateTableTab();
    QWidget* CreateChartTab(ChartIndex index, const char* tabName, const char* chartName,
                            const char* buttonWord, const char* title);
    void SetQuickRecordTexts();
    void FillQuickRecordsWindow();
    void FillChart(ChartIndex index, const BarSeries& bars, const QuickRecordCharts& charts);

    void ExportTable(ExportFormat format);

    QuickRecords records_;
    // The name of the file the records were read from, for the head of a printed chart.
    Text fileName_;

    QAction* menuitemOpen_ = nullptr;

    QTabWidget* pageControl1_ = nullptr;
    QWidget* tabsheetTable_ = nullptr;
    TextTableView* stringgridRecords_ = nullptr;
    ChartBand* devianceBand_ = nullptr;
};

} // namespace tarvio::gui
