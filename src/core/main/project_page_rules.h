#pragma once

#include "core/main/page_field.h"
#include "core/project/project.h"

#include <optional>

namespace tarvio {

// The project page as Ok reads it.
struct ProjectPage {
    PageText name;
    PageChoice state;
    PageText inputPressure;
    bool commonValve = false;
    PageText manufacturer; // the texts of the maker and type lists
    PageText type;
    PageText initialPresetting;
    PageText presetting;
    PageText date;
};

// Ok of the project page: the checks in their fixed order, the first that fails giving its fault
// with the project left as it was. When all pass, the page is stored into the project (the common
// valve's maker, type and presettings only while its box is checked) and nothing is returned.
// The valve is loaded once, for the maker and valve file that slot 0 is to hold; marking the
// project modified is the caller's.
std::optional<PageFault> ConfirmProjectPage(const ProjectPage& page,
                                            const PageValveLoader& loadValve, TProject& project);

} // namespace tarvio
