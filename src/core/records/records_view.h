#pragma once

#include "core/records/chart_values.h"
#include "core/records/record.h"

#include <array>
#include <optional>
#include <vector>

namespace tarvio {

// Date, time, pressure, flow, temperature.
inline constexpr int kRecordTableColumns = 5;
using RecordTableRow = std::array<Text, kRecordTableColumns>;

// One of the three line charts: its series and the bounds of its left axis.
struct RecordChart {
    Text axisTitle;
    std::vector<ChartPoint> points;
    // Empty for a record without samples: the chart keeps the axis it had.
    std::optional<AxisBounds> left;
};

// What the records window shows of a record, in the user's units and language.
struct RecordsView {
    // The heading row, then one row per sample of both series (one empty row when there is
    // none). A view of no record yet, as the window was designed: an empty heading row and one
    // empty row.
    std::vector<RecordTableRow> table = std::vector<RecordTableRow>(2);
    RecordChart pressure;
    RecordChart flow;
    RecordChart temperature;
    // The sample number axis of all three charts; empty when the charts keep their axes.
    std::optional<AxisBounds> bottom;
    Text title;
    // The presetting field: the looked-up "No presetting" for the text of -1.
    Text presetting;
    // The second valve's fields are shown only for a record with a second series.
    bool showsSecondSeries = false;
};

// The table, the charts and the fields of the records window for the record. Samples of the
// second series follow those of the first, with their own time, an empty date and the time
// alone as point label. A channel whose flag Options lacks stays empty; a value out of range
// shows "-----" and is not drawn. Each left axis spans the drawn values widened by their span
// on both sides, the span at least 1000 Pa, 10 l/h or 5 °C.
RecordsView MakeRecordsView(const RecordModel& record);

} // namespace tarvio
