#pragma once

#include "project/project.h"

namespace tarvio {

// Works out a slot's ValveOk: whether the slot's valve, as loaded from the catalogue, has a
// presetting. The valve catalogue provides the real check.
class SlotValveCheck {
public:
    virtual ~SlotValveCheck() = default;
    virtual bool ValveOk(const TBranch& slot) = 0;
};

// For when no catalogue is at hand: an unloadable valve resets to one of kind 0, which has a
// presetting, so every slot is ValveOk.
class NotLoadableValveCheck : public SlotValveCheck {
public:
    bool ValveOk(const TBranch& slot) override;
};

// Sets ValveOk of slots 0 to Branch_Count, in order, as after a project file was opened.
void RefreshValveFlags(TProject& project, SlotValveCheck& check);

} // namespace tarvio
