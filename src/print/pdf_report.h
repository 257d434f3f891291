#pragma once

#include "common/text.h"
#include "output/report_printing.h"

#include <filesystem>
#include <vector>

namespace tarvio::print {

// Prints the report's lines into a PDF file as the Print command prints them on a printer: A4
// portrait, 1200 dots per inch, no margins of the device's own (the settings' margins only). The
// file is written beside the old one and replaces it once whole; false, the old file untouched,
// when printing or writing failed.
bool PrintReportToPdf(const std::vector<Text>& lines, const PrintMargins& margins,
                      const std::filesystem::path& file);

} // namespace tarvio::print
