// Each chart of the records window with its channel's minimum, maximum and mean over the part
// shown.
#include "records_window_fixture.h"

#include <QLabel>

namespace tarvio::gui::test {
namespace {

TEST_F(RecordsWindowTest, EachChartShowsItsChannelsStatisticsOverThePartShown) {
    // 100 samples: 10000 to 10099 Pa, 300 to 349 l/h twice, 20, 21 and 22 °C in turn.
    OpenFromMain(File("statistics", 100));
    const struct {
        TRecordsF::ChartIndex chart;
        const char* label;
        const char* all;
        const char* first10;
    } channels[] = {
        {TRecordsF::kPressure, "diaStatisticsP",
         "Minimum: 10.0 kPa   Maximum: 10.1 kPa   Mean: 10.05 kPa",
         "Minimum: 10.0 kPa   Maximum: 10.0 kPa   Mean: 10.00 kPa"},
        {TRecordsF::kFlow, "diaStatisticsF",
         "Minimum: 300 l/h   Maximum: 349 l/h   Mean: 324.5 l/h",
         "Minimum: 300 l/h   Maximum: 309 l/h   Mean: 304.5 l/h"},
        {TRecordsF::kTemperature, "diaStatisticsT",
         "Minimum: 20.0 °C   Maximum: 22.0 °C   Mean: 20.99 °C",
         "Minimum: 20.0 °C   Maximum: 22.0 °C   Mean: 20.90 °C"},
    };
    for (const auto& c : channels) {
        SCOPED_TRACE(c.label);
        ShowChartTab(static_cast<size_t>(c.chart));
        const auto* label = Window().findChild<QLabel*>(c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), c.all);
        // The first ten samples: the label follows the zoom, Home brings back the whole.
        Chart& chart = ChartOf(c.chart);
        chart.ShowView(chart.LeftAxis(), {-0.5, 9.5});
        EXPECT_EQ(label->text().toStdString(), c.first10);
        chart.UndoZoom();
        EXPECT_EQ(label->text().toStdString(), c.all);
    }
    // Nothing shown between two samples.
    ChartOf(TRecordsF::kFlow).ShowView(ChartOf(TRecordsF::kFlow).LeftAxis(), {3.2, 3.3});
    EXPECT_EQ(Window().findChild<QLabel*>("diaStatisticsF")->text().toStdString(),
              "No values in the shown range");
    Tested().hide();
}

} // namespace
} // namespace tarvio::gui::test
