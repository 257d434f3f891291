#pragma once

#include "core/quickrecords/quick_record.h"
#include "core/records/chart_values.h"

#include <array>
#include <vector>

namespace tarvio {

// The flow in percent of the requested flow; 0 without a positive requested flow.
double Deviance(const TQRecords& record);
// "-" for a requested flow of exactly 0; else the deviance with two decimals and the user's
// separator, rounded as the value texts are.
Text DevianceText(const TQRecords& record);

// Index, description, pressure, flow, requested flow, deviance, manufacturer, valve type,
// initial presetting, presetting, date, time.
inline constexpr int kQuickRecordColumns = 12;
using QuickRecordRow = std::array<Text, kQuickRecordColumns>;

// The heading row, then one row per record read, in the user's units and language. The valve
// type is the display name of the record's valve file; no shared valve is touched.
std::vector<QuickRecordRow> QuickRecordTable(const QuickRecords& records);

// One bar chart: a bar per record, in record order, in the unit shown.
struct BarSeries {
    Text axisTitle;
    std::vector<double> values;
    // From 0 (or the lowest bar below it) to the highest bar, at least 1 high.
    AxisBounds left;
};

// The three bar charts of the quick records window. Flow and pressure bars are the values in
// the shown unit, 0 where the table shows "-----"; deviance bars are not rounded.
struct QuickRecordCharts {
    // The records' descriptions, one under each bar; they may repeat or be empty.
    std::vector<Text> labels;
    AxisBounds bottom;
    BarSeries flow;
    BarSeries deviance;
    BarSeries pressure;
};

QuickRecordCharts MakeQuickRecordCharts(const QuickRecords& records);

} // namespace tarvio
