/*
 * Checks the flow that FlowFromPressure gives for a valve and a pressure in Pa. The helpers set
 * the derived fields by hand in place of UpdateKv, so an error in the characteristic cannot hide
 * one in the flow formula. Each FlowCase pairs such a valve with a pressure and the expected flow,
 * and one parameterised test runs them all.
 */
#include "core/valves/valve.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

// A marker and not a flow: it has to be told apart from 0, which is the proper answer at no
// pressure.
constexpr double kNotComputable = -1000;

// Valves as UpdateKv leaves them, with the derived values given directly.
TValve KvValve(int type, double flowKv) {
    TValve valve;
    valve.Type = static_cast<uint8_t>(type);
    valve.Kv = valve.FlowKv = flowKv;
    return valve;
}

TValve DirectKvValve(int type, double kv) {
    // Left with the values derived for the valve loaded before: a flow controller that would
    // refuse every pressure.
    TValve valve = KvValve(type, 9);
    // If the old FlowKv of 9 were used instead of DirectKv 2.5, the flow at 10000 Pa would be
    // about 2846 and not 790.57.
    valve.IsDirectKv = true;
    valve.DirectKv = kv;
    valve.MinPressure = 1e9;
    valve.MaxPressure = 0;
    valve.ControlledFlow = 55;
    valve.FlowExponent = 3;
    return valve;
}

// The presetting is a percentage of the controlled flow: 50 of 400 gives 200.
TValve Limiter(double presetting, double controlledFlow, double minPressure) {
    TValve valve = KvValve(6, 1.6);
    valve.Presetting = presetting;
    valve.ControlledFlow = controlledFlow;
    valve.MinPressure = minPressure;
    return valve;
}

// The highest pressure limits kind 16 only. Kind 21 is given 0 for it and still delivers its flow
// at 20001 Pa.
TValve Controller(int type, double controlledFlow, double minPressure, double maxPressure) {
    TValve valve = KvValve(type, 1);
    valve.ControlledFlow = controlledFlow;
    valve.MinPressure = minPressure;
    valve.MaxPressure = maxPressure;
    return valve;
}

// The flow is 1000 * FlowKv * (pressure / 100000) ^ exponent: with 2 and 0.5, 25000 Pa gives 1000
// * 2 * 0.5 = 1000.
TValve PowerLaw(double flowKv, double exponent) {
    TValve valve = KvValve(8, flowKv);
    valve.FlowExponent = exponent;
    return valve;
}

struct FlowCase {
    const char* what;
    TValve valve;
    double pressure;
    double flow;
};

void PrintTo(const FlowCase& c, std::ostream* out) {
    *out << c.what << " at " << c.pressure << " Pa";
}

class FlowCases : public testing::TestWithParam<FlowCase> {};

TEST_P(FlowCases, GiveTheFlowOrNotComputable) {
    // The expected flows are rounded to two decimals, hence the tolerance of half a hundredth.
    EXPECT_NEAR(FlowFromPressure(GetParam().valve, GetParam().pressure), GetParam().flow, 0.005);
}

// By Kv the flow is 1000 * Kv * sqrt(pressure / 100000), so Kv 2 at 40000 Pa gives 1264.91.
// Pressure 0 gives flow 0 even below a limiter's minimum and for an unknown kind, while a negative
// pressure is not computable. The pressure limits themselves are outside the working range: kind
// 16 refuses 10000 and 60000 but delivers 150 at 10001 and 59999.
INSTANTIATE_TEST_SUITE_P(
    Valves, FlowCases,
    testing::Values(FlowCase{"Kv 1", KvValve(0, 1), 10000, 316.23},
                    FlowCase{"Kv 1", KvValve(0, 1), 0, 0},
                    FlowCase{"Kv 1", KvValve(0, 1), -1, kNotComputable},
                    FlowCase{"kind 4 by FlowKv", KvValve(4, 2), 40000, 1264.91},
                    FlowCase{"kind 10", KvValve(10, 2.5), 10000, 790.57},
                    FlowCase{"kind 15 by FlowKv", KvValve(15, 2.5), 10000, 790.57},
                    FlowCase{"direct Kv", DirectKvValve(0, 2.5), 10000, 790.57},
                    FlowCase{"direct Kv of kind 6", DirectKvValve(6, 2.5), 10000, 790.57},
                    FlowCase{"direct Kv of kind 8", DirectKvValve(8, 2.5), 10000, 790.57},
                    FlowCase{"direct Kv of kind 16", DirectKvValve(16, 2.5), 10000, 790.57},
                    FlowCase{"direct Kv of kind 21", DirectKvValve(21, 2.5), 10000, 790.57},
                    FlowCase{"direct Kv of kind 14", DirectKvValve(14, 2.5), 10000, 790.57},
                    FlowCase{"direct Kv", DirectKvValve(6, 2.5), 0, 0},
                    FlowCase{"direct Kv", DirectKvValve(6, 2.5), -1, kNotComputable},
                    FlowCase{"power law", PowerLaw(2, 0.5), 100000, 2000},
                    FlowCase{"power law", PowerLaw(2, 0.5), 25000, 1000},
                    FlowCase{"power law", PowerLaw(2, 0.5), 0, 0},
                    FlowCase{"power law", PowerLaw(2, 0.5), -1, kNotComputable},
                    FlowCase{"limiter", Limiter(50, 400, 10000), 10001, 200},
                    FlowCase{"limiter", Limiter(50, 400, 10000), 10000, kNotComputable},
                    FlowCase{"limiter", Limiter(50, 400, 10000), 9999, kNotComputable},
                    FlowCase{"limiter", Limiter(50, 400, 10000), 0, 0},
                    FlowCase{"kind 16", Controller(16, 150, 10000, 60000), 10000, kNotComputable},
                    FlowCase{"kind 16", Controller(16, 150, 10000, 60000), 10001, 150},
                    FlowCase{"kind 16", Controller(16, 150, 10000, 60000), 59999, 150},
                    FlowCase{"kind 16", Controller(16, 150, 10000, 60000), 60000, kNotComputable},
                    FlowCase{"kind 21", Controller(21, 300, 20000, 0), 20000, kNotComputable},
                    FlowCase{"kind 21", Controller(21, 300, 20000, 0), 20001, 300},
                    FlowCase{"kind 21", Controller(21, 300, 20000, 0), 0, 0},
                    // A kind outside the table holds a Kv derived for another valve.
                    FlowCase{"kind 14", KvValve(14, 1), 10000, kNotComputable},
                    FlowCase{"kind 14", KvValve(14, 1), 0, 0},
                    FlowCase{"kind 14", KvValve(14, 1), -1, kNotComputable},
                    FlowCase{"kind 17", KvValve(17, 1), 10000, kNotComputable},
                    FlowCase{"kind 20", KvValve(20, 1), 10000, kNotComputable},
                    FlowCase{"kind 200", KvValve(200, 1), 10000, kNotComputable}));

} // namespace
} // namespace tarvio
