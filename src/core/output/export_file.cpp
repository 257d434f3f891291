#include "output/export_file.h"

#include "common/file_extension.h"
#include "documents/replacing_file.h"

namespace tarvio {

namespace {

std::u16string_view SuffixOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::Xls:
        return u"xls";
    case ExportFormat::Html:
        return u"htm";
    case ExportFormat::Csv:
        break;
    }
    return u"csv";
}

} // namespace

std::filesystem::path ExportFileName(const std::filesystem::path& fileName, ExportFormat format) {
    return WithExtension(fileName, SuffixOf(format));
}

bool WriteExportFile(const std::filesystem::path& fileName, ExportFormat format,
                     std::string_view bytes) {
    return WriteFileReplacing(ExportFileName(fileName, format), bytes);
}

} // namespace tarvio
