#include "core/quickrecords/quick_records_view.h"

#include "core/common/number.h"
#include "core/lang/translate.h"
#include "core/project/project.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/units/value_text.h"
#include "core/valves/valve_names.h"

#include <algorithm>

namespace tarvio {

namespace {

QuickRecordRow HeadingRow() {
    const Text flowSuffix = FlowUnitSuffix(CurrentFlow);
    return {Translate(u"Index"),
            Translate(u"Description"),
            Translate(u"Pressure") + PressureUnitSuffix(CurrentPressure),
            Translate(u"Flow") + flowSuffix,
            Translate(u"Requested flow") + flowSuffix,
            Translate(u"Deviance") + u" [%]",
            Translate(u"Manufacturer"),
            Translate(u"Valve type"),
            Translate(u"Initial presetting"),
            Translate(u"Presetting"),
            Translate(u"Date"),
            Translate(u"Time")};
}

QuickRecordRow RecordRow(const TQRecords& record, int32_t index) {
    return {FormatInt(index + 1),
            record.Description,
            PressureText(record.Pressure),
            FlowText(record.Flow),
            FlowText(record.Requested_Flow),
            DevianceText(record),
            record.Manufacturer,
            DisplayName(record.Valve_File),
            PresettingText(record.Init_Presetting),
            PresettingText(record.Presetting),
            record.Date,
            record.Time};
}

double FlowBar(const TQRecords& record) {
    const FlowValue flow{record.Flow, CurrentFlow.unit};
    return IsValidFlow(flow) ? record.Flow * FlowFactor(flow) : 0;
}

double PressureBar(const TQRecords& record) {
    const PressureValue pressure{record.Pressure, CurrentPressure.unit};
    return IsValidPressure(pressure) ? record.Pressure * PressureFactor(pressure) : 0;
}

// Bars stand on 0, so 0 is always within the axis.
AxisBounds BarAxis(const std::vector<double>& values) {
    AxisBounds bounds;
    for (const double value : values) {
        bounds.minimum = std::min(bounds.minimum, value);
        bounds.maximum = std::max(bounds.maximum, value);
    }
    if (bounds.maximum == bounds.minimum)
        bounds.maximum = bounds.minimum + 1;
    return bounds;
}

BarSeries Bars(const QuickRecords& records, Text axisTitle, double (*value)(const TQRecords&)) {
    BarSeries series{std::move(axisTitle), {}, {}};
    series.values.reserve(static_cast<size_t>(records.QuickRecordCount));
    for (int32_t k = 0; k < records.QuickRecordCount; ++k)
        series.values.push_back(value(records.QuickRecordSet[static_cast<size_t>(k)]));
    series.left = BarAxis(series.values);
    return series;
}

} // namespace

double Deviance(const TQRecords& record) {
    if (record.Requested_Flow > 0)
        return record.Flow / record.Requested_Flow * 100;
    return 0;
}

Text DevianceText(const TQRecords& record) {
    if (record.Requested_Flow == 0)
        return u"-";
    return ScaledValueText(Deviance(record), 1, 2);
}

std::vector<QuickRecordRow> QuickRecordTable(const QuickRecords& records) {
    std::vector<QuickRecordRow> table;
    table.reserve(static_cast<size_t>(records.QuickRecordCount) + 1);
    table.push_back(HeadingRow());
    for (int32_t k = 0; k < records.QuickRecordCount; ++k)
        table.push_back(RecordRow(records.QuickRecordSet[static_cast<size_t>(k)], k));
    return table;
}

QuickRecordCharts MakeQuickRecordCharts(const QuickRecords& records) {
    QuickRecordCharts charts;
    for (int32_t k = 0; k < records.QuickRecordCount; ++k)
        charts.labels.push_back(records.QuickRecordSet[static_cast<size_t>(k)].Description);
    charts.bottom = {-0.5, std::max(records.QuickRecordCount, 1) - 0.5};
    charts.flow = Bars(records, Translate(u"Flow") + FlowUnitSuffix(CurrentFlow), &FlowBar);
    charts.deviance = Bars(records, Translate(u"Flow deviance") + u" [%]", &Deviance);
    charts.pressure =
        Bars(records, Translate(u"Pressure") + PressureUnitSuffix(CurrentPressure), &PressureBar);
    return charts;
}

} // namespace tarvio
