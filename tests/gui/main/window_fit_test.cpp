#include "main_window_fixture.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

namespace tarvio::gui::test {
namespace {

using WindowFitTest = MainWindowTest;

TEST_F(WindowFitTest, TheFirstGeometryKeepsTheAssumedFrameOnASmallScreen) {
    // The offscreen screen is narrower than the window would like.
    window = std::make_unique<TMainF>(dialogs);
    const QRect available = window->screen()->availableGeometry();
    const FrameExtents frame = TMainF::kAssumedFrame;
    ASSERT_LT(available.width(), 898 + frame.left + frame.right);
    const QRect framed =
        window->geometry().adjusted(-frame.left, -frame.top, frame.right, frame.bottom);
    EXPECT_TRUE(available.contains(framed)) << framed.width() << "x" << framed.height();
}

TEST_F(WindowFitTest, At800x560EveryFieldOfTheBranchPageScrollsIntoView) {
    Start();
    QApplication::processEvents();
    window->resize(800, 560);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(800, 560));
    Trigger("actAddBranch");
    auto* scroll = Child<QScrollArea>("TabBranchScroll");
    ASSERT_TRUE(scroll->isVisible());
    for (const char* name : {"editBranchName", "editBranchFlow", "editBranchDate"}) {
        auto* field = Child<QWidget>(name);
        scroll->ensureWidgetVisible(field);
        const QRect shown(field->mapTo(scroll->viewport(), QPoint(0, 0)), field->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << name;
    }
    // The confirmation stays in view, below the fields that scroll.
    auto* panel = Child<QWidget>("diaSaveChangesBranch");
    ASSERT_TRUE(panel->isVisible());
    const QRect page = Child<QTabWidget>("PageEdit")->currentWidget()->rect();
    EXPECT_TRUE(
        page.contains(QRect(panel->mapTo(scroll->parentWidget(), QPoint(0, 0)), panel->size())));
}

} // namespace
} // namespace tarvio::gui::test
