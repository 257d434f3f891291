/*
 * Checks how a measured installation is compared with its design flows, from the judgement of one
 * branch to the texts, table and chart made from the whole result. The helpers build a project of
 * branches that share one simple valve and hand it to `CompareBalance`, so each expected number
 * can be worked out by hand. The verdict and advice tests read single branches of the returned
 * comparison, while the later ones pass the comparison on to the summary, table and chart
 * functions. Tests that depend on the flow unit or decimal separator set those globals through
 * scoped objects before they ask for any text.
 */
#include "core/balancing/balance_comparison.h"
#include "core/balancing/balance_table.h"
#include "core/balancing/balance_texts.h"
#include "core/balancing/ratio_chart.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tarvio {
namespace {

// A valve whose Kv is a tenth of its presetting, 0 to 10: Kv 1 at presetting 10.
TValve TenthValve() {
    // The linear coefficient and the range have to be in place before `UpdateKv`, which works on
    // the finished valve: 0.1 · 10 gives Kv 1.
    TValve valve;
    valve.Type = 1;
    valve.K[1] = 0.1;
    valve.A01 = 0;
    valve.A02 = 10;
    valve.Presetting = 10;
    UpdateKv(valve);
    return valve;
}

// Flows are in l/h and the pressure is in Pa, so 10000 is the 10 kPa the worked examples use.
// `Close_Pressure` is left at its default here; a test that wants advice from the branch's circuit
// sets it on the returned branch.
TBranch Branch(const char16_t* name, double requested, double initialFlow, double flow) {
    TBranch branch;
    branch.Name = name;
    branch.Request_Flow = requested;
    branch.Init_Flow = initialFlow;
    branch.Flow = flow;
    branch.Pressure = 10000;
    return branch;
}

TProject ProjectOf(const std::vector<TBranch>& branches) {
    TProject project;
    // Branches are stored from index 1, so the vector's element 0 goes to `Branches[1]` and the
    // count equals the last index used.
    project.Branch_Count = static_cast<int32_t>(branches.size());
    for (size_t i = 0; i < branches.size(); ++i)
        project.Branches[i + 1] = branches[i];
    return project;
}

// Gives every branch an equal valve, one per branch and in the same order, so differences between
// results come from the branches alone.
BalanceComparison Compared(const std::vector<TBranch>& branches, double tolerance) {
    const std::vector<TValve> valves(branches.size(), TenthValve());
    return CompareBalance(ProjectOf(branches), valves, tolerance);
}

// One branch and what is expected of it. An empty `deviation` goes with an empty text, and stands
// both for a branch without a measured flow and for one without a usable requested flow.
struct VerdictCase {
    const char* what;
    double requested;
    double initialFlow;
    double flow;
    double tolerance;
    Verdict verdict;
    MeasuredAt measuredAt;
    std::optional<double> deviation;
    const char* deviationText;
};

TEST(BalanceComparison, JudgesEachBranchByItsDeviationAsShown) {
    const VerdictCase cases[] = {
        {"exactly +tolerance", 100, 0, 110, 10, Verdict::Within, MeasuredAt::FinalPresetting, 10.0,
         "+10.0 %"},
        {"exactly -tolerance", 100, 0, 90, 10, Verdict::Within, MeasuredAt::FinalPresetting, -10.0,
         "-10.0 %"},
        {"a tenth above", 100, 0, 110.1, 10, Verdict::Outside, MeasuredAt::FinalPresetting, 10.1,
         "+10.1 %"},
        {"a tenth below", 100, 0, 89.9, 10, Verdict::Outside, MeasuredAt::FinalPresetting, -10.1,
         "-10.1 %"},
        // 10.04 % is shown as 10.0 % and judged so.
        {"rounds to the tolerance", 500, 0, 550.2, 10, Verdict::Within, MeasuredAt::FinalPresetting,
         10.0, "+10.0 %"},
        {"a tolerance of its own", 200, 0, 215, 7.5, Verdict::Within, MeasuredAt::FinalPresetting,
         7.5, "+7.5 %"},
        {"no tolerance at all", 200, 0, 200.1, 0, Verdict::Within, MeasuredAt::FinalPresetting, 0.0,
         "0.0 %"},
        {"the final flow wins", 100, 50, 104, 10, Verdict::Within, MeasuredAt::FinalPresetting, 4.0,
         "+4.0 %"},
        {"the initial flow alone", 100, 50, 0, 10, Verdict::Outside, MeasuredAt::InitialPresetting,
         -50.0, "-50.0 %"},
        {"not measured", 100, 0, 0, 10, Verdict::NotMeasured, MeasuredAt::None, std::nullopt, ""},
        {"flows below 0 are none", 100, -5, -3, 10, Verdict::NotMeasured, MeasuredAt::None,
         std::nullopt, ""},
        {"requested 0", 0, 0, 120, 10, Verdict::NoDesignFlow, MeasuredAt::FinalPresetting,
         std::nullopt, ""},
        {"requested below 0", -10, 0, 120, 10, Verdict::NoDesignFlow, MeasuredAt::FinalPresetting,
         std::nullopt, ""},
        {"requested 0, not measured", 0, 0, 0, 10, Verdict::NoDesignFlow, MeasuredAt::None,
         std::nullopt, ""},
    };
    for (const VerdictCase& c : cases) {
        // Each case is a project of its own, so no other branch can influence the verdict.
        const BalanceComparison comparison =
            Compared({Branch(u"Riser", c.requested, c.initialFlow, c.flow)}, c.tolerance);
        ASSERT_EQ(comparison.branches.size(), 1u) << c.what;
        const BranchBalance& branch = comparison.branches[0];
        EXPECT_EQ(branch.verdict, c.verdict) << c.what;
        EXPECT_EQ(branch.measuredAt, c.measuredAt) << c.what;
        // The comparison is exact, which works only because the deviation is held already rounded
        // to one decimal: 550.2 of 500 is 10.04 %, and 10.0 is expected here.
        EXPECT_EQ(branch.deviation, c.deviation) << c.what;
        EXPECT_EQ(ToUtf8(DeviationText(branch.deviation)), c.deviationText) << c.what;
        // Ratio and deviation exist together or not at all. A requested flow of 0 or less must
        // leave both empty, even with a measured flow of 120.
        EXPECT_EQ(branch.ratio.has_value(), c.deviation.has_value()) << c.what;
        if (branch.ratio) {
            // The ratio is a fraction and isn't rounded: 550.2 / 500 stays 1.1004, though the
            // deviation beside it is 10.0.
            EXPECT_DOUBLE_EQ(*branch.ratio, branch.measured / c.requested) << c.what;
        }
    }
}

// Pressures are in Pa. `valvePressure` is what remains for the valve and goes negative when the
// circuit alone needs more than the branch has; `presetting` is then empty.
struct AdviceCase {
    const char* what;
    double closePressure;
    double initialFlow;
    double flow;
    double requested;
    AdviceBasis basis;
    bool cannotReach;
    double valvePressure;
    std::optional<double> presetting;
};

// The valve passes Kv·√(10·dp) l/h, so Kv 1 gives 316.2 l/h at the measured 10 kPa.
TEST(BalanceComparison, AdvisesWithTheBranchsCircuitWhereTheMeasurementsAllowIt) {
    const AdviceCase cases[] = {
        // R = (30000 - 10000) / 316.2² = 20000 / 99982.44 = 0.2000351 Pa/(l/h)²;
        // Pv = 30000 - 0.2000351 · 250² = 30000 - 12502.195 = 17497.805 Pa;
        // Kv = 250 / √(10 · 17497.805) = 250 / 418.3038 = 0.5976518: presetting 5.976518.
        {"circuit", 30000, 0, 316.2, 250, AdviceBasis::Circuit, false, 17497.805, 5.976518},
        // The same with the flow measured at the initial presetting.
        {"circuit, initial flow", 30000, 316.2, 0, 250, AdviceBasis::Circuit, false, 17497.805,
         5.976518},
        // 0.2000351 · 400² = 32005.62 Pa, more than the 30000 Pa the branch has.
        {"circuit cannot reach", 30000, 0, 316.2, 400, AdviceBasis::Circuit, true, -2005.620,
         std::nullopt},
        // No disposal pressure: Kv = 250 / √(10 · 10000) = 250 / 316.2278 = 0.7905694.
        {"measured pressure", 0, 0, 316.2, 250, AdviceBasis::MeasuredPressure, false, 10000,
         7.905694},
        {"disposal below the measured", 8000, 0, 316.2, 250, AdviceBasis::MeasuredPressure, false,
         10000, 7.905694},
        // Without a measured flow there is no resistance to work out.
        {"not measured", 30000, 0, 0, 250, AdviceBasis::MeasuredPressure, false, 10000, 7.905694},
    };
    for (const AdviceCase& c : cases) {
        TBranch branch = Branch(u"Riser", c.requested, c.initialFlow, c.flow);
        branch.Close_Pressure = c.closePressure;
        // The advice is copied out, because the comparison is a temporary that ends with this
        // statement and a reference into it would dangle.
        const BranchAdvice advice = Compared({branch}, 10).branches[0].advice;
        EXPECT_EQ(advice.basis, c.basis) << c.what;
        EXPECT_EQ(advice.cannotReach, c.cannotReach) << c.what;
        // The worked pressures above are given to three decimals, hence the margin of 0.001 Pa.
        EXPECT_NEAR(advice.valvePressure, c.valvePressure, 0.001) << c.what;
        EXPECT_EQ(advice.presetting.outcome == AdviceOutcome::Suggested, c.presetting.has_value())
            << c.what;
        // The number is compared only where a presetting is expected; otherwise the outcome
        // checked above is all the case requires.
        if (c.presetting) {
            EXPECT_NEAR(advice.presetting.presetting, *c.presetting, 1e-6) << c.what;
        }
    }
}

TEST(BalanceComparison, SaysWhichPressureEachAdviceIsFor) {
    TBranch circuit = Branch(u"A", 250, 0, 316.2);
    circuit.Close_Pressure = 30000;
    // A copy that differs only in its requested flow, so the step from 250 to 400 l/h alone turns
    // the suggestion into the error text.
    TBranch unreachable = circuit;
    unreachable.Request_Flow = 400;
    // Without a `Close_Pressure` the advice falls back on the measured 10 kPa.
    const TBranch measured = Branch(u"B", 250, 0, 316.2);
    TBranch nothingRequested = Branch(u"C", 0, 0, 316.2);
    nothingRequested.Close_Pressure = 30000;
    const BalanceComparison comparison =
        Compared({circuit, unreachable, measured, nothingRequested}, 10);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"5.98", "with the branch's circuit"},
        {"Error input pressure low minimal P", ""},
        {"7.91", "at the measured pressure"},
        {"Enter the pressure and the requested flow", ""},
    };
    // Expected pairs stand in the order the branches were passed. Presettings are shown with two
    // decimals: 5.976518 becomes 5.98 and 7.905694 becomes 7.91. Where no presetting is advised,
    // the basis text is empty.
    for (size_t i = 0; i < expected.size(); ++i) {
        const BranchAdvice& advice = comparison.branches[i].advice;
        EXPECT_EQ(ToUtf8(AdvisedPresettingText(advice)), expected[i].first) << i;
        EXPECT_EQ(ToUtf8(AdviceBasisText(advice)), expected[i].second) << i;
    }
}

