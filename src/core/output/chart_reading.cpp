/*
 * Turns a chart value into text for the user; a labelled reading takes its number from
 * ChartValueText, so both show a value alike.
 */
#include "core/output/chart_reading.h"

#include "core/units/value_text.h"

namespace tarvio {

Text ChartValueText(double value, const ValueFormat& format) {
    const Text number = ScaledValueText(value, 1, format.decimals);
    return format.unit.empty() ? number : number + u" " + format.unit;
}

Text ChartReadingText(const Text& label, double value, const ValueFormat& format) {
    const Text shown = ChartValueText(value, format);
    return label.empty() ? shown : label + u"\n" + shown;
}

} // namespace tarvio
