/*
 * Words the values of a comparison for the table, the summary lines and the advice. Missing values
 * become empty texts, so callers can place the results without testing them first. The cell
 * functions give bare numbers and DeviationText adds sign and unit around one of them; the summary
 * lines put such texts into translated patterns through Filled.
 */
#include "core/balancing/balance_texts.h"

#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/lang/translate.h"
#include "core/project/project.h"

#include <cmath>

namespace tarvio {

namespace {

Text OneDecimal(double value) {
    return FormatFixed(value, 1, CurrentLocale().decimalSeparator);
}

} // namespace

Text VerdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Within:
        return Translate(u"within");
    case Verdict::Outside:
        return Translate(u"outside");
    case Verdict::NotMeasured:
        return Translate(u"not measured");
    case Verdict::NoDesignFlow:
        return Translate(u"no design flow");
    }
    return {};
}

Text DeviationCell(const std::optional<double>& deviation) {
    if (!deviation)
        return {};
    // A deviation that rounds to nothing has no sign.
    return OneDecimal(*deviation == 0 ? 0.0 : *deviation);
}

Text DeviationText(const std::optional<double>& deviation) {
    if (!deviation)
        return {};
    // DeviationCell already writes the minus of a shortfall, so a sign is added for a rise alone.
    return (*deviation > 0 ? u"+" : u"") + DeviationCell(deviation) + u" %";
}

Text RatioCell(const std::optional<double>& ratio) {
    return ratio ? OneDecimal(*ratio * 100) : Text();
}

Text ToleranceText(double tolerance) {
    // Rounding to whole tenths first decides on the number as it will be shown: 7.5 gives 75,
    // remainder 5, and "7.5"; 9.96 gives 100, remainder 0, and "10" rather than "10.0".
    const double tenths = std::round(tolerance * 10);
    if (std::fmod(tenths, 10) == 0)
        return FormatFixed(tenths / 10, 0, CurrentLocale().decimalSeparator);
    return OneDecimal(tenths / 10);
}

Text MeasuredAtText(MeasuredAt at) {
    switch (at) {
    case MeasuredAt::FinalPresetting:
        return Translate(u"Flow");
    case MeasuredAt::InitialPresetting:
        return Translate(u"Initial flow");
    case MeasuredAt::None:
        break;
    }
    return {};
}

Text AdviceReason(const BranchAdvice& advice) {
    // Tested first, because the presetting advice was not worked out in this case and its reason
    // would not be about this branch.
    if (advice.cannotReach)
        return Translate(BranchStateText(7));
    return AdviceReasonText(advice.presetting);
}

Text AdviceBasisText(const BranchAdvice& advice) {
    // The first three outcomes name no basis; the other three go on to the test of the circuit
    // below.
    switch (advice.presetting.outcome) {
    case AdviceOutcome::NoPresetting:
    case AdviceOutcome::FixedOrifice:
    case AdviceOutcome::MissingValues:
        return {};
    case AdviceOutcome::Suggested:
    case AdviceOutcome::NotReachable:
    case AdviceOutcome::NotUnique:
        break;
    }
    // The outcome is then just the default of an advice that was not worked out, so it cannot tell
    // whether a basis applies.
    if (advice.cannotReach)
        return {};
    return advice.basis == AdviceBasis::Circuit ? Translate(u"with the branch's circuit")
                                                : Translate(u"at the measured pressure");
}

Text SummaryCountLine(const BalanceComparison& comparison) {
    const BalanceSummary& summary = comparison.summary;
    return Filled(Translate(u"%1 branches: %2 measured, %3 within ±%4 %, %5 outside"),
                  {FormatInt(summary.branches), FormatInt(summary.measured),
                   FormatInt(summary.within), ToleranceText(comparison.tolerance),
                   FormatInt(summary.outside)});
}

Text SummaryText(const BalanceComparison& comparison) {
    const BalanceSummary& summary = comparison.summary;
    Text text = Filled(Translate(u"%1 of %2 branches within ±%3 %"),
                       {FormatInt(summary.within), FormatInt(summary.branches),
                        ToleranceText(comparison.tolerance)});
    if (summary.largestDeviation) {
        // The summary's indices point into this same comparison's branches, so reordering or
        // removing branches after the summary is made would name the wrong one or read past the
        // end.
        const BranchBalance& largest = comparison.branches[*summary.largestDeviation];
        text += u"; " + Filled(Translate(u"largest deviation %1 at %2"),
                               {DeviationText(largest.deviation), largest.name});
    }
    if (summary.indexBranch)
        text += u"; " + Filled(Translate(u"index branch %1"),
                               {comparison.branches[*summary.indexBranch].name});
    return text;
}

// Reads the pattern once and does not scan inserted values again, so a branch name holding "%1"
// stays as it is. A translation may put the placeholders in another order or repeat them. They
// have a single digit: "%10" is the first value followed by "0".
Text Filled(std::u16string_view pattern, std::initializer_list<Text> values) {
    Text filled;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // "%4" gives index 3. A character below '1' gives a negative difference that wraps to a
        // huge size_t, so in "%4 %," the second "%" fails the range test and is copied; a "%" at
        // the very end gets values.size() and is copied too.
        const size_t index = i + 1 < pattern.size() ? size_t(pattern[i + 1] - u'1') : values.size();
        if (pattern[i] == u'%' && index < values.size()) {
            filled += values.begin()[index];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace tarvio
