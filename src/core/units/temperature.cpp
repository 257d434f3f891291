/*
 * Shows Celsius with a fixed factor of 1, so no unit table is involved.
 */
#include "core/units/temperature.h"

#include "core/units/value_text.h"

namespace tarvio {

bool IsValidTemperature(double celsius) {
    // NaN fails both comparisons and counts as invalid.
    return celsius >= -50 && celsius <= 150;
}

Text TemperatureText(double celsius) {
    if (!IsValidTemperature(celsius))
        return u"-----";
    return ScaledValueText(celsius, 1, 1);
}

} // namespace tarvio
