/*
 * Judges a project's measured flows against the requested ones and shows the result as a sortable
 * table and a bar chart. ShowFor and Follow keep a pointer to the project and go through
 * CompareProject, which loads the branch valves, to Compare, which fills comparison_ and redraws
 * everything from it. A new tolerance enters at Compare and so reuses the valves already loaded.
 * Exports and the report also read comparison_, so they agree with what was last shown. The
 * project is not owned and must live as long as the window may use it.
 */
#include "gui/balancing/balancing_window.h"

#include "core/balancing/balance_table.h"
#include "core/balancing/balance_texts.h"
#include "core/balancing/branch_valves.h"
#include "core/balancing/ratio_chart.h"
#include "core/lang/translate.h"
#include "core/output/export_formats.h"
#include "gui/balancing/balancing_report_dialog.h"
#include "gui/platform/chart.h"
#include "gui/platform/chart_band.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/export_command.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/qt_text.h"
#include "print/balance_report.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

namespace tarvio::gui {

namespace {

const QColor kBars(52, 101, 164);
// The role under which each cell carries its branch number, apart from the text shown.
constexpr int kNumberRole = Qt::UserRole;

// A cell sorted by a number of its own, or by its text where it has none; cells without a
// number come after those with one.
class SortedCell : public QTableWidgetItem {
public:
    SortedCell(const Text& text, std::optional<double> key)
        : QTableWidgetItem(ToQString(text)), key_(key) {}

    // With two numbers 2 comes before 10, which as text would be the other way round. With one
    // number the cell that has it counts as less, so in a descending sort the cells without a
    // number come first. With none the texts are compared by the rules of the locale.
    bool operator<(const QTableWidgetItem& other) const override {
        // The cast holds because FillTable puts nothing but SortedCell items in the grid.
        const auto& cell = static_cast<const SortedCell&>(other);
        if (key_ && cell.key_)
            return *key_ < *cell.key_;
        if (key_ || cell.key_)
            return key_.has_value();
        return text().localeAwareCompare(other.text()) < 0;
    }

private:
    std::optional<double> key_;
};

// What a column of the table sorts by, beside its text.
std::optional<double> SortKey(const BranchBalance& branch, int column) {
    switch (column) {
    case kBalanceNumber:
        return branch.number;
    case kBalanceRequested:
        return branch.requested;
    case kBalanceMeasured:
        // Without a measurement the measured field is no result to sort by, so the cell counts as
        // one without a number.
        if (branch.measuredAt == MeasuredAt::None)
            return std::nullopt;
        return branch.measured;
    case kBalanceRatio:
        return branch.ratio;
    case kBalanceDeviation:
        return branch.deviation;
    case kBalanceAdvice:
        // Only a suggested presetting that can reach the flow is a number to sort by; other advice
        // sorts by its text.
        if (branch.advice.cannotReach ||
            branch.advice.presetting.outcome != AdviceOutcome::Suggested)
            return std::nullopt;
        return branch.advice.presetting.presetting;
    default:
        return std::nullopt;
    }
}

} // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns it. The captions
// stay empty here, as ShowTexts sets them with each comparison.
TBalancingF::TBalancingF(Dialogs& dialogs, Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), settings_(settings) {
    CreateControls();
    const auto command = [this](std::function<void()> run) {
        return Guarded(dialogs_, this, std::move(run));
    };
    connect(buttonExportXls_, &QPushButton::clicked, this,
            command([this] { ExportTable(ExportFormat::Xls); }));
    connect(buttonExportHtml_, &QPushButton::clicked, this,
            command([this] { ExportTable(ExportFormat::Html); }));
    connect(buttonExportCsv_, &QPushButton::clicked, this,
            command([this] { ExportTable(ExportFormat::Csv); }));
    connect(buttonReport_, &QPushButton::clicked, this, command([this] { ShowReport(); }));
    connect(editTolerance_, &QDoubleSpinBox::valueChanged, this, command([this] {
                // Stored first, because Compare reads the tolerance from the settings and not from
                // the spin box. A value that ValidTolerance refuses is replaced by the default.
                settings_.balancing.tolerance =
                    ValidTolerance(editTolerance_->value()).value_or(kDefaultTolerance);
                Compare();
            }));
    connect(gridBalancing_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // After sorting, the grid row no longer tells the branch, so its number is read from the
        // item. The column clicked does not matter.
        if (const QTableWidgetItem* item = gridBalancing_->item(row, kBalanceNumber))
            emit branchChosen(item->data(kNumberRole).toInt());
    });
}

