#pragma once

#include "common/number.h"
#include "project/project.h"

#include <filesystem>

namespace tarvio::bench {

// A project with all 100 branches filled, as a large balancing job has them.
inline TProject FullProject() {
    TProject project;
    project.Name = u"Residential block, east wing";
    project.Branch_Count = 100;
    for (int slot = 0; slot <= 100; ++slot) {
        TBranch& branch = project.Branches[slot];
        branch.Name = u"Riser " + FormatInt(slot);
        branch.Manufacturer = u"Brennvik";
        branch.Valve = u"BV-S DN15.xml";
        branch.Request_Flow = 120.5 + slot;
        branch.Pressure = 8000 + slot;
        branch.Presetting = 2.5;
        branch.Date = u"30.12.2026";
    }
    return project;
}

// A file of that name in the system's temporary folder.
inline std::filesystem::path ScratchFile(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

} // namespace tarvio::bench
