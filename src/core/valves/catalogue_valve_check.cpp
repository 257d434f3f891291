#include "valves/catalogue_valve_check.h"

#include "valves/process_valves.h"
#include "valves/slot_valve.h"
#include "valves/valve_document.h"

namespace tarvio {

SlotValveFlag CatalogueValveCheck::ValveOk(const TBranch& slot) {
    SlotValveFlag flag;
    try {
        LoadSlotValve(CurrentValve, slot.Manufacturer, slot.Valve);
    } catch (const Error& error) {
        ResetAsNotLoaded(CurrentValve);
        flag.failure = error;
    }
    flag.valveOk = HasPresetting(CurrentValve);
    return flag;
}

} // namespace tarvio
