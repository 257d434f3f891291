#include "gui/main/program_windows.h"
#include "gui/platform/scripted_dialogs.h"
#include "support/qt_application.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace tarvio::gui::test {
namespace {

TEST(ProgramWindows, TheMainWindowOwnsTheOthersAndTakesThemWithIt) {
    tarvio::test::EnsureApplication();
    ScriptedDialogs dialogs;
    auto windows = std::make_unique<ProgramWindows>(dialogs);
    const std::vector<QPointer<QWidget>> others = {windows->newRecordF, windows->tiskF,
                                                   windows->fUnitSel, windows->recordsF,
                                                   windows->formQuickRecords};
    for (const QPointer<QWidget>& other : others) {
        ASSERT_FALSE(other.isNull());
        EXPECT_EQ(other->parent(), windows->mainF.get()) << other->metaObject()->className();
        EXPECT_FALSE(other->isVisible());
    }
    // Building the windows runs no start-up step: no settings read, no project made.
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(windows->mainF->Project().Branch_Count, 0);
    windows.reset();
    for (const QPointer<QWidget>& other : others)
        EXPECT_TRUE(other.isNull());
}

} // namespace
} // namespace tarvio::gui::test
