/*
 * Drives the balancing view through the main window, from a project file opened by dialog to the
 * grid, summary, chart and export. The fixture writes four branches whose flows lie on both sides
 * of a 10 % tolerance and opens the view on them. The tests then sort the grid, edit a branch,
 * change the tolerance or export, and compare the cells with the view's Comparison(). Grid rows
 * follow the current sorting, while the comparison stays in branch order.
 */
#include "core/balancing/balance_table.h"
#include "core/output/export_formats.h"
#include "gui/balancing/balancing_window.h"
#include "gui/main/main_window_fixture.h"
#include "gui/platform/chart.h"
#include "gui/platform/chart_band.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace tarvio::gui::test {
namespace {

TBranch Measured(const char16_t* name, double requested, double flow) {
    TBranch branch;
    branch.Name = name;
    branch.Manufacturer = u"Brennvik";
    branch.Valve = u"BV-S DN15.xml";
    branch.Pressure = 10000;
    branch.Request_Flow = requested;
    branch.Flow = flow;
    branch.Presetting = 2.5;
    return branch;
}

// The main window on a project of four branches, its balancing view open, in l/h.
class BalancingViewTest : public MainWindowTest {
protected:
    // The project goes through a file and the open dialog, as a user would load it. A failed
    // ASSERT in SetUp makes GoogleTest skip the test body, so no test works on a missing view.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        // Unit 5 is l/h, as the column header checked below shows; it is set before the view
        // opens.
        CurrentFlow.unit = 5;
        TProject project;
        project.Name = u"School";
        // The count is raised before it is used as index, so branches are stored from 1. The
        // comparison's branches count from 0.
        for (const TBranch& branch :
             {Measured(u"Riser A", 100, 105), Measured(u"Riser B", 200, 153),
              Measured(u"Riser C", 100, 110.1), Measured(u"Riser D", 100, 95)})
            project.Branches[++project.Branch_Count] = branch;
        const auto path = scratch / "school.proj";
        ASSERT_TRUE(WriteProject(path, project));
        OpenThroughDialog(path);
        Trigger("menuitemBalancing");
        ASSERT_NE(window->BalancingView(), nullptr);
    }

    QTableWidget& Grid() { return *Child<QTableWidget>("gridBalancing"); }
    std::string Cell(int row, int column) {
        const QTableWidgetItem* item = Grid().item(row, column);
        return item ? item->text().toStdString() : std::string("<none>");
    }
    // Reads from the top row down as displayed, so the result shows the sorting.
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        for (int row = 0; row < Grid().rowCount(); ++row)
            texts.push_back(Cell(row, column));
        return texts;
    }
};

TEST_F(BalancingViewTest, ShowsEachBranchWithItsVerdictByTextAndColour) {
    EXPECT_TRUE(window->BalancingView()->isVisible());
    ASSERT_EQ(Grid().rowCount(), 4);
    ASSERT_EQ(Grid().columnCount(), kBalanceColumns);
    EXPECT_EQ(Grid().horizontalHeaderItem(kBalanceMeasured)->text().toStdString(),
              "Measured flow [l/h]");
    // Deviation is the flow's difference from the request in percent of the request: 153 against
    // 200 gives -47 / 200 = -23.5 %.
    EXPECT_EQ(Column(kBalanceDeviation),
              (std::vector<std::string>{"5.0", "-23.5", "10.1", "-5.0"}));
    // Riser C, at 10.1 %, lies just beyond the limit of 10, and the sign does not matter: -5.0 is
    // within.
    EXPECT_EQ(Column(kBalanceVerdict),
              (std::vector<std::string>{"within", "outside", "outside", "within"}));
    // Rows 0 and 3 are within and share a colour; row 1 is outside and must differ.
    EXPECT_NE(Grid().item(0, 0)->background().color(), Grid().item(1, 0)->background().color());
    EXPECT_EQ(Grid().item(0, 0)->background().color(), Grid().item(3, 0)->background().color());
    // The largest deviation is taken by size but shown with its sign, so -23.5 wins over 10.1.
    EXPECT_EQ(Child<QLabel>("labelSummary")->text().toStdString(),
              "2 of 4 branches within ±10 %; largest deviation -23.5 % at Riser B; "
              "index branch Riser B");
}

TEST_F(BalancingViewTest, SortsNumbersAsNumbers) {
    // Sorted as text, "10.1" would come before "5.0".
    Grid().sortItems(kBalanceDeviation);
    EXPECT_EQ(Column(kBalanceDeviation),
              (std::vector<std::string>{"-23.5", "-5.0", "5.0", "10.1"}));
    EXPECT_EQ(Column(kBalanceName),
              (std::vector<std::string>{"Riser B", "Riser D", "Riser A", "Riser C"}));
    Grid().sortItems(kBalanceName, Qt::DescendingOrder);
    EXPECT_EQ(Column(kBalanceNumber), (std::vector<std::string>{"4", "3", "2", "1"}));
}

