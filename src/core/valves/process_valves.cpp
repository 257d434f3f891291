/*
 * Defines the shared valves, which start with TValve's default member values.
 */
#include "core/valves/process_valves.h"

namespace tarvio {

TValve ProjectValve;
TValve CurrentValve;
TValve RecordValve2;

} // namespace tarvio
