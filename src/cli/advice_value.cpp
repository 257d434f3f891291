/*
 * Renders an advice as one output field: four decimals with a point, or its reason.
 */
#include "cli/advice_value.h"

#include "core/common/number.h"

namespace tarvio::cli {

Text AdviceValue(const PresettingAdvice& advice) {
    if (advice.outcome == AdviceOutcome::Suggested)
        return FormatFixed(advice.presetting, 4, u'.');
    return AdviceReasonText(advice);
}

} // namespace tarvio::cli
