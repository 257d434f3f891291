// The table commands the records window shares with the quick records window.
#include "records_window_fixture.h"
#include "support/table_window_commands.h"

namespace tarvio::test {

INSTANTIATE_TYPED_TEST_SUITE_P(Records, TableWindowCommands, gui::test::RecordsWindowKind);

} // namespace tarvio::test
