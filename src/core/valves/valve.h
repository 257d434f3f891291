#pragma once

#include "core/common/text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tarvio {

// The kind of a valve given by its Kv alone: the presetting field holds the Kv.
inline constexpr uint8_t kDirectKvKind = 10;

// One balancing valve: maker and type, its characteristic as read from its valve document,
// the current presetting and the values derived from them. Kv in m3/h, differential pressures
// in Pa, flows in l/h, presettings in the valve's own scale.
struct TValve {
    bool IsDirectKv = false;
    double DirectKv = 0;
    uint8_t Type = 0;
    Text Name;
    Text Valve;
    Text Manufacturer;
    Text Desc;
    Text Img;
    double Kv = 0;
    double FlowKv = 0;
    double Presetting = 0;
    double A01 = 0;
    double A02 = 0;
    double A03 = 0;
    // K[0] is K01, K[15] is K16.
    std::array<double, 16> K{};
    double ControlledFlow = 0;
    double MinPressure = 0;
    double MaxPressure = 0;
    double FlowExponent = 0;
};

// The characteristic of a document that gives nothing: kind 0, presettings 0 to 1000, no
// piece boundary within that range, all coefficients 0, no picture.
void ResetCharacteristic(TValve& valve);
// Presetting brought into [A01, A02]; A02 wins when A01 > A02.
void ClampPresetting(TValve& valve);
// Kv, FlowKv and the derived values of the kind at the presetting. A kind the catalogue does
// not know leaves them as they were.
void UpdateKv(TValve& valve);
// The flow (l/h) at a differential pressure (Pa); -1000 when it cannot be computed.
double FlowFromPressure(const TValve& valve, double pressure);
bool HasPresetting(const TValve& valve);
// The presetting at which the valve gives the flow (l/h) at the differential pressure (Pa),
// worked out directly for the kinds whose flow is a line in the presetting; none for the other
// kinds and for a valve given by its Kv alone. Not clamped to the presetting range.
std::optional<double> PresettingForFlow(const TValve& valve, double pressure, double flow);
// A valve of the kind given by its Kv, whose presetting field holds that Kv; a valve given by a
// direct Kv of its own holds it elsewhere.
bool PresettingHoldsKv(const TValve& valve);
// True for the kinds of characteristic the catalogue knows.
bool IsKnownKind(uint8_t type);
// The name a loaded valve shows, made from its file name.
Text DisplayName(const TValve& valve);

} // namespace tarvio
