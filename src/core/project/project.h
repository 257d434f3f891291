#pragma once

#include "core/common/text.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvio {

// A presetting that is not set, and the presetting of a valve that has none.
inline constexpr double kPresettingNotSet = -1000.0;
inline constexpr double kNoPresetting = -1.0;

// Slot 0 holds the common valve and the project date; slots 1..100 are the branches.
inline constexpr int32_t kMaxBranches = 100;
inline constexpr size_t kBranchSlots = kMaxBranches + 1;

// One slot of the branch table. Every field has a defined value from the start, so no slot is
// ever undefined, whatever a file holds.
struct TBranch {
    Text Name;
    Text Manufacturer;
    Text Valve;                // file name of the type's characteristic file, ".xml" included
    double Request_Flow = 0;   // l/h
    double Pressure = 0;       // Pa, across the valve
    double Close_Pressure = 0; // Pa, disposal pressure of the branch
    double Init_Presetting = kPresettingNotSet;
    double Init_Flow = 0; // l/h
    double Presetting = kPresettingNotSet;
    double Flow = 0; // l/h
    Text Date;       // the user's short date form at the time of editing
    int32_t State = 0;
    bool ValveOk = false; // worked out from the slot's valve, never stored
    // The slot's valve is given by its Kv, which Presetting holds; worked out with ValveOk.
    bool KvInPresetting = false;

    bool operator==(const TBranch&) const = default;
};

// The open project.
struct TProject {
    Text Name;
    Text FilePath;
    Text Device;
    Text Version;
    int32_t State = 0;
    int32_t Branch_Count = 0;
    double Input_Pressure = 0; // Pa
    bool Use_Main_Valve = false;
    bool IsNew = false;
    bool Modified = false;
    std::array<TBranch, kBranchSlots> Branches{};

    bool operator==(const TProject&) const = default;
};

// The valve that New and Add branch put into a fresh slot (that of the current valve).
struct ValveSelection {
    Text Manufacturer;
    Text Valve;
    double Presetting = 0;
};

// English texts of the states (the lookup keys, translated where shown); other values give the
// empty text.
Text ProjectStateText(int32_t state);
Text BranchStateText(int32_t state);

// The text of a presetting wherever one is shown: empty when not set, "None" (looked up) for a
// valve without presetting, else two decimals with the user's separator.
Text PresettingText(double presetting);
// The caption of a slot's presetting wherever one is shown: "Presetting", or "Kv [m3/h]" when the
// slot's valve is given by its Kv (looked up).
Text PresettingCaption(bool kvInPresetting);

// A fresh branch with the given valve; ValveOk is left as it was.
void InitialiseBranch(TBranch& branch, const ValveSelection& valve);

void MarkModified(TProject& project);

} // namespace tarvio
