#pragma once

#include "print/paged_print_device.h"

class QPrinter;

namespace tarvio::gui {

// The report printing's device over the printer of the preview or the one chosen in the printer
// dialog (a real printer or a PDF file), on its paper in its orientation, as the page set-up and
// the printer dialog left them; the printer's own error state counts as a failure.
class QtPrintDevice : public print::PagedPrintDevice {
public:
    explicit QtPrintDevice(QPrinter& printer);

protected:
    bool DeviceFailed() const override;

private:
    QPrinter& printer_;
};

} // namespace tarvio::gui
