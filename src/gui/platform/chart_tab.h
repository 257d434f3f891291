#pragma once

#include "gui/platform/chart.h"
#include "gui/platform/chart_commands.h"

#include <QString>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

class QColor;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class QWidget;

namespace tarvio {
struct Settings;
}

namespace tarvio::gui {

// The names a window gives a chart's tab and what is on it.
struct ChartTabNames {
    const char* tab;
    QString toolBar;
    std::array<QString, kChartButtonCount> buttons;
    const char* chart;
};

// A chart's tab of a window of records: the tool bar of the chart's commands above the chart,
// and the scroll bar under it; the window adds what else its tab shows.
struct ChartTab {
    QWidget* tab = nullptr;
    QVBoxLayout* layout = nullptr;
    QToolBar* tools = nullptr;
    ChartButtons buttons{};
    Chart* chart = nullptr;
};

// Builds the tab in the window; its buttons run the commands on its chart, printing with the
// margins the settings hold when pressed.
ChartTab AddChartTab(QWidget& window, ChartCommands& commands, const Settings& settings,
                     const ChartTabNames& names, Chart::Kind kind, const QColor& colour);

// A tab of a window's tab widget and its caption before the message lookup.
struct TabCaption {
    QWidget* tab;
    std::u16string_view caption;
};

// The tabs' captions through the message lookup in the order given, then the texts of the
// charts' buttons.
void SetTabTexts(QTabWidget& tabs, std::initializer_list<TabCaption> captions,
                 std::span<const ChartButtons> buttons);

} // namespace tarvio::gui
