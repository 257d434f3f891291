/*
 * Answers for a slot by loading its valve into the shared CurrentValve first, then deriving both
 * presetting flags from what the load left there.
 */
#include "core/valves/catalogue_valve_check.h"

#include "core/valves/process_valves.h"
#include "core/valves/slot_valve.h"

namespace tarvio {

SlotValveFlag CatalogueValveCheck::ValveOk(const TBranch& slot) {
    SlotValveFlag flag;
    flag.failure = LoadSlotValve(CurrentValve, slot.Manufacturer, slot.Valve);
    flag.valveOk = HasPresetting(CurrentValve);
    flag.kvInPresetting = PresettingHoldsKv(CurrentValve);
    return flag;
}

} // namespace tarvio
