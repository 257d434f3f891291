/*
 * Settles the file name for an export and writes the finished bytes under it. WriteExportFile
 * passes the caller's name through ExportFileName, so callers need not add an extension first. A
 * writer that opens its file itself must call ExportFileName too, or it would write to another
 * name.
 */
#include "core/output/export_file.h"

#include "core/documents/replacing_file.h"

namespace tarvio {

namespace {

// The two spellings searched for; the lower one is also what gets appended.
struct Extension {
    const char* lower;
    const char* upper;
};

Extension ExtensionOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::Xls:
        return {".xls", ".XLS"};
    case ExportFormat::Html:
        return {".htm", ".HTM"};
    case ExportFormat::Csv:
        break;
    }
    return {".csv", ".CSV"};
}

// Searched in the system's own spelling of the name, whose extensions are plain ASCII there too.
bool Holds(const std::filesystem::path& fileName, const char* extension) {
    // The extension goes through a path to get the system's own character type, which is wide on
    // Windows and char elsewhere.
    return fileName.native().find(std::filesystem::path(extension).native()) !=
           std::filesystem::path::string_type::npos;
}

} // namespace

std::filesystem::path ExportFileName(const std::filesystem::path& fileName, ExportFormat format) {
    const Extension extension = ExtensionOf(format);
    std::filesystem::path name = fileName;
    if (!Holds(fileName, extension.lower) && !Holds(fileName, extension.upper))
        name += extension.lower;
    return name;
}

bool WriteExportFile(const std::filesystem::path& fileName, ExportFormat format,
                     std::string_view bytes) {
    return WriteFileReplacing(ExportFileName(fileName, format), bytes);
}

} // namespace tarvio
