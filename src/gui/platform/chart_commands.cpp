#include "gui/platform/chart_commands.h"

#include "core/lang/translate.h"
#include "core/settings/settings.h"
#include "gui/platform/chart.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/qt_text.h"

#include <QAction>
#include <QPrinter>
#include <QToolBar>
#include <functional>

namespace tarvio::gui {

namespace {

constexpr double kZoomInPercent = 120;
constexpr double kZoomOutPercent = 250.0 / 3;

// The print margins in millimetres the settings keep.
QMarginsF PrintMillimetres(const Settings& settings) {
    return QMarginsF(settings.printLeft, settings.printTop, settings.printRight,
                     settings.printBottom);
}

} // namespace

ChartButtons AddChartButtons(QToolBar& tools, const std::array<QString, 5>& names) {
    ChartButtons buttons{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = NamedAction(&tools, names[i].toUtf8().constData());
        tools.addAction(buttons[i]);
    }
    return buttons;
}

void SetChartButtonTexts(const ChartButtons& buttons) {
    const auto set = [](QAction* action, std::u16string_view text) {
        action->setText(ToQString(Translate(text)));
    };
    set(buttons[0], Translatable(u"Zoom In"));
    set(buttons[1], Translatable(u"Zoom Out"));
    set(buttons[2], Translatable(u"Zoom 100%"));
    set(buttons[3], Translatable(u"Title"));
    set(buttons[4], Translatable(u"Print"));
}

ChartCommands::ChartCommands(Dialogs& dialogs, QWidget& window)
    : dialogs_(dialogs), window_(window) {}

ChartCommands::~ChartCommands() = default;

void ChartCommands::Connect(const ChartButtons& buttons, Chart& chart, const Settings& settings) {
    const auto connect = [this](QAction* button, std::function<void()> command) {
        QObject::connect(button, &QAction::triggered, &window_,
                         Guarded(dialogs_, &window_, std::move(command)));
    };
    connect(buttons[0], [this, &chart] { ZoomIn(chart); });
    connect(buttons[1], [this, &chart] { ZoomOut(chart); });
    connect(buttons[2], [this, &chart] { Zoom100(chart); });
    connect(buttons[3], [this, &chart] { Title(chart); });
    connect(buttons[4], [this, &chart, &settings] { Print(chart, PrintMillimetres(settings)); });
}

void ChartCommands::ZoomIn(Chart& chart) {
    chart.ZoomPercent(kZoomInPercent);
}

void ChartCommands::ZoomOut(Chart& chart) {
    chart.ZoomPercent(kZoomOutPercent);
}

void ChartCommands::Zoom100(Chart& chart) {
    chart.UndoZoom();
}

void ChartCommands::Title(Chart& chart) {
    const Text shown = chart.TitleLines().empty() ? Text{} : chart.TitleLines().front();
    const auto typed =
        dialogs_.InputBox(&window_, Translate(u"Change title"), Translate(u"New title"), shown);
    chart.SetTitleLines({typed.value_or(shown)});
}

void ChartCommands::Print(Chart& chart, const QMarginsF& millimetres) {
    if (!dialogs_.PrinterSetup(&window_, Printer()))
        return;
    if (!chart.Print(Printer(), millimetres))
        dialogs_.Message(&window_, Translate(u"Print error"), Translate(u"Error"));
}

QPrinter& ChartCommands::Printer() {
    // Made on first use: finding the printers takes a moment the start should not wait for.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

} // namespace tarvio::gui
