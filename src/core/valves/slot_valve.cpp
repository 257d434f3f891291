/*
 * Fills a valve from a slot's maker and file, and reads a selection back.
 */
#include "core/valves/slot_valve.h"

#include "core/valves/valve_document.h"

namespace tarvio {

std::optional<Error> LoadSlotValve(TValve& valve, const Text& manufacturer, const Text& valveFile) {
    valve.Manufacturer = manufacturer;
    valve.Valve = valveFile;
    // Left set, it would make UpdateKv use DirectKv over the characteristic.
    valve.IsDirectKv = false;
    return LoadCharacteristicOrReset(valve);
}

ValveSelection SelectionOf(const TValve& valve) {
    return {valve.Manufacturer, valve.Valve, valve.Presetting};
}

} // namespace tarvio