TEST(BalanceComparison, SummarisesCountsTheLargestDeviationAndTheIndexBranch) {
    const BalanceComparison comparison = Compared(
        {
            Branch(u"Riser A", 100, 0, 105),   // +5.0, within
            Branch(u"Riser B", 200, 0, 153),   // -23.5, outside, lowest ratio
            Branch(u"Riser C", 100, 0, 0),     // not measured
            Branch(u"Riser D", 0, 0, 80),      // no design flow
            Branch(u"Riser E", 100, 0, 123.5), // +23.5: as large, but later
            Branch(u"Riser F", 100, 0, 92),    // -8.0, within
        },
        10);
    const BalanceSummary& summary = comparison.summary;
    EXPECT_EQ(summary.branches, 6);
    // Riser D has a flow of 80 but isn't counted, as it has no design flow to be judged by. That
    // leaves A, B, E and F, so measured is the sum of within and outside.
    EXPECT_EQ(summary.measured, 4);
    EXPECT_EQ(summary.within, 2);
    EXPECT_EQ(summary.outside, 2);
    // Both results are zero-based positions among the branches, so 1 is Riser B. It ties with
    // Riser E at 23.5 % in size, and the earlier branch is kept; its ratio 153 / 200 = 0.765 is
    // also the lowest.
    EXPECT_EQ(summary.largestDeviation, 1u);
    EXPECT_EQ(summary.indexBranch, 1u);
    EXPECT_EQ(ToUtf8(SummaryCountLine(comparison)),
              "6 branches: 4 measured, 2 within ±10 %, 2 outside");
    EXPECT_EQ(ToUtf8(SummaryText(comparison)),
              "2 of 6 branches within ±10 %; largest deviation -23.5 % at Riser B; "
              "index branch Riser B");

    // With nothing measured there is neither a largest deviation nor an index branch, and the
    // summary text leaves out both parts instead of showing a placeholder.
    const BalanceComparison none = Compared({Branch(u"Riser C", 100, 0, 0)}, 7.5);
    EXPECT_FALSE(none.summary.largestDeviation);
    EXPECT_FALSE(none.summary.indexBranch);
    EXPECT_EQ(ToUtf8(SummaryText(none)), "0 of 1 branches within ±7.5 %");
}

