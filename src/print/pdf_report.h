#pragma once

#include "core/common/text.h"
#include "core/output/report_printing.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvio::print {

// The bytes of a PDF file holding the report's lines printed as the Print command prints them on
// a printer: A4 portrait, 1200 dots per inch, no margins of the device's own (the settings'
// margins only). Nothing when printing failed.
std::optional<std::string> ReportPdf(const std::vector<Text>& lines, const PrintMargins& margins);

} // namespace tarvio::print