void TBalancingF::CreateControls() {
    setObjectName("formBalancing");
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    labelTolerance_ = new QLabel(this);
    labelTolerance_->setObjectName("labelTolerance");
    editTolerance_ = new QDoubleSpinBox(this);
    editTolerance_->setObjectName("editTolerance");
    editTolerance_->setRange(0, 100);
    editTolerance_->setDecimals(1);
    editTolerance_->setSingleStep(0.5);
    editTolerance_->setPrefix(QStringLiteral("± "));
    editTolerance_->setSuffix(QStringLiteral(" %"));
    labelTolerance_->setBuddy(editTolerance_);
    buttonExportXls_ = Named(new QPushButton(this), "buttonExportXls");
    buttonExportHtml_ = Named(new QPushButton(this), "buttonExportHtml");
    buttonExportCsv_ = Named(new QPushButton(this), "buttonExportCsv");
    buttonReport_ = Named(new QPushButton(this), "buttonReport");
    tools->addWidget(labelTolerance_);
    tools->addWidget(editTolerance_);
    tools->addStretch(1);
    for (QPushButton* button :
         {buttonExportXls_, buttonExportHtml_, buttonExportCsv_, buttonReport_})
        tools->addWidget(button);
    layout->addLayout(tools);

    labelSummary_ = new QLabel(this);
    labelSummary_->setObjectName("labelSummary");
    labelSummary_->setWordWrap(true);
    layout->addWidget(labelSummary_);

    auto* split = new QSplitter(Qt::Vertical, this);
    gridBalancing_ = new QTableWidget(split);
    gridBalancing_->setObjectName("gridBalancing");
    gridBalancing_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridBalancing_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridBalancing_->verticalHeader()->hide();
    gridBalancing_->setWordWrap(false);
    // The row height follows the font, with 6 pixels to spare: a font 16 pixels high gives rows of
    // 22.
    gridBalancing_->verticalHeader()->setDefaultSectionSize(gridBalancing_->fontMetrics().height() +
                                                            6);
    chartRatios_ = new Chart(Chart::Kind::Bar, kBars, split);
    chartRatios_->setObjectName("chartRatios");
    band_ = new ChartBand(*chartRatios_);
    split->addWidget(gridBalancing_);
    split->addWidget(chartRatios_);
    // Table and chart share the height.
    split->setSizes({250, 250});
    // The splitter alone has a stretch factor, so it takes the height gained when the window
    // grows.
    layout->addWidget(split, 1);
    resize(900, 560);
}

// Called from Compare and not once at the start, so a change of language shows with the next
// comparison.
void TBalancingF::ShowTexts() {
    setWindowTitle(ToQString(Translate(u"Balancing")));
    labelTolerance_->setText(ToQString(TranslateColon(u"Tolerance")));
    buttonExportXls_->setText(ToQString(Translate(u"Export to XLS")));
    buttonExportHtml_->setText(ToQString(Translate(u"Export to HTM")));
    buttonExportCsv_->setText(ToQString(Translate(u"Export to CSV")));
    buttonReport_->setText(ToQString(TranslateEllipsis(u"Report")));
    chartRatios_->SetTitleLines({Translate(u"Ratio of measured to requested flow")});
}

void TBalancingF::ShowFor(const TProject& project) {
    project_ = &project;
    {
        // Without the blocker, setValue would run the tolerance handler, which compares with the
        // valves of the project before. It would also write the rounded value back: a setting of
        // 7.26 would become 7.3, as the box keeps one decimal.
        const QSignalBlocker quiet(editTolerance_);
        editTolerance_->setValue(settings_.balancing.tolerance);
    }
    CompareProject();
    show();
    raise();
    activateWindow();
}

