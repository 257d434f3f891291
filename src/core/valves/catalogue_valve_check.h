#pragma once

#include "core/project/slot_valve_check.h"

namespace tarvio {

// ValveOk of a slot as the catalogue gives it: the slot's valve is loaded into CurrentValve,
// which is left with it, and its presetting answers. A document that raises leaves CurrentValve
// as one that cannot be loaded.
class CatalogueValveCheck : public SlotValveCheck {
public:
    SlotValveFlag ValveOk(const TBranch& slot) override;
};

} // namespace tarvio