TEST(BalanceComparison, TableShowsFlowsInTheCurrentUnitAndPlainNumbers) {
    // Unit and separator are global state read while texts are made, so both must be set before
    // `BalanceTable` is called.
    const test::ScopedFlowUnit flow(2); // m3/h
    UserLocale comma;
    comma.decimalSeparator = u',';
    const test::ScopedLocale locale(comma);
    TBranch circuit = Branch(u"Riser A", 250, 0, 316.2);
    circuit.Close_Pressure = 30000;
    const TextTable table = BalanceTable(Compared({circuit, Branch(u"Riser B", 100, 0, 0)}, 10));
    // A heading row and one row for each branch. These are assertions because the loop below
    // indexes the expected vectors by column and reads rows 0 to 2.
    ASSERT_EQ(table.RowCount(), 3);
    ASSERT_EQ(table.ColumnCount(), kBalanceColumns);
    const std::vector<std::string> heading = {"No.",
                                              "Branch",
                                              "Requested flow [m3/h]",
                                              "Measured flow [m3/h]",
                                              "Measurement",
                                              "Ratio [%]",
                                              "Deviation [%]",
                                              "Verdict",
                                              "Advised presetting",
                                              "Advice for"};
    // 250 and 316.2 l/h are 0.25 and 0.3162 m3/h, both shown as 0,3. The ratio still comes from
    // the unrounded flows: 316.2 / 250 = 126.48 %, shown as 126,5. Unlike the deviation text, the
    // cell has no plus sign or percent sign.
    const std::vector<std::string> first = {
        "1",     "Riser A", "0,3",     "0,3",  "Flow",
        "126,5", "26,5",    "outside", "5,98", "with the branch's circuit"};
    // An unmeasured branch leaves its measurement cells empty but still gets advice from its
    // pressure: Kv = 100 / 316.2278 = 0.316, which is presetting 3,16.
    const std::vector<std::string> second = {
        "2", "Riser B", "0,1", "", "", "", "", "not measured", "3,16", "at the measured pressure"};
    for (int column = 0; column < kBalanceColumns; ++column) {
        EXPECT_EQ(ToUtf8(table.Cell(column, 0)), heading[size_t(column)]) << column;
        EXPECT_EQ(ToUtf8(table.Cell(column, 1)), first[size_t(column)]) << column;
        EXPECT_EQ(ToUtf8(table.Cell(column, 2)), second[size_t(column)]) << column;
    }
}

