#pragma once

#include "core/balancing/balance_comparison.h"
#include "core/common/text.h"
#include "core/output/export_file.h"
#include "core/project/project.h"
#include "core/settings/settings.h"

#include <QWidget>
#include <functional>
#include <vector>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tarvio::gui {

class Chart;
class ChartBand;
class Dialogs;

// The balancing view: each branch's measured flow against its design flow as a table, one row
// per branch with its verdict by colour and by text, sortable by any column, and a bar chart of
// the ratios with the 100 % line and the tolerance band; the tolerance to judge by, the table's
// exports and the balancing report. A window of its own beside the main window, which it follows
// while shown; it loads the valves it advises with.
class TBalancingF : public QWidget {
    Q_OBJECT

public:
    // The tolerance and the report's texts are those of the settings, kept there as they change.
    TBalancingF(Dialogs& dialogs, Settings& settings, QWidget* parent = nullptr);

    // The serial number of the instrument of the record the program knows, for the report.
    void SetSerialNumber(std::function<Text()> serialNumber) {
        serialNumber_ = std::move(serialNumber);
    }

    // Compares the project and shows the window in front.
    void ShowFor(const TProject& project);
    // The project as it now stands, compared anew while the window is shown.
    void Follow(const TProject& project);

    const BalanceComparison& Comparison() const { return comparison_; }

    // The commands.
    void ExportTable(ExportFormat format);
    void ShowReport();

signals:
    // A double-click on the row of branch n.
    void branchChosen(int n);

private:
    void CreateControls();
    void ShowTexts();
    // The valves of the project's branches loaded anew, then Compare.
    void CompareProject();
    // The project judged by the tolerance with the valves last loaded.
    void Compare();
    void FillTable();
    void FillChart();

    Dialogs& dialogs_;
    Settings& settings_;
    const TProject* project_ = nullptr;
    std::function<Text()> serialNumber_;
    std::vector<TValve> valves_;
    BalanceComparison comparison_;

    QLabel* labelTolerance_ = nullptr;
    QDoubleSpinBox* editTolerance_ = nullptr;
    QPushButton* buttonExportXls_ = nullptr;
    QPushButton* buttonExportHtml_ = nullptr;
    QPushButton* buttonExportCsv_ = nullptr;
    QPushButton* buttonReport_ = nullptr;
    QLabel* labelSummary_ = nullptr;
    QTableWidget* gridBalancing_ = nullptr;
    Chart* chartRatios_ = nullptr;
    ChartBand* band_ = nullptr;
};

} // namespace tarvio::gui
