/*
 * Builds what the records window shows in one pass over the samples of both series. Each sample
 * becomes a table row, and three ChannelFill objects, one per quantity, write its cells and chart
 * points while they track the range drawn. The axes are set from those ranges after the last
 * sample. Units and language are taken from the program's current settings during the call, so a
 * view built earlier does not follow a later change of them.
 */
#include "core/records/records_view.h"

#include "core/common/number.h"
#include "core/lang/translate.h"
#include "core/records/chart_title.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/units/temperature.h"

#include <algorithm>

namespace tarvio {

namespace {

// One recorded quantity: where it stands in a sample and in the table, how it is shown, and the
// range of the values drawn so far, in the unit shown.
class ChannelFill {
public:
    // What sets one quantity apart from the others, so that a single class can serve all three.
    // The text and valid functions get the value as parsed; factor then converts it to the unit
    // shown, which is also the unit of leastSpan.
    struct Rule {
        int32_t flag;
        Text TZaznamData::*field;
        int column;
        Text (*text)(double);
        bool (*valid)(double);
        double factor;
        // The range before the first point is 0 to this, and the least span of the axis.
        double leastSpan;
    };

    // Keeps a reference to the chart, which must outlive this object.
    ChannelFill(const Rule& rule, RecordChart& chart)
        : rule_(rule), chart_(chart), largest_(rule.leastSpan) {}

    void Add(const RecordModel& record, const TZaznamData& sample, int32_t row, const Text& label,
             RecordTableRow& cells) {
        if ((record.Options & rule_.flag) == 0)
            return;
        const double value = ParseNumber(sample.*rule_.field);
        // The cell is filled before the range check, so an out-of-range value still gets its text
        // in the table while the chart skips it.
        cells[static_cast<size_t>(rule_.column)] = rule_.text(value);
        if (!rule_.valid(value))
            return;
        const double y = value * rule_.factor;
        // The row number is the x position, so a skipped value leaves a gap and the later points
        // stay in line with the other charts.
        chart_.points.push_back({static_cast<double>(row), y, label});
        // The first drawn value replaces the starting range. Otherwise temperatures of 60 to 70
        // would be measured from 0.
        if (first_) {
            first_ = false;
            smallest_ = largest_ = y;
        }
        smallest_ = std::min(smallest_, y);
        largest_ = std::max(largest_, y);
    }

    // A flat curve still gets a visible band.
    void SetAxis() {
        // Temperatures from 20 to 22 have a span of 2, raised to 5, which gives an axis from 15 to
        // 27. With no value drawn the range is still 0 to 5, and the axis runs from -5 to 10.
        const double span = std::max(largest_ - smallest_, rule_.leastSpan);
        chart_.left = AxisBounds{smallest_ - span, largest_ + span};
    }

private:
    Rule rule_;
    RecordChart& chart_;
    double smallest_ = 0;
    double largest_;
    bool first_ = true;
};

// Validity is judged together with the unit shown; the wrapper fits that test to the one-argument
// function a Rule holds.
bool IsShownPressure(double pascal) {
    return IsValidPressure(PressureValue{pascal, CurrentPressure.unit});
}

bool IsShownFlow(double litresPerHour) {
    return IsValidFlow(FlowValue{litresPerHour, CurrentFlow.unit});
}

Text TemperatureCaption() {
    return Translate(u"Temperature") + u" [°C]";
}

RecordTableRow HeadingRow() {
    return {Translate(u"Date"), Translate(u"Time"), PressureCaption(Translate(u"Pressure")),
            FlowCaption(Translate(u"Flow")), TemperatureCaption()};
}

} // namespace

RecordsView MakeRecordsView(const RecordModel& record) {
    RecordsView view;
    view.title = ChartTitle(record.RecordTexts.Place);
    view.presetting = record.RecordTexts.PresettingText == u"-1"
                          ? Translate(u"No presetting")
                          : record.RecordTexts.PresettingText;
    view.showsSecondSeries = record.RecordCount2 > 0;
    view.pressure.axisTitle = PressureCaption(Translate(u"Pressure"));
    view.flow.axisTitle = FlowCaption(Translate(u"Flow"));
    view.temperature.axisTitle = TemperatureCaption();
    // Replaces the two empty rows a new view starts with.
    view.table = {HeadingRow()};

    const double pressureFactor = PressureFactor(CurrentPressure);
    const double flowFactor = FlowFactor(CurrentFlow);
    // The least spans of 1000 Pa and 10 l/h are scaled by the same factors as the values, so they
    // stay the same physical size in whichever unit is shown.
    std::array<ChannelFill, 3> channels = {
        ChannelFill({kChannelPressure, &TZaznamData::Pressure, 2, &PressureText, &IsShownPressure,
                     pressureFactor, pressureFactor * 1000},
                    view.pressure),
        ChannelFill({kChannelFlow, &TZaznamData::Flow, 3, &FlowText, &IsShownFlow, flowFactor,
                     flowFactor * 10},
                    view.flow),
        ChannelFill({kChannelTemperature, &TZaznamData::Temperature, 4, &TemperatureText,
                     &IsValidTemperature, 1.0, 5.0},
                    view.temperature)};

    int32_t row = 0;
    // row runs on across both series, so with 10 samples in the first, the second starts at x =
    // 10.
    const auto addRow = [&](const TZaznamData& sample, const Text& date, const Text& label) {
        RecordTableRow cells;
        cells[0] = date;
        cells[1] = sample.Time;
        for (ChannelFill& channel : channels)
            channel.Add(record, sample, row, label, cells);
        view.table.push_back(std::move(cells));
        ++row;
    };
    // A negative count is taken as no samples, and one above the limit stops at the limit.
    const int32_t count = std::clamp(record.RecordCount, 0, kMaxRecordSamples);
    for (int32_t i = 0; i < count; ++i) {
        const TZaznamData& sample = record.RecordSet[static_cast<size_t>(i)];
        addRow(sample, sample.Date, sample.Date + u" " + sample.Time);
    }
    // The second series shows its own times; it has no dates.
    const int32_t count2 = std::clamp(record.RecordCount2, 0, kMaxRecordSamples2);
    for (int32_t i = 0; i < count2; ++i) {
        const TZaznamData& sample = record.RecordSet2[static_cast<size_t>(i)];
        addRow(sample, Text(), sample.Time);
    }

    // Returns before any axis is set, so the charts keep the ones they had.
    if (row == 0) {
        view.table.emplace_back();
        return view;
    }
    for (ChannelFill& channel : channels)
        channel.SetAxis();
    // Half a step of room on each side: 10 samples stand at 0 to 9 on an axis from -0.5 to 9.5.
    view.bottom = AxisBounds{-0.5, row - 0.5};
    return view;
}

} // namespace tarvio
