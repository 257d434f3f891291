/*
 * Carries the paper, orientation and margins between the settings and Qt's page layout. Papers are
 * kept as text keys, which PaperOfKey reads and KeyOfPaper writes. ApplyPageSetup prepares a
 * printer for output, while RunPageSetup uses a printer of its own only to bring a layout into the
 * dialog and out again, and touches the settings only after the user confirms.
 */
#include "gui/platform/page_setup.h"

#include "gui/platform/dialogs.h"
#include "gui/platform/qt_text.h"
#include "print/settings_margins.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace tarvio::gui {

namespace {

// Must stay in step with the pattern in PaperOfKey, which reads these keys back.
constexpr char kCustomKey[] = "Custom.%1x%2mm";

QPageLayout::Orientation OrientationOf(const Settings& settings) {
    return settings.printOrientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

int32_t WholeMillimetres(double millimetres) {
    // Negative margins become 0 and halves round up: 12.5 gives 13.
    return static_cast<int32_t>(std::lround(std::max(millimetres, 0.0)));
}

} // namespace

QPageSize PaperOfKey(const Text& key) {
    const QString wanted = ToQString(key);
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        // Custom lies among the ids but stands for no fixed size, so it is passed over.
        if (size != QPageSize::Custom && QPageSize::key(size) == wanted)
            return QPageSize(size);
    }
    static const QRegularExpression custom(R"(^Custom\.(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?)mm$)");
    const QRegularExpressionMatch match = custom.match(wanted);
    if (match.hasMatch()) {
        const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
        // Qt compares the size with the standard ones, with a small tolerance: Custom.210x297mm
        // becomes A4, and KeyOfPaper then writes it as "A4".
        if (size.width() > 0 && size.height() > 0)
            return QPageSize(size, QPageSize::Millimeter);
    }
    return QPageSize(QPageSize::A4);
}

Text KeyOfPaper(const QPageSize& paper) {
    if (paper.id() != QPageSize::Custom)
        return FromQString(paper.key());
    // Sizes are kept to a tenth of a millimetre: 100.26 by 200 gives Custom.100.3x200mm.
    const QSizeF size = paper.size(QPageSize::Millimeter);
    return FromQString(QString(kCustomKey)
                           .arg(std::round(size.width() * 10) / 10)
                           .arg(std::round(size.height() * 10) / 10));
}

void ApplyPageSetup(const Settings& settings, QPrinter& printer) {
    printer.setPageSize(PaperOfKey(settings.printPaper));
    printer.setPageOrientation(OrientationOf(settings));
}

bool RunPageSetup(Dialogs& dialogs, QWidget* parent, Settings& settings) {
    QPrinter printer(QPrinter::HighResolution);
    // The margins are the settings' own, whatever the printer could reach.
    QPageLayout shown(PaperOfKey(settings.printPaper), OrientationOf(settings),
                      print::SettingsMillimetres(settings), QPageLayout::Millimeter);
    shown.setMode(QPageLayout::FullPageMode);
    printer.setPageLayout(shown);
    if (!dialogs.PageSetup(parent, printer))
        return false;
    const QPageLayout chosen = printer.pageLayout();
    // Asked for in millimetres, whatever unit the dialog left the layout in.
    const QMarginsF margins = chosen.margins(QPageLayout::Millimeter);
    settings.printPaper = KeyOfPaper(chosen.pageSize());
    settings.printOrientation =
        chosen.orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
    settings.printLeft = WholeMillimetres(margins.left());
    settings.printTop = WholeMillimetres(margins.top());
    settings.printRight = WholeMillimetres(margins.right());
    settings.printBottom = WholeMillimetres(margins.bottom());
    return true;
}

} // namespace tarvio::gui
