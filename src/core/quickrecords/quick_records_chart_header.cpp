#include "core/quickrecords/quick_records_chart_header.h"

#include "core/common/number.h"
#include "core/lang/translate.h"
#include "core/output/captioned_line.h"

#include <algorithm>

namespace tarvio {

Text QuickRecordsChartHeader(const QuickRecords& records, const Text& fileName) {
    CaptionedLine header;
    header.Add(Translatable(u"Quick records"), fileName);
    const int32_t count = std::clamp(records.QuickRecordCount, 0,
                                     static_cast<int32_t>(records.QuickRecordSet.size()));
    if (count == 0)
        return header.Line();
    header.Add(Translatable(u"Records"), FormatInt(count));
    const TQRecords& first = records.QuickRecordSet.front();
    const TQRecords& last = records.QuickRecordSet[static_cast<size_t>(count) - 1];
    header.AddPeriod(first.Date, first.Time, last.Date, last.Time);
    return header.Line();
}

} // namespace tarvio
