/*
 * Gives a finished PDF its title, author, creator and creation date by appending an incremental
 * update. WithPdfMetadata reads the last trailer through NumberAfter and RootOf, then appends one
 * information object, a cross-reference section for it and a trailer that leads back to the
 * earlier table. AddPdfMetadata does the same to a file on disk.
 */
#include "print/pdf_metadata.h"

#include "core/common/file_bytes.h"
#include "core/documents/replacing_file.h"
#include "core/output/document_metadata.h"
#include "print/qt_text.h"

#include <QPdfWriter>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <optional>

namespace tarvio::print {

namespace {

// A text string of the PDF: UTF-16BE after its byte-order mark, in hexadecimal.
std::string TextString(std::u16string_view text) {
    // Hexadecimal needs no escaping of brackets or backslashes: "Š" becomes <FEFF0160>, and a
    // character beyond U+FFFF is written as its two surrogates.
    std::string hex = "<FEFF";
    char unit[5];
    for (const char16_t c : text) {
        std::snprintf(unit, sizeof unit, "%04X", static_cast<unsigned>(c));
        hex += unit;
    }
    return hex + ">";
}

std::string PdfDate(std::time_t time) {
    std::tm utc{};
#ifdef _WIN32
    // The Windows function takes its arguments in the reverse order of gmtime_r; both give UTC,
    // which the Z in the format below declares.
    gmtime_s(&utc, &time);
#else
    gmtime_r(&time, &utc);
#endif
    char date[32];
    std::strftime(date, sizeof date, "(D:%Y%m%d%H%M%SZ)", &utc);
    return date;
}

// The number after the last `key` of the text, or nothing.
std::optional<long long> NumberAfter(std::string_view text, std::string_view key) {
    const size_t at = text.rfind(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    size_t i = at + key.size();
    while (i < text.size() && (text[i] == ' ' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    long long value = 0;
    // The count tells a written 0 from a missing number, as value is 0 in both cases.
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
        value = value * 10 + (text[i] - '0');
    return digits == 0 ? std::nullopt : std::optional(value);
}

// The object the last trailer's /Root names, as "N G R".
std::optional<std::string> RootOf(std::string_view trailer) {
    const size_t at = trailer.rfind("/Root");
    if (at == std::string_view::npos)
        return std::nullopt;
    // The search starts behind the key because "/Root" holds an R itself. From "/Root 1 0 R" it
    // cuts " 1 0 R", trimmed below to "1 0 R".
    const size_t end = trailer.find('R', at + 5);
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string root(trailer.substr(at + 5, end + 1 - (at + 5)));
    const size_t first = root.find_first_not_of(" \r\n");
    if (first == std::string::npos)
        return std::nullopt;
    root.erase(0, first);
    for (const char c : root)
        if (!(c == ' ' || c == 'R' || (c >= '0' && c <= '9')))
            return std::nullopt;
    return root;
}

} // namespace

PdfMetadata DocumentPdfMetadata(const Text& title) {
    return {title, DocumentAuthor(), DocumentCreationTime()};
}

void SetPdfMetadata(QPdfWriter& writer, const PdfMetadata& metadata) {
    writer.setTitle(ToQString(metadata.title));
    writer.setCreator(ToQString(metadata.author));
}

std::string WithPdfMetadata(std::string pdf, const PdfMetadata& metadata) {
    const size_t trailer = pdf.rfind("trailer");
    const std::optional<long long> previous = NumberAfter(pdf, "startxref");
    if (trailer == std::string::npos || !previous)
        return pdf;
    // This view points into pdf, so size and root are taken out as copies before the appending
    // below can move the bytes.
    const std::string_view dictionary = std::string_view(pdf).substr(trailer);
    const std::optional<long long> size = NumberAfter(dictionary, "/Size");
    const std::optional<std::string> root = RootOf(dictionary);
    if (!size || !root)
        return pdf;
    // The new object must start on a line of its own. Nothing is added before the checks above
    // have passed, so a refused PDF comes back identical, which AddPdfMetadata relies on.
    if (!pdf.ends_with('\n'))
        pdf += '\n';
    // /Size is one more than the highest object number, so it is the first free one: with /Size 12
    // the new object is 12 and the new /Size 13.
    const long long object = *size;
    const size_t objectAt = pdf.size();
    pdf += std::to_string(object) + " 0 obj\n<<\n/Title " + TextString(metadata.title) +
           "\n/Author " + TextString(metadata.author) + "\n/Creator " +
           TextString(metadata.author) + "\n/Producer (Qt " QT_VERSION_STR ")\n/CreationDate " +
           PdfDate(metadata.created) + "\n>>\nendobj\n";
    const size_t xrefAt = pdf.size();
    char entry[32];
    // A cross-reference entry must be exactly 20 bytes, hence the padded offset and the space
    // before the line feed: offset 12345 gives "0000012345 00000 n ".
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", objectAt);
    pdf += "xref\n" + std::to_string(object) + " 1\n" + entry;
    pdf += "trailer\n<<\n/Size " + std::to_string(object + 1) + "\n/Root " + *root + "\n/Info " +
           std::to_string(object) + " 0 R\n/Prev " + std::to_string(*previous) +
           "\n>>\nstartxref\n" + std::to_string(xrefAt) + "\n%%EOF\n";
    return pdf;
}

bool AddPdfMetadata(const std::filesystem::path& file, const PdfMetadata& metadata) {
    const std::optional<std::string> pdf = ReadFileBytes(file);
    if (!pdf)
        return false;
    const std::string updated = WithPdfMetadata(*pdf, metadata);
    // An unchanged result means no usable table was found; the file is then not written at all.
    return updated != *pdf && WriteFileReplacing(file, updated);
}

} // namespace tarvio::print
