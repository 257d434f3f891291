#include "core/valves/valve.h"

#include "core/valves/valve_names.h"

#include <cmath>
#include <span>

namespace tarvio {

namespace {

constexpr double kNotComputable = -1000;

// c0 + c1*p + c2*p^2 + ... by Horner's rule, c0 first.
double Polynomial(std::span<const double> coefficients, double p) {
    double result = 0;
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c)
        result = result * p + *c;
    return result;
}

// The coefficients K[first] onwards (K[0] is K01).
std::span<const double> Coefficients(const TValve& valve, size_t first, size_t count) {
    return std::span<const double>(valve.K).subspan(first, count);
}

// Three quartics: below A03, from A03 below 2*A03, from 2*A03 on.
double PiecewiseQuartic(const TValve& valve, double p) {
    const size_t piece = p < valve.A03 ? 0 : p < 2 * valve.A03 ? 5 : 10;
    return Polynomial(Coefficients(valve, piece, 5), p);
}

// Two cubics starting at K[first] and K[first + 4], split at A03.
double PiecewiseCubic(const TValve& valve, size_t first, double p) {
    return Polynomial(Coefficients(valve, p < valve.A03 ? first : first + 4, 4), p);
}

void SetKv(TValve& valve, double kv, double flowKv) {
    valve.Kv = kv;
    valve.FlowKv = flowKv;
}

double FlowThroughKv(double flowKv, double pressure) {
    return flowKv * std::sqrt(10 * pressure);
}

// Kv rules: Kv, FlowKv and the derived values of a kind at the presetting p.

void KvOfQuartics(TValve& valve, double p) {
    const double kv = PiecewiseQuartic(valve, p);
    SetKv(valve, kv, kv);
}

void KvOfLine(TValve& valve, double p) {
    const double kv = valve.K[0] + valve.K[1] * p;
    SetKv(valve, kv, kv);
}

void KvOfK16(TValve& valve, double) {
    SetKv(valve, valve.K[15], valve.K[15]);
}

// The shown Kv follows the presetting; the flow goes through K16.
void KvOfQuarticsFlowByK16(TValve& valve, double p) {
    SetKv(valve, PiecewiseQuartic(valve, p), valve.K[15]);
}

// The presetting is the percentage of the flow K11, held above the first quartic's pressure.
void KvOfLimiter(TValve& valve, double p) {
    KvOfK16(valve, p);
    valve.MinPressure = Polynomial(Coefficients(valve, 0, 5), p);
    valve.ControlledFlow = valve.K[10];
}

void KvOfPowerLaw(TValve& valve, double p) {
    const double kv = PiecewiseCubic(valve, 0, p);
    SetKv(valve, kv, kv);
    valve.FlowExponent = PiecewiseCubic(valve, 8, p);
}

// The presetting field holds the Kv itself.
void KvOfPresetting(TValve& valve, double p) {
    SetKv(valve, p, p);
}

// A flow held between the pressures K16 and K15.
void KvOfPressureWindow(TValve& valve, double p) {
    SetKv(valve, 1, 1);
    valve.MinPressure = valve.K[15];
    valve.MaxPressure = valve.K[14];
    valve.ControlledFlow =
        p < 2 * valve.A03 ? PiecewiseQuartic(valve, p) : Polynomial(Coefficients(valve, 10, 4), p);
}

// A flow held above a minimum pressure given in kPa.
void KvOfController(TValve& valve, double p) {
    KvOfK16(valve, p);
    valve.ControlledFlow = Polynomial(Coefficients(valve, 0, 5), p);
    valve.MinPressure = 1000 * Polynomial(Coefficients(valve, 5, 5), p);
}

// Flow rules: the flow (l/h) at a differential pressure above 0 Pa.

double FlowOfKv(const TValve& valve, double pressure) {
    return FlowThroughKv(valve.FlowKv, pressure);
}

double FlowOfLimiter(const TValve& valve, double pressure) {
    return pressure > valve.MinPressure ? valve.Presetting * 0.01 * valve.ControlledFlow
                                        : kNotComputable;
}

double FlowOfPowerLaw(const TValve& valve, double pressure) {
    // The pressure in bar raised to the exponent.
    return 1000 * valve.FlowKv * std::exp(valve.FlowExponent * std::log(pressure * 0.00001));
}

double FlowOfPressureWindow(const TValve& valve, double pressure) {
    return valve.MinPressure < pressure && pressure < valve.MaxPressure ? valve.ControlledFlow
                                                                        : kNotComputable;
}

double FlowOfController(const TValve& valve, double pressure) {
    return pressure > valve.MinPressure ? valve.ControlledFlow : kNotComputable;
}

// Presetting rules: the presetting at which the flow at a differential pressure is the one
// given, for the kinds whose flow is a line in the presetting.

// Kv = K01 + K02*p, the flow through it.
double PresettingOfLine(const TValve& valve, double pressure, double flow) {
    return (flow / std::sqrt(10 * pressure) - valve.K[0]) / valve.K[1];
}

// The presetting is the percentage of the flow K11.
double PresettingOfLimiter(const TValve& valve, double, double flow) {
    return 100 * flow / valve.K[10];
}

// A kind of characteristic the catalogue knows.
struct ValveKind {
    uint8_t type;
    bool hasPresetting;
    void (*kv)(TValve& valve, double presetting);
    double (*flow)(const TValve& valve, double pressure);
    // Null for a kind whose flow is no line in the presetting.
    double (*presetting)(const TValve& valve, double pressure, double flow);
};

constexpr ValveKind kValveKinds[] = {
    {0, true, KvOfQuartics, FlowOfKv, nullptr},
    {1, true, KvOfLine, FlowOfKv, PresettingOfLine},
    {2, false, KvOfK16, FlowOfKv, nullptr},
    {3, false, KvOfK16, FlowOfKv, nullptr},
    {4, true, KvOfQuarticsFlowByK16, FlowOfKv, nullptr},
    {5, true, KvOfQuarticsFlowByK16, FlowOfKv, nullptr},
    {6, true, KvOfLimiter, FlowOfLimiter, PresettingOfLimiter},
    {7, false, KvOfK16, FlowOfKv, nullptr},
    {8, true, KvOfPowerLaw, FlowOfPowerLaw, nullptr},
    {9, false, KvOfQuartics, FlowOfKv, nullptr},
    {kDirectKvKind, false, KvOfPresetting, FlowOfKv, nullptr},
    {11, true, KvOfQuartics, FlowOfKv, nullptr},
    {12, true, KvOfQuartics, FlowOfKv, nullptr},
    {13, true, KvOfQuartics, FlowOfKv, nullptr},
    {15, true, KvOfK16, FlowOfKv, nullptr},
    {16, true, KvOfPressureWindow, FlowOfPressureWindow, nullptr},
    {21, true, KvOfController, FlowOfController, nullptr},
};

// The row of a kind; null for a kind the catalogue does not know.
const ValveKind* KindOf(uint8_t type) {
    for (const ValveKind& kind : kValveKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

} // namespace

void ResetCharacteristic(TValve& valve) {
    valve.Type = 0;
    valve.A01 = 0;
    valve.A02 = 1000;
    valve.A03 = 1000;
    valve.K.fill(0);
    valve.Img.clear();
}

void ClampPresetting(TValve& valve) {
    if (valve.Presetting < valve.A01)
        valve.Presetting = valve.A01;
    if (valve.Presetting > valve.A02)
        valve.Presetting = valve.A02;
}

void UpdateKv(TValve& valve) {
    if (valve.IsDirectKv) {
        SetKv(valve, valve.DirectKv, valve.DirectKv);
        return;
    }
    if (const ValveKind* kind = KindOf(valve.Type))
        kind->kv(valve, valve.Presetting);
}

double FlowFromPressure(const TValve& valve, double pressure) {
    if (pressure < 0)
        return kNotComputable;
    if (pressure == 0)
        return 0;
    // A valve given by its Kv alone follows no characteristic.
    if (valve.IsDirectKv)
        return FlowThroughKv(valve.DirectKv, pressure);
    // FlowKv of a kind the catalogue does not know was derived for another valve.
    const ValveKind* kind = KindOf(valve.Type);
    if (!kind)
        return kNotComputable;
    // A characteristic whose coefficients overflow (a power law's exponent, say) gives no flow.
    const double flow = kind->flow(valve, pressure);
    return std::isfinite(flow) ? flow : kNotComputable;
}

bool HasPresetting(const TValve& valve) {
    const ValveKind* kind = KindOf(valve.Type);
    return !valve.IsDirectKv && kind && kind->hasPresetting;
}

bool PresettingHoldsKv(const TValve& valve) {
    return !valve.IsDirectKv && valve.Type == kDirectKvKind;
}

std::optional<double> PresettingForFlow(const TValve& valve, double pressure, double flow) {
    // A valve given by its Kv alone follows no characteristic.
    const ValveKind* kind = valve.IsDirectKv ? nullptr : KindOf(valve.Type);
    if (!kind || !kind->presetting)
        return std::nullopt;
    return kind->presetting(valve, pressure, flow);
}

bool IsKnownKind(uint8_t type) {
    return KindOf(type) != nullptr;
}

Text DisplayName(const TValve& valve) {
    return DisplayName(valve.Valve);
}

} // namespace tarvio
