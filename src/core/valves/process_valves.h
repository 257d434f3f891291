#pragma once

#include "core/valves/valve.h"

namespace tarvio {

// The three valves that live for the whole run. The branch page, the new record dialog, the
// records window, the quick records window and the memory image decoder share CurrentValve,
// each setting maker and file name and loading it anew before use.
extern TValve ProjectValve;
extern TValve CurrentValve;
extern TValve RecordValve2;

} // namespace tarvio
