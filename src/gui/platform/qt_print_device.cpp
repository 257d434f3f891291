/*
 * Keeps a reference to the caller's printer, which must outlive the device, and reads its state
 * afresh at each failure check.
 */
#include "gui/platform/qt_print_device.h"

#include <QPrinter>

namespace tarvio::gui {

QtPrintDevice::QtPrintDevice(QPrinter& printer) : PagedPrintDevice(printer), printer_(printer) {}

bool QtPrintDevice::DeviceFailed() const {
    const QPrinter::PrinterState state = printer_.printerState();
    return state == QPrinter::Error || state == QPrinter::Aborted;
}

} // namespace tarvio::gui
