#pragma once

#include "core/common/text.h"
#include "core/main/branch_page_rules.h"
#include "core/project/project.h"
#include "core/valves/valve.h"

#include <optional>

namespace tarvio {

// The line "Suggested presetting" of the branch page.
struct PresettingSuggestion {
    // The presetting as the presetting field shows it, or the reason why there is none.
    Text line;
    // What Use puts into the presetting field; none when the line is a reason.
    std::optional<Text> presetting;
};

// The suggestion for the branch page as it is typed: the pressure and the requested flow read as
// Ok reads them (a field left as it was filled is the branch's value), for the valve that the
// page's maker and type have loaded. Nothing is stored.
PresettingSuggestion SuggestPresettingOnPage(const BranchPage& page, const TBranch& branch,
                                             const TValve& valve);

} // namespace tarvio
