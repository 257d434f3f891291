#pragma once

#include "core/common/error.h"
#include "core/common/text.h"
#include "core/project/project.h"
#include "core/valves/valve.h"

#include <optional>

namespace tarvio {

// Loads the valve of a project slot into one of the shared valves: maker and file name from the
// slot, and never a direct Kv, so that a record window's valve read earlier into the same valve
// neither hides the slot's presetting nor loads another maker's file. A document that raises
// leaves the valve as one that cannot be loaded, and its error is given back for the caller to
// show once it has finished.
std::optional<Error> LoadSlotValve(TValve& valve, const Text& manufacturer, const Text& valveFile);

// The maker, valve file and presetting that a fresh slot takes from a valve.
ValveSelection SelectionOf(const TValve& valve);

} // namespace tarvio
