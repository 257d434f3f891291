#pragma once

#include "core/common/text.h"

#include <QMarginsF>
#include <array>
#include <memory>

class QAction;
class QByteArray;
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

// The buttons of a chart's tool bar in their order: Zoom In, Zoom Out, Zoom 100%, Title, Print,
// Export to PNG, Export to SVG, Copy.
inline constexpr size_t kChartButtonCount = 8;
using ChartButtons = std::array<QAction*, kChartButtonCount>;

// Adds the buttons to the tool bar, each with its name; Copy also answers Ctrl+C while its tab
// is shown.
ChartButtons AddChartButtons(QToolBar& tools, const std::array<QString, kChartButtonCount>& names);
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
    // On the printer's page, landscape until the user chooses otherwise.
    void Print(Chart& chart, const QMarginsF& millimetres);
    // The chart as shown into the file chosen in the save dialog; a file that cannot be written
    // says so.
    void ExportPng(Chart& chart);
    void ExportSvg(Chart& chart);

private:
    QPrinter& Printer();
    void ExportImage(Chart& chart, const Text& filter, const Text& suffix,
                     QByteArray (*bytes)(Chart&));

    Dialogs& dialogs_;
    QWidget& window_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace tarvio::gui
