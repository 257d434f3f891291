#include "valves/catalogue_valve_check.h"

#include "valves/process_valves.h"
#include "valves/slot_valve.h"

namespace tarvio {

bool CatalogueValveCheck::ValveOk(const TBranch& slot) {
    LoadSlotValve(CurrentValve, slot.Manufacturer, slot.Valve);
    return HasPresetting(CurrentValve);
}

} // namespace tarvio
