#pragma once

#include "core/common/text.h"
#include "core/output/report_lines.h"
#include "core/project/project.h"

#include <string_view>

namespace tarvio {

// The branches on one page of the project report.
inline constexpr int kReportBranchesPerPage = 10;

// The printed report of a project in the current units and language: ten branches a page, each
// page opening with the project's head (name and page number, the common valve when the project
// has one, the input pressure and the state text the user sees, given here).
ReportLines ProjectReport(const TProject& project, std::u16string_view stateText);

} // namespace tarvio
