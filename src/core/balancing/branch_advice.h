#pragma once

#include "core/project/project.h"
#include "core/valves/presetting_advice.h"
#include "core/valves/valve.h"

namespace tarvio {

// Which pressure across the valve an advice is for.
enum class AdviceBasis {
    // The differential pressure measured across the valve, as if it stayed when the valve is
    // turned.
    MeasuredPressure,
    // The pressure the branch's own circuit leaves across the valve at the requested flow.
    Circuit,
};

struct BranchAdvice {
    AdviceBasis basis = AdviceBasis::MeasuredPressure;
    // The differential pressure (Pa) the presetting is advised for; with the circuit it is at or
    // below 0 when the branch cannot reach its requested flow.
    double valvePressure = 0;
    // With the circuit: the disposal pressure is spent in the circuit before the requested flow
    // is reached, so no presetting gives it ("Error input pressure low minimal P").
    bool cannotReach = false;
    PresettingAdvice presetting;
};

// The presetting that gives the branch's requested flow. A branch whose disposal pressure
// (Close_Pressure, across the closed valve) is above the pressure measured across the valve,
// with a flow measured at that pressure, has a circuit of resistance
//     R = (Close_Pressure - Pressure) / q²
// whose drop grows with the flow; at the requested flow q_d it leaves the valve
//     Pv = Close_Pressure - R·q_d²,
// and the advice is the presetting that passes q_d at Pv. Any other branch is advised at its
// measured pressure. `measuredFlow` is the flow measured with the pressure (l/h).
BranchAdvice AdviseBranch(const TBranch& branch, const TValve& valve, double measuredFlow);

} // namespace tarvio
