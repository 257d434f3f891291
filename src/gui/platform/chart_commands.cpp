/*
 * Runs the tool bar commands of a chart, from building the buttons to zooming, titling, printing
 * and exporting. A button's place in the ChartButtons array alone ties its name, its text and its
 * command together, so AddChartButtons, SetChartButtonTexts and Connect must agree on the order.
 * Connect wraps each command in Guarded, which turns an exception into a message. The commands
 * keep no state of a chart: each works on the one handed to it, and only the printer is shared
 * between them.
 */
#include "gui/platform/chart_commands.h"

#include "core/common/file_extension.h"
#include "core/documents/replacing_file.h"
#include "core/lang/translate.h"
#include "core/output/document_metadata.h"
#include "core/settings/settings.h"
#include "gui/platform/chart.h"
#include "gui/platform/chart_export.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/printed_document.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/save_names.h"
#include "print/settings_margins.h"

#include <QAction>
#include <QPrinter>
#include <QToolBar>
#include <functional>

namespace tarvio::gui {

namespace {

// The two factors cancel out: 1.2 times 0.8333 is 1, so a Zoom Out takes back the scale of a Zoom
// In. With a rounder 80 the pair would end at 96 %.
constexpr double kZoomInPercent = 120;
constexpr double kZoomOutPercent = 250.0 / 3;

} // namespace

ChartButtons AddChartButtons(QToolBar& tools, const std::array<QString, kChartButtonCount>& names) {
    ChartButtons buttons{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = NamedAction(&tools, names[i].toUtf8().constData());
        tools.addAction(buttons[i]);
    }
    // Only the tool bar of the tab shown is visible, so one chart at a time takes the keys.
    buttons[7]->setShortcut(QKeySequence::Copy);
    return buttons;
}

// Sets texts only and leaves names, shortcuts and connections alone, so it can run again whenever
// the lookup gives other texts.
void SetChartButtonTexts(const ChartButtons& buttons) {
    const auto set = [](QAction* action, std::u16string_view text) {
        action->setText(ToQString(Translate(text)));
    };
    set(buttons[0], Translatable(u"Zoom In"));
    set(buttons[1], Translatable(u"Zoom Out"));
    set(buttons[2], Translatable(u"Zoom 100%"));
    set(buttons[3], Translatable(u"Title"));
    set(buttons[4], Translatable(u"Print"));
    set(buttons[5], Translatable(u"Export to PNG"));
    set(buttons[6], Translatable(u"Export to SVG"));
    set(buttons[7], Translatable(u"Copy"));
}

ChartCommands::ChartCommands(Dialogs& dialogs, QWidget& window)
    : dialogs_(dialogs), window_(window) {}

// Defined here and not in the header, where QPrinter is only declared: the unique_ptr needs the
// complete type to delete it.
ChartCommands::~ChartCommands() = default;

// The commands hold the chart, the settings and this object by reference or pointer, so all three
// must outlive the buttons' use. The window is the context of the connections, which end when it
// is destroyed.
void ChartCommands::Connect(const ChartButtons& buttons, Chart& chart, const Settings& settings) {
    const auto connect = [this](QAction* button, std::function<void()> command) {
        QObject::connect(button, &QAction::triggered, &window_,
                         Guarded(dialogs_, &window_, std::move(command)));
    };
    connect(buttons[0], [this, &chart] { ZoomIn(chart); });
    connect(buttons[1], [this, &chart] { ZoomOut(chart); });
    connect(buttons[2], [this, &chart] { Zoom100(chart); });
    connect(buttons[3], [this, &chart] { Title(chart); });
    connect(buttons[4],
            [this, &chart, &settings] { Print(chart, print::SettingsMillimetres(settings)); });
    connect(buttons[5], [this, &chart] { ExportPng(chart); });
    connect(buttons[6], [this, &chart] { ExportSvg(chart); });
    connect(buttons[7], [&chart] { CopyChart(chart); });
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

// The input box starts with the first title line, or empty for a chart without a title, where
// front() would be undefined.
void ChartCommands::Title(Chart& chart) {
    const Text shown = chart.TitleLines().empty() ? Text{} : chart.TitleLines().front();
    const auto typed =
        dialogs_.InputBox(&window_, Translate(u"Change title"), Translate(u"New title"), shown);
    chart.SetTitleLines({typed.value_or(shown)});
}

// Cancelling the set-up ends the command before anything is printed. The document's name is made
// from the left axis title and the first title line, and a false from the printing becomes a
// message.
void ChartCommands::Print(Chart& chart, const QMarginsF& millimetres) {
    if (!dialogs_.PrinterSetup(&window_, Printer()))
        return;
    const Text title = chart.TitleLines().empty() ? Text{} : chart.TitleLines().front();
    if (!PrintAsDocument(Printer(), DocumentTitle(chart.LeftTitle(), title),
                         [&] { return chart.Print(Printer(), millimetres); }))
        dialogs_.Message(&window_, Translate(u"Print error"), Translate(u"Error"));
}

void ChartCommands::ExportPng(Chart& chart) {
    ExportImage(chart, u"PNG images|*.png", u"png", &ChartPng);
}

void ChartCommands::ExportSvg(Chart& chart) {
    ExportImage(chart, u"SVG images|*.svg", u"svg", &ChartSvg);
}

// Shared by both exports, which differ in filter, suffix and the function that makes the bytes.
// The extension step can turn the chosen name into one the save dialog has not asked about, which
// is why MayReplace gets both paths.
void ChartCommands::ExportImage(Chart& chart, const Text& filter, const Text& suffix,
                                QByteArray (*bytes)(Chart&)) {
    const auto chosen = dialogs_.SaveFileName(&window_, filter, suffix);
    if (!chosen)
        return;
    const std::filesystem::path written = WithExtension(*chosen, suffix);
    if (!MayReplace(dialogs_, &window_, *chosen, written))
        return;
    // Drawn only once the user has settled the name. The view passed on borrows these bytes, so
    // the array has to live through the write; its size goes along because image data may contain
    // zero bytes.
    const QByteArray image = bytes(chart);
    if (!WriteFileReplacing(written, std::string_view(image.constData(), image.size())))
        ShowFileError(dialogs_, &window_, FromPath(written));
}

QPrinter& ChartCommands::Printer() {
    // Made on first use: finding the printers takes a moment the start should not wait for.
    if (!printer_) {
        // The page is turned only here, when the printer is made. Doing so on every call would
        // undo the orientation the user chose in the set-up.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // A chart is wider than high.
        printer_->setPageOrientation(QPageLayout::Landscape);
    }
    return *printer_;
}

} // namespace tarvio::gui
