/*
 * Turns a finished comparison into a table of texts: one heading row, then a row per branch in the
 * comparison's order. Heading and BranchRow each build a whole row in the order of BalanceColumn,
 * and SetRow moves it into the table. Units, language and separator are read while the cells are
 * made, so a table has to be built again after any of them changes.
 */
#include "core/balancing/balance_table.h"

#include "core/balancing/balance_texts.h"
#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/lang/translate.h"
#include "core/units/flow.h"

#include <array>

namespace tarvio {

namespace {

using Row = std::array<Text, kBalanceColumns>;

// The row comes by value because its cells are moved out. A row list with fewer than
// kBalanceColumns entries still compiles and leaves its last cells empty.
void SetRow(TextTable& table, int row, Row cells) {
    for (int column = 0; column < kBalanceColumns; ++column)
        table.SetCell(column, row, std::move(cells[static_cast<size_t>(column)]));
}

Row Heading() {
    const Text flowUnit = FlowUnitSuffix(CurrentFlow);
    return {Translate(u"No."),
            Translate(u"Branch"),
            Translate(u"Requested flow") + flowUnit,
            Translate(u"Measured flow") + flowUnit,
            Translate(u"Measurement"),
            Translate(u"Ratio") + u" [%]",
            Translate(u"Deviation") + u" [%]",
            Translate(u"Verdict"),
            Translate(u"Advised presetting"),
            Translate(u"Advice for")};
}

Row BranchRow(const BranchBalance& branch) {
    // An unmeasured branch holds 0 as its measured flow; its cell stays empty so that it is not
    // read as a flow of 0.
    const bool measured = branch.measuredAt != MeasuredAt::None;
    return {FormatInt(branch.number),
            branch.name,
            FlowText(branch.requested),
            measured ? FlowText(branch.measured) : Text(),
            MeasuredAtText(branch.measuredAt),
            RatioCell(branch.ratio),
            DeviationCell(branch.deviation),
            VerdictText(branch.verdict),
            AdvisedPresettingText(branch.advice),
            AdviceBasisText(branch.advice)};
}

} // namespace

Text AdvisedPresettingText(const BranchAdvice& advice) {
    // With cannotReach, AdviseBranch returned before it worked out a presetting, so the number
    // must not be shown.
    if (advice.cannotReach || advice.presetting.outcome != AdviceOutcome::Suggested)
        return AdviceReason(advice);
    return FormatFixed(advice.presetting.presetting, 2, CurrentLocale().decimalSeparator);
}

TextTable BalanceTable(const BalanceComparison& comparison) {
    // Three branches give 4 rows, branch index i standing in row i + 1; without branches the
    // heading alone remains.
    const int rows = static_cast<int>(comparison.branches.size()) + 1;
    TextTable table(kBalanceColumns, rows);
    SetRow(table, 0, Heading());
    for (int row = 1; row < rows; ++row)
        SetRow(table, row, BranchRow(comparison.branches[static_cast<size_t>(row - 1)]));
    return table;
}

} // namespace tarvio
