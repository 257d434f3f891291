#include "gui/main/program_windows.h"
#include "gui/platform/scripted_dialogs.h"
#include "support/program_windows_fixture.h"
#include "support/qt_application.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

namespace tarvio::gui::test {
namespace {

class StartedProgramWindows : public tarvio::test::ProgramWindowsTest {
protected:
    QWidget& Tested() override { return *windows->mainF; }
};

TEST(ProgramWindows, TheMainWindowOwnsTheOthersAndTakesThemWithIt) {
    tarvio::test::EnsureApplication();
    ScriptedDialogs dialogs;
    auto windows = std::make_unique<ProgramWindows>(dialogs);
    const std::vector<QPointer<QWidget>> others = {windows->newRecordF.Get(), windows->tiskF.Get(),
                                                   windows->fUnitSel.Get(), windows->recordsF.Get(),
                                                   windows->formQuickRecords.Get()};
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

// The start builds the first screen only; a command that needs another window makes it then,
// once, adopted by the main window as if made at start (its place kept, dropped files taken).
TEST_F(StartedProgramWindows, TheStartMakesOnlyTheMainWindowAndACommandMakesItsWindowOnce) {
    EXPECT_EQ(windows->newRecordF.Made(), nullptr);
    EXPECT_EQ(windows->tiskF.Made(), nullptr);
    EXPECT_EQ(windows->fUnitSel.Made(), nullptr);
    EXPECT_EQ(windows->recordsF.Made(), nullptr);
    EXPECT_EQ(windows->formQuickRecords.Made(), nullptr);
    EXPECT_TRUE(windows->mainF->findChildren<QDialog*>().empty());

    dialogs.modals.push_back([](QDialog& shown) {
        EXPECT_EQ(shown.objectName().toStdString(), "FUnitSel");
        return false;
    });
    windows->mainF->findChild<QAction*>("actUnits")->trigger();
    TFUnitSel* units = windows->fUnitSel.Made();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->parent(), windows->mainF.get());
    dialogs.modals.push_back([](QDialog&) { return false; });
    windows->mainF->findChild<QAction*>("actUnits")->trigger();
    EXPECT_EQ(windows->fUnitSel.Made(), units);
    EXPECT_EQ(windows->mainF->findChildren<QDialog*>().size(), 1u);
    EXPECT_EQ(dialogs.CallsOf(ScriptedDialogs::Kind::Modal).size(), 2u);
}

} // namespace
} // namespace tarvio::gui::test
