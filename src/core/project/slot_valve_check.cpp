#include "core/project/slot_valve_check.h"

#include <algorithm>

namespace tarvio {

SlotValveFlag NotLoadableValveCheck::ValveOk(const TBranch&) {
    return {true, std::nullopt};
}

std::optional<Error> RefreshValveFlags(TProject& project, SlotValveCheck& check) {
    // In slot order: the catalogue check keeps the last loaded valve when one cannot be loaded.
    std::optional<Error> first;
    const int32_t last = std::clamp(project.Branch_Count, 0, kMaxBranches);
    for (int32_t slot = 0; slot <= last; ++slot) {
        SlotValveFlag flag = check.ValveOk(project.Branches[slot]);
        project.Branches[slot].ValveOk = flag.valveOk;
        project.Branches[slot].KvInPresetting = flag.kvInPresetting;
        if (!first)
            first = std::move(flag.failure);
    }
    return first;
}

} // namespace tarvio
