#include "core/output/export_file.h"

#include "core/common/file_extension.h"
#include "core/documents/replacing_file.h"
#include "core/output/export_formats.h"

namespace tarvio {

std::filesystem::path ExportFileName(const std::filesystem::path& fileName, ExportFormat format) {
    return WithExtension(fileName, ExportFormatOf(format).suffix);
}

bool WriteExportFile(const std::filesystem::path& fileName, ExportFormat format,
                     std::string_view bytes) {
    return WriteFileReplacing(ExportFileName(fileName, format), bytes);
}

} // namespace tarvio
