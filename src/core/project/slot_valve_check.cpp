#include "core/project/slot_valve_check.h"

namespace tarvio {

SlotValveFlag NotLoadableValveCheck::ValveOk(const TBranch&) {
    return {true, std::nullopt};
}

std::optional<Error> RefreshValveFlags(TProject& project, SlotValveCheck& check) {
    // In slot order: the catalogue check keeps the last loaded valve when one cannot be loaded.
    std::optional<Error> first;
    for (TBranch& slot : project.UsedSlots()) {
        SlotValveFlag flag = check.ValveOk(slot);
        slot.ValveOk = flag.valveOk;
        slot.KvInPresetting = flag.kvInPresetting;
        if (!first)
            first = std::move(flag.failure);
    }
    return first;
}

} // namespace tarvio
