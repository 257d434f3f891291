#pragma once

#include "core/common/error.h"
#include "core/project/project.h"
#include "core/valves/valve.h"

#include <optional>
#include <vector>

namespace tarvio {

// The valve of each live branch, branch n at n - 1, each loaded from the catalogue as Open
// loads it; and the error of the first valve document that held one (that valve then stands as
// one that cannot be loaded), for the caller to show or raise once it is done.
struct BranchValves {
    std::vector<TValve> valves;
    std::optional<Error> failure;
};

BranchValves LoadBranchValves(const TProject& project);

} // namespace tarvio
