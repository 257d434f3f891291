#pragma once

#include <QMarginsF>
#include <array>
#include <memory>

class QAction;
class QPrinter;
class QString;
class QToolBar;
class QWidget;

namespace tarvio {
struct Settings;
}

namespace tarvio::gui {

class Chart;
class Dialogs;

// The buttons of a chart's tool bar in their order: Zoom In, Zoom Out, Zoom 100%, Title, Print.
using ChartButtons = std::array<QAction*, 5>;

// Adds the buttons to the tool bar, each with its name.
ChartButtons AddChartButtons(QToolBar& tools, const std::array<QString, 5>& names);
// The buttons' texts through the message lookup.
void SetChartButtonTexts(const ChartButtons& buttons);

// The commands of a records window's chart tool bars, each on the chart it is given. The
// printer is the window's own for its charts, kept with its setup from one print to the next.
class ChartCommands {
public:
    ChartCommands(Dialogs& dialogs, QWidget& window);
    ~ChartCommands();

    // The buttons run their commands on the chart, guarded; Print with the margins the
    // settings hold when it is pressed.
    void Connect(const ChartButtons& buttons, Chart& chart, const Settings& settings);

    void ZoomIn(Chart& chart);
    void ZoomOut(Chart& chart);
    void Zoom100(Chart& chart);
    void Title(Chart& chart);
    void Print(Chart& chart, const QMarginsF& millimetres);

private:
    QPrinter& Printer();

    Dialogs& dialogs_;
    QWidget& window_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace tarvio::gui