TEST(BalanceComparison, ChartOfRatiosReachesTheBandAndEveryBar) {
    const BalanceComparison comparison =
        Compared({Branch(u"A", 100, 0, 80), Branch(u"B", 100, 0, 0)}, 10);
    const RatioChart chart = MakeRatioChart(comparison);
    // The unmeasured branch keeps a bar of 0, so bars and labels stay aligned by position.
    EXPECT_EQ(chart.bars, (std::vector<double>{80, 0}));
    EXPECT_EQ(chart.labels, (std::vector<Text>{u"A", u"B"}));
    EXPECT_EQ(chart.band, (ToleranceBand{100, 90, 110}));
    // The axis ends at the larger of the tallest bar and the band's upper edge: 110 over a bar of
    // 80 here, but 180 for the single bar below. Bars sit at 0, 1 and so on with half a step on
    // either side, hence -0.5 to 1.5.
    EXPECT_EQ(chart.left, (AxisBounds{0, 110}));
    EXPECT_EQ(chart.bottom, (AxisBounds{-0.5, 1.5}));
    EXPECT_EQ(MakeRatioChart(Compared({Branch(u"A", 100, 0, 180)}, 10)).left, (AxisBounds{0, 180}));
    EXPECT_EQ(ShowingBand({0, 60}, ToleranceBandOf(15)), (AxisBounds{0, 115}));
}

TEST(BalanceComparison, TextsOfTheToleranceAndPatterns) {
    UserLocale comma;
    comma.decimalSeparator = u',';
    const test::ScopedLocale locale(comma);
    EXPECT_EQ(ToleranceText(10), u"10");
    EXPECT_EQ(ToleranceText(7.5), u"7,5");
    EXPECT_EQ(ToleranceText(0), u"0");
    // Placeholders are filled in one pass: the `%1` that came in as the second argument isn't
    // replaced again, and `%3`, which has no argument, stays as written.
    EXPECT_EQ(Filled(u"%2 before %1, %3 stays", {u"one", u"%1"}), u"%1 before one, %3 stays");
}

} // namespace
} // namespace tarvio
