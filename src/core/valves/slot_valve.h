#pragma once

#include "common/text.h"
#include "valves/valve.h"

namespace tarvio {

// Loads the valve of a project slot into one of the shared valves: maker and file name from the
// slot, and never a direct Kv, so that a record window's valve read earlier into the same valve
// neither hides the slot's presetting nor loads another maker's file. The result of
// LoadCharacteristic.
bool LoadSlotValve(TValve& valve, const Text& manufacturer, const Text& valveFile);

} // namespace tarvio
