/*
 * Checks the one-line header text that RecordChartHeader makes from a record and a presetting
 * text. Record builds a full sample record; the tests compare the header made from it as it
 * stands, after a change that empties or replaces some of it, and with the German captions. Parts
 * are joined by a middle dot, and a part with nothing to say disappears together with its caption.
 */
#include "core/output/shipped_language.h"
#include "core/records/record_chart_header.h"
#include "core/records/record_fixture.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

class RecordChartHeaderTest : public test::RecordFixture {
protected:
    // Three samples from 23:59:00 on 7.3.2014, at a valve with a sensor.
    static RecordModel Record() {
        RecordModel record;
        record.RecordCount = 3;
        // The samples lie 0, 40 and 80 seconds after 23:59:00, so the last falls at 0:00:20 on the
        // next day and the period spans two dates.
        for (int i = 0; i < 3; ++i)
            record.RecordSet[static_cast<size_t>(i)] = test::Sample(i * 40);
        record.RecordTexts = {
            u"Boiler  room ", u"Night set-back", u"Brennvik", u"BV-S DN15", u"", u"", u"3.5", u"",
            u"DP-20931"};
        return record;
    }
};

TEST_F(RecordChartHeaderTest, NamesThePlaceValvePeriodAndSensor) {
    // The double blank inside the place stays while the blank at its end is dropped. The
    // presetting comes from the argument, not from the record's texts.
    EXPECT_EQ(RecordChartHeader(Record(), u"3.5"),
              u"Place: Boiler  room · Description: Night set-back · Valve: Brennvik BV-S DN15 · "
              u"Presetting: 3.5 · Period: 7.3.2014 23:59:00 – 8.3.2014 0:00:20 · "
              u"Sensor: DP-20931");
}

TEST_F(RecordChartHeaderTest, LeavesOutWhatTheRecordDoesNotSay) {
    const struct {
        const char* what;
        // Runs on a fresh Record for each row, so one change does not reach the next.
        void (*change)(RecordModel&);
        const char16_t* presetting;
        const char16_t* header;
    } cases[] = {
        {"no texts", [](RecordModel& record) { record.RecordTexts = {}; }, u"",
         u"Period: 7.3.2014 23:59:00 – 8.3.2014 0:00:20"},
        {"blanks only, a valve without maker",
         [](RecordModel& record) {
             record.RecordTexts.Place = u"   ";
             record.RecordTexts.ValveMaker = u"";
             record.RecordTexts.SensorSN = u" ";
         },
         u"No presetting",
         u"Description: Night set-back · Valve: BV-S DN15 · Presetting: No presetting · "
         u"Period: 7.3.2014 23:59:00 – 8.3.2014 0:00:20"},
        {"no samples", [](RecordModel& record) { record.RecordCount = 0; }, u"3.5",
         u"Place: Boiler  room · Description: Night set-back · Valve: Brennvik BV-S DN15 · "
         u"Presetting: 3.5 · Sensor: DP-20931"},
        // The second series has its own times but no dates; the period is the first one's.
        {"a second series",
         [](RecordModel& record) {
             // With one sample in the first series the period is a single time without a dash, and
             // 0:10:00 of the second series does not appear.
             record.RecordCount = 1;
             record.RecordCount2 = 1;
             record.RecordSet2[0] = {u"", u"0:10:00", u"8000", u"280", u"40"};
             record.RecordTexts.SensorSN.clear();
         },
         u"3.5",
         u"Place: Boiler  room · Description: Night set-back · Valve: Brennvik BV-S DN15 · "
         u"Presetting: 3.5 · Period: 7.3.2014 23:59:00"},
    };
    for (const auto& c : cases) {
        RecordModel record = Record();
        c.change(record);
        EXPECT_EQ(RecordChartHeader(record, c.presetting), c.header) << c.what;
    }
}

TEST_F(RecordChartHeaderTest, CaptionsAreInTheUsersLanguage) {
    // Has to live until the header is made; the captions change, the dates keep their form.
    test::German german;
    RecordModel record = Record();
    record.RecordTexts.Description.clear();
    EXPECT_EQ(RecordChartHeader(record, u"3.5"),
              u"Ort: Boiler  room · Ventil: Brennvik BV-S DN15 · Voreinstellung: 3.5 · "
              u"Zeitraum: 7.3.2014 23:59:00 – 8.3.2014 0:00:20 · Sensor: DP-20931");
}

} // namespace
} // namespace tarvio
