/*
 * Assembles a chart's tab from tool bar, chart and scroll bar, wires the buttons to the commands,
 * and sets the captions of tabs and buttons.
 */
#include "gui/platform/chart_tab.h"

#include "core/lang/translate.h"
#include "gui/platform/chart_scroll_bar.h"
#include "gui/platform/qt_text.h"

#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvio::gui {

// Every widget made here has the tab or the window as its parent and is deleted with it; the
// pointers returned own nothing.
ChartTab AddChartTab(QWidget& window, ChartCommands& commands, const Settings& settings,
                     const ChartTabNames& names, Chart::Kind kind, const QColor& colour) {
    ChartTab shown;
    shown.tab = new QWidget(&window);
    shown.tab->setObjectName(names.tab);
    shown.layout = new QVBoxLayout(shown.tab);
    shown.layout->setContentsMargins(0, 0, 0, 0);
    shown.tools = new QToolBar(shown.tab);
    shown.tools->setObjectName(names.toolBar);
    shown.buttons = AddChartButtons(*shown.tools, names.buttons);
    shown.layout->addWidget(shown.tools);

    shown.chart = new Chart(kind, colour, shown.tab);
    // The name must be set before the scroll bar is made, which builds its own from it.
    shown.chart->setObjectName(names.chart);
    commands.Connect(shown.buttons, *shown.chart, settings);
    shown.layout->addWidget(shown.chart, 1);
    shown.layout->addWidget(new ChartScrollBar(*shown.chart, shown.tab));
    return shown;
}

void SetTabTexts(QTabWidget& tabs, std::initializer_list<TabCaption> captions,
                 std::span<const ChartButtons> buttons) {
    // Tabs are found by their widget, so captions stay right wherever a tab stands.
    for (const TabCaption& shown : captions)
        tabs.setTabText(tabs.indexOf(shown.tab), ToQString(Translate(shown.caption)));
    for (const ChartButtons& chartButtons : buttons)
        SetChartButtonTexts(chartButtons);
}

} // namespace tarvio::gui
