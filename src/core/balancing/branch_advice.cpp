/*
 * Chooses the pressure across the valve at the requested flow and asks SuggestPresetting for the
 * presetting at it, unless the circuit leaves no pressure to advise for.
 */
#include "core/balancing/branch_advice.h"

namespace tarvio {

namespace {

bool HasCircuit(const TBranch& branch, double measuredFlow) {
    // The flow above 0 also keeps the division by its square valid.
    return branch.Pressure > 0 && branch.Close_Pressure > branch.Pressure && measuredFlow > 0;
}

} // namespace

BranchAdvice AdviseBranch(const TBranch& branch, const TValve& valve, double measuredFlow) {
    BranchAdvice advice;
    if (!HasCircuit(branch, measuredFlow)) {
        advice.valvePressure = branch.Pressure;
        advice.presetting = SuggestPresetting(valve, branch.Pressure, branch.Request_Flow);
        return advice;
    }
    advice.basis = AdviceBasis::Circuit;
    const double resistance =
        (branch.Close_Pressure - branch.Pressure) / (measuredFlow * measuredFlow);
    const double requested = branch.Request_Flow;
    // With 10000 Pa closed, 6000 Pa measured at 200 l/h, the resistance is 0.1: 300 l/h leaves
    // 1000 Pa, while 320 l/h gives -240 Pa and cannot be reached.
    advice.valvePressure = branch.Close_Pressure - resistance * requested * requested;
    if (requested > 0 && !(advice.valvePressure > 0)) {
        advice.cannotReach = true;
        return advice;
    }
    advice.presetting = SuggestPresetting(valve, advice.valvePressure, requested);
    return advice;
}

} // namespace tarvio
