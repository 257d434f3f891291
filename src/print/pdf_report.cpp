/*
 * Prints the report's lines into a PDF held in memory and returns its bytes with the document
 * information added. The writer fills the buffer through the paged device, and WithPdfMetadata
 * then works on the completed bytes.
 */
#include "print/pdf_report.h"

#include "print/gui_application.h"
#include "print/paged_print_device.h"
#include "print/pdf_metadata.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace tarvio::print {

namespace {

constexpr int kPdfDotsPerInch = 1200;

} // namespace

std::optional<std::string> ReportPdf(const std::vector<Text>& lines, const PrintMargins& margins,
                                     const PdfMetadata& metadata) {
    // Qt needs its GUI application before fonts and text can be painted.
    EnsureGuiApplication();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the device and then the writer before the buffer is read, so
        // that the PDF has its closing trailer by then.
        QPdfWriter writer(&pdf);
        writer.setResolution(kPdfDotsPerInch);
        SetPdfMetadata(writer, metadata);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        PagedPrintDevice device(writer);
        if (!PrintReport(lines, margins, device))
            return std::nullopt;
    }
    const QByteArray& bytes = pdf.data();
    // The size is passed along because PDF data can contain null bytes.
    return WithPdfMetadata(std::string(bytes.constData(), static_cast<size_t>(bytes.size())),
                           metadata);
}

} // namespace tarvio::print
