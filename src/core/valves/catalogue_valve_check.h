#pragma once

#include "core/project/slot_valve_check.h"
#include "core/valves/valve.h"

namespace tarvio {

// ValveOk of a slot as the catalogue gives it: the slot's valve is loaded into the valve the
// check was given, which is left with it, and its presetting answers. A document that raises
// leaves that valve as one that cannot be loaded.
class CatalogueValveCheck : public SlotValveCheck {
public:
    // The valve must outlive the check.
    explicit CatalogueValveCheck(TValve& valve) : valve_(valve) {}

    SlotValveFlag ValveOk(const TBranch& slot) override;

private:
    TValve& valve_;
};

} // namespace tarvio
