#include "valves/catalogue_valve_check.h"

#include "valves/process_valves.h"
#include "valves/valve_document.h"

namespace tarvio {

bool CatalogueValveCheck::ValveOk(const TBranch& slot) {
    CurrentValve.Manufacturer = slot.Manufacturer;
    CurrentValve.Valve = slot.Valve;
    LoadCharacteristic(CurrentValve);
    return HasPresetting(CurrentValve);
}

} // namespace tarvio
