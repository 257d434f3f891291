/*
 * Gathers the record's texts into a CaptionedLine in the order they appear and returns the
 * finished line; the presetting comes from the caller, not from the record's own PresettingText.
 */
#include "core/records/record_chart_header.h"

#include "core/lang/translate.h"
#include "core/output/captioned_line.h"

#include <algorithm>

namespace tarvio {

Text RecordChartHeader(const RecordModel& record, const Text& presetting) {
    const TZaznam& texts = record.RecordTexts;
    CaptionedLine header;
    header.Add(Translatable(u"Place"), texts.Place);
    header.Add(Translatable(u"Description"), texts.Description);
    header.Add(Translatable(u"Valve"),
               Text(Trimmed(texts.ValveMaker)) + u" " + Text(Trimmed(texts.ValveName)));
    header.Add(Translatable(u"Presetting"), presetting);
    // The second series has no dates: the period is that of the first.
    const int32_t count = std::clamp(record.RecordCount, 0, kMaxRecordSamples);
    // With the count held to 0 to 3500, the last index is at most 3499. A single sample is both
    // first and last, and an empty record adds no period.
    if (count > 0) {
        const TZaznamData& first = record.RecordSet.front();
        const TZaznamData& last = record.RecordSet[static_cast<size_t>(count) - 1];
        header.AddPeriod(first.Date, first.Time, last.Date, last.Time);
    }
    header.Add(Translatable(u"Sensor"), texts.SensorSN);
    return header.Line();
}

} // namespace tarvio
