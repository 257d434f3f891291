#include "output/export_file.h"

#include "documents/replacing_file.h"

namespace tarvio {

namespace {

struct Extension {
    std::u16string_view lower;
    std::u16string_view upper;
};

Extension ExtensionOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::Xls:
        return {u".xls", u".XLS"};
    case ExportFormat::Html:
        return {u".htm", u".HTM"};
    case ExportFormat::Csv:
        break;
    }
    return {u".csv", u".CSV"};
}

} // namespace

Text ExportFileName(std::u16string_view fileName, ExportFormat format) {
    const Extension extension = ExtensionOf(format);
    Text name(fileName);
    if (fileName.find(extension.lower) == std::u16string_view::npos &&
        fileName.find(extension.upper) == std::u16string_view::npos)
        name += extension.lower;
    return name;
}

bool WriteExportFile(std::u16string_view fileName, ExportFormat format, std::string_view bytes) {
    return WriteFileReplacing(ToPath(ExportFileName(fileName, format)), bytes);
}

} // namespace tarvio
