#pragma once

#include "print/paged_print_device.h"

class QPrinter;

namespace tarvio::gui {

// The report printing's device over the printer chosen in the printer set-up dialog (a real
// printer or a PDF file), in portrait; the printer's own error state counts as a failure.
class QtPrintDevice : public print::PagedPrintDevice {
public:
    explicit QtPrintDevice(QPrinter& printer);

protected:
    bool DeviceFailed() const override;

private:
    QPrinter& printer_;
};

} // namespace tarvio::gui
