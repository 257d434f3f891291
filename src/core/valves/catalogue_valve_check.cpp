#include "core/valves/catalogue_valve_check.h"

#include "core/valves/slot_valve.h"

namespace tarvio {

SlotValveFlag CatalogueValveCheck::ValveOk(const TBranch& slot) {
    SlotValveFlag flag;
    flag.failure = LoadSlotValve(valve_, slot.Manufacturer, slot.Valve);
    flag.valveOk = HasPresetting(valve_);
    flag.kvInPresetting = PresettingHoldsKv(valve_);
    return flag;
}

} // namespace tarvio
