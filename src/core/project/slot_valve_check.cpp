#include "project/slot_valve_check.h"

namespace tarvio {

bool NotLoadableValveCheck::ValveOk(const TBranch&) {
    return true;
}

void RefreshValveFlags(TProject& project, SlotValveCheck& check) {
    for (TBranch& slot : project.Branches)
        slot.ValveOk = check.ValveOk(slot);
}

} // namespace tarvio
