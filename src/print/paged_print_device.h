#pragma once

#include "core/output/print_device.h"
#include "core/output/report_printing.h"

#include <QFont>
#include <QPainter>
#include <cstddef>
#include <string_view>
#include <vector>

class QPagedPaintDevice;

namespace tarvio::print {

// The report printing's device over a Qt paged device (a printer or a PDF writer), in the
// report's font: a text's position is the top left corner of its first character.
class PagedPrintDevice : public PrintDevice {
public:
    explicit PagedPrintDevice(QPagedPaintDevice& device);
    ~PagedPrintDevice() override;
    PagedPrintDevice(const PagedPrintDevice&) = delete;
    PagedPrintDevice& operator=(const PagedPrintDevice&) = delete;

    int DotsPerInchX() const override;
    int DotsPerInchY() const override;
    int PageHeight() const override;
    // Width of the printable area of a page, in dots.
    int PageWidth() const;

    void SetFontSize(int points) override;
    bool Begin() override;
    bool TextOut(int x, int y, std::u16string_view text) override;
    bool NewPage() override;
    bool End() override;

    // A line of that many characters must end within that many dots of the left edge of the
    // printable area; wider type is drawn narrower, all lines alike, so the columns still meet.
    void FitLines(size_t characters, int dots);

protected:
    // Whether the device reported a failure of its own since the job began.
    virtual bool DeviceFailed() const { return false; }

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont font_;
    size_t fitCharacters_ = 0;
    int fitDots_ = 0;
    double narrowing_ = 1.0;
};

// Prints the report's lines on the device as PrintReportLines does, the type narrowed where the
// widest line would run past the printable area, less the left edge on the right; false when the
// device failed.
bool PrintReport(const std::vector<Text>& lines, const PrintMargins& margins,
                 PagedPrintDevice& device);

} // namespace tarvio::print
