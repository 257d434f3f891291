#include "core/project/slot_valve_check.h"

#include <map>
#include <string_view>
#include <utility>

namespace tarvio {

SlotValveFlag NotLoadableValveCheck::ValveOk(const TBranch&) {
    return {true, std::nullopt};
}

std::optional<Error> RefreshValveFlags(TProject& project, SlotValveCheck& check) {
    // In slot order: the catalogue check keeps the last loaded valve when one cannot be loaded.
    // A slot's answer follows from its maker and valve file, which most branches of a project
    // share: each pair is asked once, at its first slot.
    std::map<std::pair<std::u16string_view, std::u16string_view>, const TBranch*> asked;
    std::optional<Error> first;
    for (TBranch& slot : project.UsedSlots()) {
        const auto [earlier, isNew] = asked.try_emplace({slot.Manufacturer, slot.Valve}, &slot);
        if (!isNew) {
            slot.ValveOk = earlier->second->ValveOk;
            slot.KvInPresetting = earlier->second->KvInPresetting;
            continue;
        }
        SlotValveFlag flag = check.ValveOk(slot);
        slot.ValveOk = flag.valveOk;
        slot.KvInPresetting = flag.kvInPresetting;
        if (!first)
            first = std::move(flag.failure);
    }
    return first;
}

} // namespace tarvio