void TBalancingF::Follow(const TProject& project) {
    // The pointer is taken even while the window is hidden, so that it does not go on naming a
    // former project. The comparison then stays old until ShowFor makes a new one.
    project_ = &project;
    if (isVisible())
        CompareProject();
}

void TBalancingF::CompareProject() {
    if (project_ == nullptr)
        return;
    // A valve document that cannot be read was told when the project was opened.
    valves_ = LoadBranchValves(*project_).valves;
    Compare();
}

void TBalancingF::Compare() {
    // The tolerance can change before any project was shown, and there is nothing to compare then.
    if (project_ == nullptr)
        return;
    // Comes first, since the summary, the table and the chart are all made from comparison_.
    comparison_ = CompareBalance(*project_, valves_, settings_.balancing.tolerance);
    ShowTexts();
    labelSummary_->setText(ToQString(SummaryText(comparison_)));
    FillTable();
    FillChart();
}

void TBalancingF::FillTable() {
    const TextTable table = BalanceTable(comparison_);
    // Sorting must be off while the cells are set: otherwise a row would move as soon as its sort
    // column was filled, and its remaining cells would land in other rows.
    gridBalancing_->setSortingEnabled(false);
    gridBalancing_->clear();
    gridBalancing_->setColumnCount(table.ColumnCount());
    // Row 0 of the text table holds the headings. Its row 1 belongs to branches[0] and goes to
    // grid row 0, which relies on the table listing the branches in the order of the comparison.
    gridBalancing_->setRowCount(table.RowCount() - 1);
    QStringList headings;
    for (int column = 0; column < table.ColumnCount(); ++column)
        headings << ToQString(table.Cell(column, 0));
    gridBalancing_->setHorizontalHeaderLabels(headings);
    for (int row = 1; row < table.RowCount(); ++row) {
        const BranchBalance& branch = comparison_.branches[static_cast<size_t>(row - 1)];
        const QColor colour = print::VerdictColour(branch.verdict);
        for (int column = 0; column < table.ColumnCount(); ++column) {
            auto* cell = new SortedCell(table.Cell(column, row), SortKey(branch, column));
            cell->setData(kNumberRole, branch.number);
            // A verdict without a colour gives an invalid QColor, and the cell keeps the normal
            // background.
            if (colour.isValid())
                cell->setBackground(colour);
            // The text table is addressed by column and row, the grid by row and column. The grid
            // takes ownership of the cell.
            gridBalancing_->setItem(row - 1, column, cell);
        }
    }
    // Switching sorting on sorts at once by the column and direction the header shows, so the
    // user's order survives a new comparison.
    gridBalancing_->setSortingEnabled(true);
    gridBalancing_->resizeColumnsToContents();
}

// Bars, axes and tolerance band come from one RatioChart, so they fit each other; the band goes
// through band_, which was tied to this chart when the controls were made.
void TBalancingF::FillChart() {
    const RatioChart chart = MakeRatioChart(comparison_);
    chartRatios_->SetLeftTitle(chart.axisTitle);
    chartRatios_->SetBars(chart.bars, chart.labels);
    chartRatios_->SetLeftAxis(chart.left);
    chartRatios_->SetBottomAxis(chart.bottom);
    band_->Set(chart.band.reference, chart.band.low, chart.band.high);
}

void TBalancingF::ExportTable(ExportFormat format) {
    // The table is built anew from the comparison, so the export does not follow the order the
    // user has sorted the grid into.
    ExportTableAs(dialogs_, this, BalanceTable(comparison_), format, &SaveRecordsTable);
}

void TBalancingF::ShowReport() {
    if (project_ == nullptr)
        return;
    // The dialog refers to the project and to comparison_ without copying them, which works
    // because it lives only for this modal call. An unset serial number function gives an empty
    // text, as calling it would throw.
    TBalancingReportF report(dialogs_, settings_, *project_, comparison_,
                             serialNumber_ ? serialNumber_() : Text(), this);
    dialogs_.RunModal(report);
}

} // namespace tarvio::gui
