// The chart commands the records window shares with the quick records window.
#include "records_window_fixture.h"
#include "support/chart_window_commands.h"

namespace tarvio::test {

INSTANTIATE_TYPED_TEST_SUITE_P(Records, ChartWindowCommands, gui::test::RecordsWindowKind);

} // namespace tarvio::test
