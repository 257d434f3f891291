/*
 * Checks the text ChartReadingText builds for a point of a chart: the label on one line, the
 * rounded value with its unit on the next, written with the decimal separator of the current
 * locale.
 */
#include "core/output/chart_reading.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(ChartReading, ShowsTheLabelAndTheValueWithTheUnitsDecimals) {
    const struct {
        const char16_t* label;
        double value;
        ValueFormat format;
        char16_t separator;
        const char16_t* shown;
    } cases[] = {
        {u"7.3.2014 10:00:05", 12.345, {u"kPa", 1}, u'.', u"7.3.2014 10:00:05\n12.3 kPa"},
        {u"7.3.2014 10:00:05", 12.35, {u"kPa", 1}, u',', u"7.3.2014 10:00:05\n12,4 kPa"},
        {u"Riser 4", 450, {u"l/h", 0}, u'.', u"Riser 4\n450 l/h"},
        {u"Riser 4", 89.999, {u"%", 2}, u'.', u"Riser 4\n90.00 %"},
        {u"", -0.04, {u"°C", 1}, u'.', u"0.0 °C"}, // no label, no minus on a zero
        {u"10:00:00", 3.25, {u"", 2}, u'.', u"10:00:00\n3.25"},
    };
    for (const auto& c : cases) {
        // Set before the text is built, since the function takes no separator: under a comma,
        // 12.35 to one decimal reads 12,4.
        test::ScopedLocale locale(UserLocale{c.separator});
        EXPECT_EQ(ChartReadingText(c.label, c.value, c.format), c.shown) << ToUtf8(c.shown);
    }
}

} // namespace
} // namespace tarvio
