#pragma once

#include "valves/valve.h"

namespace tarvio {

// Reads the valve document named by Manufacturer and Valve into the characteristic, clamps the
// presetting and updates Kv. A document that cannot be opened (missing, or a name that is not
// safe) or fails the header test leaves the reset characteristic with the names made from the
// file name, and gives false. A Type that is not an integer raises the conversion error.
bool LoadCharacteristic(TValve& valve);

} // namespace tarvio
