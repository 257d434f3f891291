#include "core/settings/settings.h"
#include "gui/main/main_window.h"
#include "support/program_windows_fixture.h"

#include <QDialog>
#include <QScreen>
#include <QTest>

namespace tarvio::gui::test {
namespace {

// The program's windows on the offscreen screen, smaller than the records window would like.
class WindowPlacesTest : public tarvio::test::ProgramWindowsTest {
protected:
    QWidget& Tested() override { return *windows->mainF; }
    std::filesystem::path SettingsFile() const {
        return scratch / "config" / "Tarvio User Software" / "QorbelTarvio.ini";
    }
    // The programs's windows started anew over the settings file as it is.
    void Restart() {
        windows = std::make_unique<ProgramWindows>(dialogs);
        windows->Start();
        windows->mainF->show();
    }
    // The window with its frame (the offscreen screen draws a thin one) within the screen.
    static bool Fits(const QWidget& window) {
        return window.frameGeometry() != window.geometry() &&
               window.screen()->availableGeometry().contains(window.frameGeometry());
    }
    // Shows the window as its command shows it and gives its place then.
    QRect Shown(QDialog& window) {
        QRect place;
        dialogs.modals.push_back([&place](QDialog& shown) {
            place = shown.geometry();
            EXPECT_TRUE(Fits(shown)) << shown.objectName().toStdString();
            return false;
        });
        dialogs.RunModal(window);
        return place;
    }
};

TEST_F(WindowPlacesTest, EveryWindowFitsTheScreenWhateverItWantsOrKept) {
    const QRect available = windows->mainF->screen()->availableGeometry();
    ASSERT_LT(available.width(), 1000);
    EXPECT_TRUE(Fits(*windows->mainF));
    QDialog* const dialogsShown[] = {windows->recordsF, windows->formQuickRecords,
                                     windows->newRecordF, windows->fUnitSel};
    for (QDialog* window : dialogsShown)
        Shown(*window);
    // Places kept on a larger screen, or on one that is gone.
    tarvio::test::WriteBytes(SettingsFile(), "[WindowPlaces]\nMain=3000,2000,1200,900\n"
                                             "Records=-900,40,1000,640\nQuickRecords=0,0,5,5\n");
    Restart();
    EXPECT_TRUE(Fits(*windows->mainF));
    // Moved the least way: to the left edge.
    const QRect records = Shown(*windows->recordsF);
    const int frameLeft = records.left() - windows->recordsF->frameGeometry().left();
    EXPECT_EQ(records.left(), available.left() + frameLeft);
    EXPECT_EQ(records.top(), 40);
    // Never below the size the window needs.
    const QRect quick = Shown(*windows->formQuickRecords);
    EXPECT_EQ(quick.size().expandedTo(windows->formQuickRecords->minimumSize()), quick.size());
    EXPECT_GT(quick.width(), 5);
    EXPECT_GT(quick.height(), 5);
}

TEST_F(WindowPlacesTest, EveryWindowComesBackWhereItWasLast) {
    // Once framed, a place within the screen and of a size the window can take.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows->mainF.get()));
    QApplication::processEvents();
    const QRect first = windows->mainF->geometry();
    const QRect place(first.left(), first.top() + 10, first.width(), first.height() - 20);
    windows->mainF->setGeometry(place);
    ASSERT_EQ(windows->mainF->geometry(), place);
    dialogs.modals.push_back([](QDialog& shown) {
        shown.setGeometry(20, 50, 640, 500);
        return false;
    });
    dialogs.RunModal(*windows->recordsF);
    windows->mainF->close();
    const Settings saved = LoadSettings(SettingsFile());
    ASSERT_TRUE(saved.windowPlaces.main);
    EXPECT_EQ(*saved.windowPlaces.main,
              (ScreenRect{place.left(), place.top(), place.width(), place.height()}));
    ASSERT_TRUE(saved.windowPlaces.records);
    EXPECT_EQ(*saved.windowPlaces.records, (ScreenRect{20, 50, 640, 500}));
    // No place kept for a window never shown.
    EXPECT_FALSE(saved.windowPlaces.units);

    Restart();
    EXPECT_EQ(windows->mainF->geometry(), place);
    EXPECT_EQ(Shown(*windows->recordsF), QRect(20, 50, 640, 500));
}

} // namespace
} // namespace tarvio::gui::test
