// tarvio-bare-start: the start-up a Qt program cannot go below, the baseline of tarvio's own. A
// main window of tarvio's size with a menu bar of four menus and a tree of 100 items, shown and
// painted once, then ended as `tarvio --quit-after-paint` ends.
#include "gui/platform/first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <initializer_list>

namespace {

constexpr int kItems = 100;

void AddMenu(QMenuBar& bar, const char* title, std::initializer_list<const char*> items) {
    QMenu* menu = bar.addMenu(title);
    for (const char* item : items)
        menu->addAction(item);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    QMenuBar& bar = *window.menuBar();
    AddMenu(bar, "&File", {"&New", "&Open...", "&Save", "Save &as...", "E&xit"});
    AddMenu(bar, "&Edit", {"&Undo", "&Redo", "&Add branch", "&Delete branch"});
    AddMenu(bar, "&Project", {"&Print...", "&Balancing", "&Units...", "&Language..."});
    AddMenu(bar, "&Help", {"&User guide", "&About"});
    auto* tree = new QTreeWidget(&window);
    tree->setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("Project")});
    for (int i = 1; i <= kItems; ++i)
        new QTreeWidgetItem(root, {QStringLiteral("Branch: Radiators %1").arg(i)});
    tree->expandAll();
    window.setCentralWidget(tree);
    // The main window's client area: 898 by 701 below its menu bar.
    window.resize(898, 701 + bar.sizeHint().height());
    const tarvio::gui::QuitAfterFirstPaint quit(window);
    window.show();
    return QApplication::exec();
}
