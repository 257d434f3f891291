#include "project/slot_valve_check.h"

#include <algorithm>

namespace tarvio {

bool NotLoadableValveCheck::ValveOk(const TBranch&) {
    return true;
}

void RefreshValveFlags(TProject& project, SlotValveCheck& check) {
    // In slot order: the catalogue check keeps the last loaded valve when one cannot be loaded.
    const int32_t last = std::clamp(project.Branch_Count, 0, kMaxBranches);
    for (int32_t slot = 0; slot <= last; ++slot)
        project.Branches[slot].ValveOk = check.ValveOk(project.Branches[slot]);
}

} // namespace tarvio
