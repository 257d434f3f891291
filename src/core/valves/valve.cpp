#include "valves/valve.h"

#include "valves/valve_names.h"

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
    const double p = valve.Presetting;
    const double k16 = valve.K[15];
    switch (valve.Type) {
    case 0:
    case 9:
    case 11:
    case 12:
    case 13: {
        const double kv = PiecewiseQuartic(valve, p);
        SetKv(valve, kv, kv);
        break;
    }
    case 1: {
        const double kv = valve.K[0] + valve.K[1] * p;
        SetKv(valve, kv, kv);
        break;
    }
    case 2:
    case 3:
    case 7:
    case 15:
        SetKv(valve, k16, k16);
        break;
    case 4:
    case 5:
        SetKv(valve, PiecewiseQuartic(valve, p), k16);
        break;
    case 6:
        SetKv(valve, k16, k16);
        valve.MinPressure = Polynomial(Coefficients(valve, 0, 5), p);
        valve.ControlledFlow = valve.K[10];
        break;
    case 8: {
        const double kv = PiecewiseCubic(valve, 0, p);
        SetKv(valve, kv, kv);
        valve.FlowExponent = PiecewiseCubic(valve, 8, p);
        break;
    }
    case 10:
        SetKv(valve, p, p);
        break;
    case 16:
        SetKv(valve, 1, 1);
        valve.MinPressure = k16;
        valve.MaxPressure = valve.K[14];
        valve.ControlledFlow = p < 2 * valve.A03 ? PiecewiseQuartic(valve, p)
                                                 : Polynomial(Coefficients(valve, 10, 4), p);
        break;
    case 21:
        SetKv(valve, k16, k16);
        valve.ControlledFlow = Polynomial(Coefficients(valve, 0, 5), p);
        valve.MinPressure = 1000 * Polynomial(Coefficients(valve, 5, 5), p);
        break;
    default:
        break;
    }
}

double FlowFromPressure(const TValve& valve, double pressure) {
    if (pressure < 0)
        return kNotComputable;
    if (pressure == 0)
        return 0;
    // A valve given by its Kv alone follows no characteristic.
    if (valve.IsDirectKv)
        return FlowThroughKv(valve.DirectKv, pressure);
    switch (valve.Type) {
    case 6:
        return pressure > valve.MinPressure ? valve.Presetting * 0.01 * valve.ControlledFlow
                                            : kNotComputable;
    case 16:
        return valve.MinPressure < pressure && pressure < valve.MaxPressure ? valve.ControlledFlow
                                                                            : kNotComputable;
    case 8:
        return 1000 * valve.FlowKv * std::exp(valve.FlowExponent * std::log(pressure * 0.00001));
    case 21:
        return pressure > valve.MinPressure ? valve.ControlledFlow : kNotComputable;
    default:
        // FlowKv of a kind the catalogue does not know was derived for another valve.
        return IsKnownKind(valve.Type) ? FlowThroughKv(valve.FlowKv, pressure) : kNotComputable;
    }
}

bool HasPresetting(const TValve& valve) {
    if (valve.IsDirectKv)
        return false;
    switch (valve.Type) {
    case 0:
    case 1:
    case 4:
    case 5:
    case 6:
    case 8:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 21:
        return true;
    default:
        return false;
    }
}

bool IsKnownKind(uint8_t type) {
    return (type <= 16 && type != 14) || type == 21;
}

Text DisplayName(const TValve& valve) {
    return DisplayName(valve.Valve);
}

} // namespace tarvio
