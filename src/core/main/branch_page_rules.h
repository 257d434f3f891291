#pragma once

#include "core/main/page_field.h"
#include "core/project/project.h"

#include <optional>

namespace tarvio {

// The branch page as Ok reads it.
struct BranchPage {
    PageText name;
    PageChoice state;
    PageText manufacturer; // the texts of the maker and type lists
    PageText type;
    PageText pressure;
    PageText disposalPressure;
    PageText requestedFlow;
    PageText initialFlow;
    PageText flow;
    PageText initialPresetting;
    PageText presetting;
    PageText date;
};

// Ok of the branch page: the checks in their fixed order, the first that fails giving its fault
// with the branch left as it was. When all pass, the page is stored into the branch and nothing
// is returned. The valve is loaded once, after the maker and type checks, for the maker and valve
// file that the branch is to hold; marking the project modified is the caller's.
std::optional<PageFault> ConfirmBranchPage(const BranchPage& page, const PageValveLoader& loadValve,
                                           TBranch& branch);

} // namespace tarvio
