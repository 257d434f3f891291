#include "gui/platform/qt_print_device.h"

#include <QPageLayout>
#include <QPrinter>

namespace tarvio::gui {

namespace {

QPrinter& InPortrait(QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Portrait);
    return printer;
}

} // namespace

QtPrintDevice::QtPrintDevice(QPrinter& printer)
    : PagedPrintDevice(InPortrait(printer)), printer_(printer) {}

bool QtPrintDevice::DeviceFailed() const {
    const QPrinter::PrinterState state = printer_.printerState();
    return state == QPrinter::Error || state == QPrinter::Aborted;
}

} // namespace tarvio::gui
