/*
 * Checks that the main window stays usable in little space: its first geometry on a small screen,
 * the branch page at 800 x 560, and the project tree's longest branch line. The first test makes
 * the window and measures it without showing it. The other two call Start, reach widgets by object
 * name and let pending events run before they measure, since positions and scroll ranges are
 * settled by the layout.
 */
#include "gui/main/window_keeper.h"
#include "main_window_fixture.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace tarvio::gui::test {
namespace {

using WindowFitTest = MainWindowTest;

TEST_F(WindowFitTest, TheFirstGeometryKeepsTheAssumedFrameOnASmallScreen) {
    // The offscreen screen is narrower than the window would like.
    window = std::make_unique<TMainF>(dialogs);
    const QRect available = window->screen()->availableGeometry();
    const FrameExtents frame = WindowKeeper::kAssumedFrame;
    // On a screen wide enough for 898 and both sides of the frame the check below would say
    // nothing about shrinking, so the test stops here.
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
    // A resize is held at the window's minimum size, so this fails when some page needs more than
    // 800 x 560.
    EXPECT_EQ(window->size(), QSize(800, 560));
    Trigger("actAddBranch");
    QApplication::processEvents();
    auto* scroll = Child<QScrollArea>("TabBranchScroll");
    ASSERT_TRUE(scroll->isVisible());
    for (const char* name : {"editBranchName", "editBranchFlow", "editBranchDate"}) {
        auto* field = Child<QWidget>(name);
        scroll->ensureWidgetVisible(field);
        // The field's whole height and its text cursor are shown; its far end is a scroll away.
        const QRect shown(field->mapTo(scroll->viewport(), QPoint(0, 0)), field->size());
        const QRect viewport = scroll->viewport()->rect();
        EXPECT_TRUE(viewport.contains(QPoint(shown.left(), shown.top())) &&
                    viewport.contains(QPoint(shown.left(), shown.bottom())))
            << name;
        // What is cut off on the right must be no more than the scrolling left. A field ending 120
        // pixels past the viewport needs at least 120 between the bar's value and its maximum.
        EXPECT_LE(shown.right() - viewport.right(),
                  scroll->horizontalScrollBar()->maximum() - scroll->horizontalScrollBar()->value())
            << name;
    }
    // The confirmation stays in view, below the fields that scroll.
    auto* panel = Child<QWidget>("diaSaveChangesBranch");
    ASSERT_TRUE(panel->isVisible());
    const QRect page = Child<QTabWidget>("PageEdit")->currentWidget()->rect();
    EXPECT_TRUE(
        page.contains(QRect(panel->mapTo(scroll->parentWidget(), QPoint(0, 0)), panel->size())));
}

TEST_F(WindowFitTest, TheFirstSplitShowsABranchLineWithALongNameAndStateWhole) {
    Start();
    TProject project;
    // The count is raised first and then used as the index, so from a count of 0 the branch goes
    // into slot 1.
    TBranch& branch = project.Branches[++project.Branch_Count];
    branch.Name = u"Kitchen riser, floor 12"; // cut to 22 by the page: the longest a name gets
    // The text has 23 characters, so the last digit goes and "floor 1" remains.
    branch.Name.resize(22);
    branch.State = 3; // "Not balanced branch", the longest state
    const auto path = scratch / "long.proj";
    ASSERT_TRUE(WriteProject(path, project));
    OpenThroughDialog(path);
    QApplication::processEvents();
    auto* tree = Child<QTreeWidget>("treeviewProject");
    const QTreeWidgetItem* group = tree->topLevelItem(0)->child(3);
    // Makes sure that the fourth child is the branch line before its width is measured.
    ASSERT_TRUE(group->text(0).endsWith("(Not balanced branch)"));
    const int textEnd =
        tree->visualItemRect(group).left() + tree->fontMetrics().horizontalAdvance(group->text(0));
    EXPECT_LE(textEnd, tree->viewport()->width());
}

} // namespace
} // namespace tarvio::gui::test
