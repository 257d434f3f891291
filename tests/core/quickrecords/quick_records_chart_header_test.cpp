/*
 * Checks the header line above a chart of quick records, which joins the file name, the number of
 * records and the period they cover. Each part is left out when there is nothing to show, down to
 * an empty header. Records are built in memory, so no file is read.
 */
#include "core/output/shipped_language.h"
#include "core/quickrecords/quick_record_fixture.h"
#include "core/quickrecords/quick_records_chart_header.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

class QuickRecordsChartHeaderTest : public test::QuickRecordFixture {
protected:
    // Readings of the given dates and times, in the order of the file.
    static QuickRecords
    Records(const std::vector<std::pair<const char16_t*, const char16_t*>>& at) {
        QuickRecords records;
        for (size_t i = 0; i < at.size(); ++i) {
            records.QuickRecordSet[i].Date = at[i].first;
            records.QuickRecordSet[i].Time = at[i].second;
        }
        // The set has room for more entries than are filled, so the count has to be set
        // separately.
        records.QuickRecordCount = static_cast<int32_t>(at.size());
        return records;
    }
};

TEST_F(QuickRecordsChartHeaderTest, NamesTheFileTheCountAndTheFirstAndLastReading) {
    const struct {
        const char* what;
        QuickRecords records;
        const char16_t* file;
        const char16_t* header;
    } cases[] = {
        {"three",
         Records({{u"9.3.2014", u"11:00"}, {u"7.3.2014", u"10:00"}, {u"8.3.2014", u"9:30"}}),
         u"day.qrec",
         u"Quick records: day.qrec · Records: 3 · Period: 9.3.2014 11:00 – 8.3.2014 9:30"},
        {"one", Records({{u"7.3.2014", u"10:00"}}), u"day.qrec",
         u"Quick records: day.qrec · Records: 1 · Period: 7.3.2014 10:00"},
        {"without dates", Records({{u"", u""}, {u"", u""}}), u"day.qrec",
         u"Quick records: day.qrec · Records: 2"},
        {"a time alone", Records({{u"", u"10:00"}, {u"", u"10:05"}}), u"",
         u"Records: 2 · Period: 10:00 – 10:05"},
        {"none read yet", Records({}), u"", u""},
    };
    // The period follows the order of the file, not the calendar: the case "three" runs from 9.3.
    // to 8.3., although 7.3. is the earliest date.
    for (const auto& c : cases)
        EXPECT_EQ(QuickRecordsChartHeader(c.records, c.file), c.header) << c.what;
}

TEST_F(QuickRecordsChartHeaderTest, CaptionsAreInTheUsersLanguage) {
    // Must come before the header is built; only the captions change, not the date.
    test::German german;
    EXPECT_EQ(QuickRecordsChartHeader(Records({{u"7.3.2014", u"10:00"}}), u"day.qrec"),
              u"Schnellmessungen: day.qrec · Aufzeichnungen: 1 · Zeitraum: 7.3.2014 10:00");
}

} // namespace
} // namespace tarvio
