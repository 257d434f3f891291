#include "valves/catalogue_valve_check.h"

#include "valves/process_valves.h"
#include "valves/valve_document.h"

namespace tarvio {

SlotValveFlag CatalogueValveCheck::ValveOk(const TBranch& slot) {
    CurrentValve.Manufacturer = slot.Manufacturer;
    CurrentValve.Valve = slot.Valve;
    SlotValveFlag flag;
    try {
        LoadCharacteristic(CurrentValve);
    } catch (const Error& error) {
        ResetAsNotLoaded(CurrentValve);
        flag.failure = error;
    }
    flag.valveOk = HasPresetting(CurrentValve);
    return flag;
}

} // namespace tarvio
