#pragma once

#include "core/balancing/balance_comparison.h"
#include "core/common/text.h"

#include <initializer_list>
#include <optional>

namespace tarvio {

// The texts of a comparison wherever it is shown, printed or exported, in the current language,
// units and decimal separator.

// "within", "outside", "not measured" or "no design flow".
Text VerdictText(Verdict verdict);
// The signed deviation with one decimal and " %", such as "+10.0 %" or "-23.5 %" ("0.0 %" for
// none at all); empty without one.
Text DeviationText(const std::optional<double>& deviation);
// The same number without the sign of a rise and without " %", as a table cell.
Text DeviationCell(const std::optional<double>& deviation);
// The ratio in percent with one decimal, such as "110.0"; empty without one.
Text RatioCell(const std::optional<double>& ratio);
// The tolerance with one decimal, a trailing ".0" left out: "10", "7.5".
Text ToleranceText(double tolerance);
// "Flow" or "Initial flow": the field the measured flow is taken from; empty for none.
Text MeasuredAtText(MeasuredAt at);

// Why there is no presetting: the state "Error input pressure low minimal P" when the circuit
// leaves nothing across the valve, else the reason of the presetting advice; empty when there is
// a presetting.
Text AdviceReason(const BranchAdvice& advice);
// "at the measured pressure" or "with the branch's circuit" when the advice was worked out at a
// pressure (a presetting, or a flow that no presetting gives there); else empty.
Text AdviceBasisText(const BranchAdvice& advice);

// The command line's closing line: "N branches: M measured, K within ±T %, L outside".
Text SummaryCountLine(const BalanceComparison& comparison);
// The summary of the window and the report: "K of N branches within ±T %", then, where there
// are measured branches, "; largest deviation D at NAME; index branch NAME".
Text SummaryText(const BalanceComparison& comparison);

// The translated pattern with "%1", "%2"... replaced by the values in their order.
Text Filled(std::u16string_view pattern, std::initializer_list<Text> values);

} // namespace tarvio
