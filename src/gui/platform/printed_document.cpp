#include "gui/platform/printed_document.h"

#include "gui/platform/qt_text.h"
#include "print/pdf_metadata.h"

#include <QPrinter>

namespace tarvio::gui {

bool PrintAsDocument(QPrinter& printer, const Text& title, const std::function<bool()>& print) {
    const print::PdfMetadata metadata = print::DocumentPdfMetadata(title);
    printer.setDocName(ToQString(metadata.title));
    printer.setCreator(ToQString(metadata.author));
    if (!print())
        return false;
    // Qt's PDF engine names no author: the file gets its document information afterwards. A
    // file that cannot take it stays as printed.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        print::AddPdfMetadata(ToPath(FromQString(printer.outputFileName())), metadata);
    return true;
}

} // namespace tarvio::gui
