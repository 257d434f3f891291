#pragma once

#include "valves/valve.h"

namespace tarvio {

// Reads the valve document named by Manufacturer and Valve into the characteristic, clamps the
// presetting and updates Kv. A document that cannot be opened (missing, or a name that is not
// safe) or fails the header test leaves the valve as ResetAsNotLoaded makes it, and gives false.
// A Type that is not an integer raises the conversion error and leaves the valve as it was.
bool LoadCharacteristic(TValve& valve);

// What a valve whose document cannot be loaded shows: the reset characteristic, with the name
// made from the file name and the description from maker and name, so that whatever valve was
// loaded before no longer shows. Kv is not updated.
void ResetAsNotLoaded(TValve& valve);

} // namespace tarvio
