#pragma once

#include "valves/valve.h"

namespace tarvio {

// The valves that live for the whole run, left to the main window's pages: the project page
// works on ProjectValve, the branch page on CurrentValve. Every other window owns its valves.
extern TValve ProjectValve;
extern TValve CurrentValve;
extern TValve RecordValve2;

} // namespace tarvio
