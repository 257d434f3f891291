// The table commands the quick records window shares with the records window.
#include "quick_records_window_fixture.h"
#include "support/table_window_commands.h"

namespace tarvio::test {

INSTANTIATE_TYPED_TEST_SUITE_P(QuickRecords, TableWindowCommands,
                               gui::test::QuickRecordsWindowKind);

} // namespace tarvio::test
