/*
 * Checks the minimum, maximum, mean and count of a channel over the part of the chart that is
 * shown, and the line of text made from them. StatisticsOver picks points by their position on the
 * bottom axis and returns nothing when none fall inside. StatisticsText takes that optional
 * result, so the empty case gets its own sentence.
 */
#include "core/output/shipped_language.h"
#include "core/records/channel_statistics.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

// Samples 0 to 5 with a gap at 3, as a value out of range leaves one.
const std::vector<ChartPoint> kPoints = {
    {0, 10.0, u"a"}, {1, 12.5, u"b"}, {2, 11.0, u"c"}, {4, 9.5, u"e"}, {5, 14.0, u"f"}};

// Both ends belong to the range: 1 to 4 takes the samples at 1, 2 and 4, so the mean is (12.5 +
// 11.0 + 9.5) / 3 = 11.0. The gap at 3 adds nothing to sum or count.
TEST(ChannelStatistics, TakeTheSamplesWithinThePartShownEndsIncluded) {
    const struct {
        const char* what;
        AxisBounds shown;
        ChannelStatistics statistics;
    } cases[] = {
        {"all at 100 %", {-0.5, 5.5}, {9.5, 14.0, 57.0 / 5, 5}},
        {"zoomed out", {-100, 100}, {9.5, 14.0, 57.0 / 5, 5}},
        {"the first two", {-0.5, 1.5}, {10.0, 12.5, 11.25, 2}},
        {"ends on samples", {1, 4}, {9.5, 12.5, 11.0, 3}},
        {"over the gap", {2.5, 4.5}, {9.5, 9.5, 9.5, 1}},
        {"the last", {4.6, 9}, {14.0, 14.0, 14.0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto statistics = StatisticsOver(kPoints, c.shown);
        ASSERT_TRUE(statistics.has_value());
        EXPECT_EQ(statistics->count, c.statistics.count);
        EXPECT_DOUBLE_EQ(statistics->minimum, c.statistics.minimum);
        EXPECT_DOUBLE_EQ(statistics->maximum, c.statistics.maximum);
        EXPECT_DOUBLE_EQ(statistics->mean, c.statistics.mean);
    }
    // Three ways to hold no sample: inside the gap, past the last sample, and a range whose ends
    // are swapped.
    for (const AxisBounds none : {AxisBounds{2.5, 3.5}, AxisBounds{6, 9}, AxisBounds{4, 2}})
        EXPECT_FALSE(StatisticsOver(kPoints, none).has_value()) << none.minimum;
    EXPECT_FALSE(StatisticsOver({}, {-0.5, 5.5}).has_value());
}

// With one decimal for the channel the mean 11.4449 is written with two, as 11.44; with none it
// becomes 11.4, and the minimum 9.54 rounds to 10.
TEST(ChannelStatistics, ReadWithTheChannelsDecimalsAndOneMoreForTheMean) {
    const ChannelStatistics statistics{9.54, 14.0, 11.4449, 5};
    EXPECT_EQ(StatisticsText(statistics, {u"kPa", 1}),
              u"Minimum: 9.5 kPa   Maximum: 14.0 kPa   Mean: 11.44 kPa");
    EXPECT_EQ(StatisticsText(statistics, {u"l/h", 0}),
              u"Minimum: 10 l/h   Maximum: 14 l/h   Mean: 11.4 l/h");
    EXPECT_EQ(StatisticsText(std::nullopt, {u"kPa", 1}), u"No values in the shown range");
    // Separator and language are separate settings, so both are switched. They come after the
    // English checks because they hold until the end of the test.
    test::ScopedLocale comma(UserLocale{u','});
    test::German german;
    EXPECT_EQ(StatisticsText(statistics, {u"°C", 1}),
              u"Minimum: 9,5 °C   Maximum: 14,0 °C   Mittelwert: 11,44 °C");
    EXPECT_EQ(StatisticsText(std::nullopt, {u"°C", 1}), u"Keine Werte im gezeigten Bereich");
}

} // namespace
} // namespace tarvio
