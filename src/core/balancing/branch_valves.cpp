/*
 * Loads the valves one by one, going on after a failure and keeping the first error.
 */
#include "core/balancing/branch_valves.h"

#include "core/valves/slot_valve.h"

namespace tarvio {

BranchValves LoadBranchValves(const TProject& project) {
    BranchValves loaded;
    for (const TBranch& branch : project.LiveBranches()) {
        // Added before loading, so a failed valve keeps its place and later ones stay at n - 1.
        TValve& valve = loaded.valves.emplace_back();
        std::optional<Error> failure = LoadSlotValve(valve, branch.Manufacturer, branch.Valve);
        if (!loaded.failure)
            loaded.failure = std::move(failure);
    }
    return loaded;
}

} // namespace tarvio
