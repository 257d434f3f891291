#pragma once

#include <filesystem>
#include <string_view>

namespace tarvio {

enum class ExportFormat { Xls, Html, Csv, Xlsx, CsvUtf8 };

// The name a writer really writes: the given name when it holds the format's extension in its
// lower- or upper-case spelling anywhere (".xls"/".XLS", ".htm"/".HTM", ".csv"/".CSV"), else the
// name with the lower-case spelling appended. So "list" becomes "list.xls", "list.html" stays,
// "export.HTML" stays (it holds ".HTM") and "list.Csv" becomes "list.Csv.csv". Names are the
// system's paths, taken as they are: a name that is no valid text names the same file.
std::filesystem::path ExportFileName(const std::filesystem::path& fileName, ExportFormat format);

// Writes the bytes to the format's file name through a file beside it that replaces the old
// file only once written whole; false (the old file untouched, errno telling why) when that
// fails.
bool WriteExportFile(const std::filesystem::path& fileName, ExportFormat format,
                     std::string_view bytes);

} // namespace tarvio