TEST_F(BalancingViewTest, FollowsAConfirmedPageAndADoubleClickShowsTheBranch) {
    // Riser C, sorted first, is branch 3 whatever its row.
    Grid().sortItems(kBalanceDeviation, Qt::DescendingOrder);
    // The signal is emitted directly with the row on display; row 0 now holds Riser C, so the view
    // has to map the row back to branch 3.
    emit Grid().cellDoubleClicked(0, kBalanceVerdict);
    EXPECT_EQ(window->SelectedBranch(), 3);
    EXPECT_EQ(Child<QLineEdit>("editBranchName")->text().toStdString(), "Riser C");

    Child<QLineEdit>("editBranchFlow")->setText("104");
    // An edit waiting for confirmation changes nothing, and the tree is locked.
    EXPECT_EQ(window->BalancingView()->Comparison().branches[2].verdict, Verdict::Outside);
    emit Grid().cellDoubleClicked(0, kBalanceVerdict);
    EXPECT_EQ(window->SelectedBranch(), 3);
    Child<QPushButton>("diaBrOk")->click();
    const BranchBalance& riserC = window->BalancingView()->Comparison().branches[2];
    EXPECT_EQ(riserC.verdict, Verdict::Within);
    // 104 against a request of 100 gives 4.0, now inside the tolerance.
    EXPECT_EQ(riserC.deviation, 4.0);
    // At 4.0 Riser C falls behind Riser A's 5.0 in the deviation order, so sorting by number puts
    // it at the known row 2.
    Grid().sortItems(kBalanceNumber);
    EXPECT_EQ(Cell(2, kBalanceMeasured), "104");
    EXPECT_EQ(Cell(2, kBalanceVerdict), "within");

    // A branch added is there at once, with nothing to compare yet.
    Trigger("actAddBranch");
    ASSERT_EQ(Grid().rowCount(), 5);
    // The new branch is the selected one; its number counts from 1, the comparison from 0.
    const size_t added = static_cast<size_t>(window->SelectedBranch() - 1);
    EXPECT_EQ(window->BalancingView()->Comparison().branches[added].verdict, Verdict::NoDesignFlow);
}

TEST_F(BalancingViewTest, TheToleranceJudgesAnewAndIsKeptWithTheBand) {
    auto* tolerance = Child<QDoubleSpinBox>("editTolerance");
    EXPECT_EQ(tolerance->value(), 10);
    // 25 is wide enough for the largest deviation, -23.5, so each verdict turns to within.
    tolerance->setValue(25);
    EXPECT_EQ(Column(kBalanceVerdict),
              (std::vector<std::string>{"within", "within", "within", "within"}));
    EXPECT_EQ(window->CurrentSettings().balancing.tolerance, 25);
    Chart& chart = *window->findChild<Chart*>("chartRatios");
    const ChartBand* band = ChartBand::Of(chart);
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isVisible());
    // The band is 100 with the tolerance on both sides: 100 - 25 = 75 and 100 + 25 = 125.
    EXPECT_EQ(band->Reference(), 100);
    EXPECT_EQ(band->Low(), 75);
    EXPECT_EQ(band->High(), 125);
    // The highest flow is 110.1 % of its request, so an axis fitted to the points alone could end
    // below the band's upper edge.
    EXPECT_GE(chart.LeftAxis().maximum, 125);
    EXPECT_EQ(chart.PointCount(), 4);
}

TEST_F(BalancingViewTest, ExportsItsTableAsTheWritersWriteIt) {
    // The answer is queued before the click that asks for it. It has no extension; the export adds
    // ".csv".
    dialogs.fileNames.push_back(scratch / "balance");
    Child<QPushButton>("buttonExportCsv")->click();
    const auto expected = scratch / "expected";
    ASSERT_TRUE(SaveRecordsTable(BalanceTable(window->BalancingView()->Comparison()), expected,
                                 ExportFormat::Csv));
    EXPECT_EQ(tarvio::test::ReadBytes(scratch / "balance.csv"),
              tarvio::test::ReadBytes(scratch / "expected.csv"));
    // Two empty results would also compare equal, so the export must have content.
    EXPECT_NE(tarvio::test::ReadBytes(scratch / "balance.csv").size(), 0u);
}

} // namespace
} // namespace tarvio::gui::test
