#pragma once

#include "core/output/chart_values.h"

#include <optional>
#include <vector>

namespace tarvio {

// The smallest, largest and mean value of a channel's samples, in the unit shown.
struct ChannelStatistics {
    double minimum = 0;
    double maximum = 0;
    double mean = 0;
    int count = 0;

    bool operator==(const ChannelStatistics&) const = default;
};

// Over the drawn samples (points in rising x) whose sample number lies within the part of the
// sample axis shown, its ends included; none when no sample lies there.
std::optional<ChannelStatistics> StatisticsOver(const std::vector<ChartPoint>& points,
                                                const AxisBounds& shown);

// "Minimum: 10.0 kPa   Maximum: 13.5 kPa   Mean: 11.75 kPa" in the user's language, minimum and
// maximum with the decimals of the channel's texts, the mean with one more; a sentence saying
// there is none when no sample is shown.
Text StatisticsText(const std::optional<ChannelStatistics>& statistics, const ValueFormat& format);

} // namespace tarvio
