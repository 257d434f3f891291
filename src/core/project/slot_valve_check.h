#pragma once

#include "core/common/error.h"
#include "core/project/project.h"

#include <optional>

namespace tarvio {

// A slot's ValveOk, the error of the slot's valve document when that held one, and the slot's
// KvInPresetting.
struct SlotValveFlag {
    bool valveOk = false;
    std::optional<Error> failure;
    bool kvInPresetting = false;
};

// Works out a slot's ValveOk: whether the slot's valve, as loaded from the catalogue, has a
// presetting. The answer follows from the slot's maker and valve file alone. The valve catalogue
// provides the real check.
class SlotValveCheck {
public:
    virtual ~SlotValveCheck() = default;
    // A valve document that holds an error counts as one that cannot be loaded; its error comes
    // back beside the flag instead of ending the refresh.
    virtual SlotValveFlag ValveOk(const TBranch& slot) = 0;
};

// For when no catalogue is at hand: an unloadable valve resets to one of kind 0, which has a
// presetting, so every slot is ValveOk.
class NotLoadableValveCheck : public SlotValveCheck {
public:
    SlotValveFlag ValveOk(const TBranch& slot) override;
};

// Sets ValveOk and KvInPresetting of slots 0 to Branch_Count, in order, as after a project file was
// opened: the check is asked once for each maker and valve file, at the first slot that has them,
// and the later slots with them take its answer. Gives the error of the first valve document that
// held one, to be shown once.
std::optional<Error> RefreshValveFlags(TProject& project, SlotValveCheck& check);

} // namespace tarvio
