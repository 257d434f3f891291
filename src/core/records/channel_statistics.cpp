#include "core/records/channel_statistics.h"

#include "core/lang/translate.h"
#include "core/output/chart_reading.h"

#include <algorithm>

namespace tarvio {

std::optional<ChannelStatistics> StatisticsOver(const std::vector<ChartPoint>& points,
                                                const AxisBounds& shown) {
    const auto first =
        std::lower_bound(points.begin(), points.end(), shown.minimum,
                         [](const ChartPoint& point, double x) { return point.x < x; });
    const auto end =
        std::upper_bound(first, points.end(), shown.maximum,
                         [](double x, const ChartPoint& point) { return x < point.x; });
    if (first == end)
        return std::nullopt;
    ChannelStatistics statistics{first->y, first->y, 0, 0};
    double sum = 0;
    for (auto point = first; point != end; ++point) {
        statistics.minimum = std::min(statistics.minimum, point->y);
        statistics.maximum = std::max(statistics.maximum, point->y);
        sum += point->y;
        ++statistics.count;
    }
    statistics.mean = sum / statistics.count;
    return statistics;
}

Text StatisticsText(const std::optional<ChannelStatistics>& statistics, const ValueFormat& format) {
    if (!statistics)
        return Translate(u"No values in the shown range");
    const ValueFormat finer{format.unit, format.decimals + 1};
    return TranslateColon(u"Minimum") + ChartValueText(statistics->minimum, format) + u"   " +
           TranslateColon(u"Maximum") + ChartValueText(statistics->maximum, format) + u"   " +
           TranslateColon(u"Mean") + ChartValueText(statistics->mean, finer);
}

} // namespace tarvio
