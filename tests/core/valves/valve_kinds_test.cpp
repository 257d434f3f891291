/*
 * Checks how a valve's kind, coefficients and presetting become the derived values, without
 * reading a document. PiecewiseValve supplies one set of coefficients whose pieces lie far apart,
 * so a wrong piece or a wrong coefficient shows in the number. UpdateKv is run on it for Kv, for
 * the flow-controlling values and for what it must leave alone. Other tests go through the type
 * numbers 0 to 255, so a new kind has to be entered in their lists as well.
 */
#include "core/valves/valve.h"
#include "expect_reset.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace tarvio {
namespace {

// Pieces split at 3 and 6 that give clearly different Kv:
//   p < 3: 0.5 + 0.1 p;  3 <= p < 6: 10 + p^2;  p >= 6: 100 + 0.01 p^4.
// K16 = 2.5; for kind 8 the cubics are 0.5 + 0.1 p below 3 and 10 p + p^3 from 3 on.
TValve PiecewiseValve(uint8_t type, double presetting) {
    TValve valve;
    // The reset comes first, because it would undo the type, A03 and coefficients set below. It
    // also leaves the unset coefficients at their defaults.
    ResetCharacteristic(valve);
    valve.Type = type;
    // One value gives both splits: the second piece starts at A03 = 3 and the third at 2 * A03 =
    // 6.
    valve.A03 = 3;
    valve.K[0] = 0.5;
    valve.K[1] = 0.1;
    // The quartics take five coefficients each, so K[5] and K[7] are the constant and the square
    // term of the second one, 10 + p^2.
    valve.K[5] = 10;
    valve.K[7] = 1;
    valve.K[10] = 100;
    valve.K[14] = 0.01;
    valve.K[15] = 2.5;
    valve.Presetting = presetting;
    return valve;
}

// kv is the value of the characteristic and flowKv the one the flow is computed from; they differ
// for kinds 4 and 5.
struct KvCase {
    int type;
    double presetting;
    double kv;
    double flowKv;
};

void PrintTo(const KvCase& c, std::ostream* out) {
    *out << "kind " << c.type << " at " << c.presetting;
}

class KvByKind : public testing::TestWithParam<KvCase> {};

TEST_P(KvByKind, FollowsTheCharacteristicAtThePresetting) {
    const KvCase& c = GetParam();
    TValve valve = PiecewiseValve(static_cast<uint8_t>(c.type), c.presetting);
    UpdateKv(valve);
    EXPECT_NEAR(valve.Kv, c.kv, 1e-9);
    EXPECT_NEAR(valve.FlowKv, c.flowKv, 1e-9);
}

// A split belongs to the piece above it: 2.99 gives 0.5 + 0.299 = 0.799, but 3 gives 10 + 9 = 19;
// likewise 5.99 gives 45.8801 and 6 gives 100 + 0.01 * 1296 = 112.96. Kind 1 stays on the first
// line, so 6 gives 1.1. Kind 8 at 3 uses its second cubic, 30 + 27 = 57. Kinds 4 and 5 follow the
// pieces for Kv but take FlowKv from K16.
INSTANTIATE_TEST_SUITE_P(
    Valves, KvByKind,
    testing::Values(KvCase{0, 2.99, 0.799, 0.799}, KvCase{0, 3, 19, 19},
                    KvCase{0, 5.99, 45.8801, 45.8801}, KvCase{0, 6, 112.96, 112.96},
                    KvCase{9, 3, 19, 19}, KvCase{11, 2.99, 0.799, 0.799},
                    KvCase{12, 6, 112.96, 112.96}, KvCase{13, 5.99, 45.8801, 45.8801},
                    KvCase{1, 6, 1.1, 1.1}, KvCase{2, 6, 2.5, 2.5}, KvCase{3, 0, 2.5, 2.5},
                    KvCase{7, 3, 2.5, 2.5}, KvCase{15, 6, 2.5, 2.5}, KvCase{4, 3, 19, 2.5},
                    KvCase{5, 6, 112.96, 2.5}, KvCase{6, 6, 2.5, 2.5},
                    KvCase{8, 2.99, 0.799, 0.799}, KvCase{8, 3, 57, 57}, KvCase{10, 6, 6, 6},
                    KvCase{16, 6, 1, 1}, KvCase{21, 6, 2.5, 2.5}));

struct DerivedCase {
    int type;
    double presetting;
    double controlledFlow;
    double minPressure;
    double maxPressure;
    double flowExponent;
};

void PrintTo(const DerivedCase& c, std::ostream* out) {
    *out << "kind " << c.type << " at " << c.presetting;
}

class DerivedByKind : public testing::TestWithParam<DerivedCase> {};

// A 0 in a case means that the kind does not set the field, which then keeps its initial value.
TEST_P(DerivedByKind, AreSetByTheFlowControllingAndPowerLawKinds) {
    const DerivedCase& c = GetParam();
    TValve valve = PiecewiseValve(static_cast<uint8_t>(c.type), c.presetting);
    UpdateKv(valve);
    EXPECT_NEAR(valve.ControlledFlow, c.controlledFlow, 1e-9);
    EXPECT_NEAR(valve.MinPressure, c.minPressure, 1e-9);
    EXPECT_NEAR(valve.MaxPressure, c.maxPressure, 1e-9);
    EXPECT_NEAR(valve.FlowExponent, c.flowExponent, 1e-9);
}

// Kind 8 at 2.99 gives 100 * 2.99^2 = 894.01, and at 3 it gives 0.01 * 9 + 2.5 * 27 = 67.59. Kind
// 16 takes its lowest pressure from K16 and its highest from K15. Kind 21 at 6 gets 10 + 36 = 46
// kPa, stored as 46000 Pa.
INSTANTIATE_TEST_SUITE_P(
    Valves, DerivedByKind,
    testing::Values(
        // Kind 6: the minimum pressure is the first quartic whatever the piece; the flow is K11.
        DerivedCase{6, 50, 100, 5.5, 0, 0},
        // Kind 8: the exponent cubics K09..K12 below A03 and K13..K16 from it on.
        DerivedCase{8, 2.99, 0, 0, 0, 894.01}, DerivedCase{8, 3, 0, 0, 0, 67.59},
        // Kind 16: the piecewise quartic below 2*A03, then the cubic K11..K14.
        DerivedCase{16, 2.99, 0.799, 2.5, 0.01, 0}, DerivedCase{16, 5.99, 45.8801, 2.5, 0.01, 0},
        DerivedCase{16, 6, 100, 2.5, 0.01, 0},
        // Kind 21: flow from K01..K05, minimum pressure in kPa from K06..K10.
        DerivedCase{21, 6, 1.1, 46000, 0, 0}));

TEST(UpdateKv, KeepsDerivedValuesTheKindDoesNotSet) {
    TValve valve = PiecewiseValve(16, 2);
    UpdateKv(valve);
    // Changing the kind does not clear what kind 16 derived. A later reader has to go by the kind
    // before using the pressures or the controlled flow.
    valve.Type = 0;
    UpdateKv(valve);
    EXPECT_NEAR(valve.Kv, 0.7, 1e-12);
    EXPECT_NEAR(valve.ControlledFlow, 0.7, 1e-12);
    EXPECT_EQ(valve.MinPressure, 2.5);
    EXPECT_EQ(valve.MaxPressure, 0.01);
}

TEST(UpdateKv, OfAKindOutsideTheTableKeepsTheEarlierKv) {
    TValve valve = PiecewiseValve(4, 3);
    UpdateKv(valve);
    for (const int type : {14, 17, 20, 22, 255}) {
        valve.Type = static_cast<uint8_t>(type);
        // Moved from 3 to 5 so that a recomputed Kv would show: the second piece would give 10 +
        // 25 = 35 in place of 19.
        valve.Presetting = 5;
        UpdateKv(valve);
        EXPECT_EQ(valve.Kv, 19) << "kind " << type;
        EXPECT_EQ(valve.FlowKv, 2.5) << "kind " << type;
    }
}

TEST(IsKnownKind, HoldsForExactlyTheKindsThatUpdateKv) {
    const std::vector<int> known = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 21};
    for (int type = 0; type <= 255; ++type) {
        const bool expected = std::find(known.begin(), known.end(), type) != known.end();
        EXPECT_EQ(IsKnownKind(static_cast<uint8_t>(type)), expected) << "kind " << type;
        TValve valve = PiecewiseValve(static_cast<uint8_t>(type), 6);
        // No known kind gives -7 for both fields with these coefficients, so a change in either
        // one shows that UpdateKv has a rule for the kind.
        valve.Kv = valve.FlowKv = -7;
        UpdateKv(valve);
        EXPECT_EQ(valve.Kv != -7 || valve.FlowKv != -7, expected) << "kind " << type;
    }
}

TEST(PresettingForFlow, GivesBackTheFlowForTheKindsWhoseFlowIsALineInThePresetting) {
    for (int type = 0; type <= 255; ++type) {
        TValve valve = PiecewiseValve(static_cast<uint8_t>(type), 0);
        // Asks for flow 250 at 20000 Pa. Kind 1 needs Kv 0.559 and so a presetting of about 0.59;
        // kind 6 has K11 = 100, so its presetting is the flow itself, 250.
        const std::optional<double> presetting = PresettingForFlow(valve, 20000, 250);
        ASSERT_EQ(presetting.has_value(), type == 1 || type == 6) << "kind " << type;
        if (!presetting)
            continue;
        valve.Presetting = *presetting;
        UpdateKv(valve);
        // The way back goes through UpdateKv, since the flow is computed from derived values that
        // still belong to the old presetting.
        EXPECT_NEAR(FlowFromPressure(valve, 20000), 250, 1e-9) << "kind " << type;
    }
    // A valve given by its Kv alone follows no characteristic.
    TValve direct = PiecewiseValve(1, 0);
    direct.IsDirectKv = true;
    direct.DirectKv = 2;
    EXPECT_FALSE(PresettingForFlow(direct, 20000, 250));
}

TEST(UpdateKv, OfADirectKvValveIgnoresTheCharacteristic) {
    // Kind 14 has no rule of its own, yet DirectKv still applies, so the direct case has to be
    // decided before the kind is looked at.
    for (const int type : {0, 6, 8, 10, 16, 21, 14}) {
        TValve valve = PiecewiseValve(static_cast<uint8_t>(type), 6);
        valve.IsDirectKv = true;
        valve.DirectKv = 4.2;
        UpdateKv(valve);
        EXPECT_EQ(valve.Kv, 4.2) << "kind " << type;
        EXPECT_EQ(valve.FlowKv, 4.2) << "kind " << type;
    }
}

TEST(ResetCharacteristic, SetsTheDefaultsAndKeepsTheRest) {
    TValve valve = PiecewiseValve(21, 7);
    // The range and picture are given values unlike the defaults, so that the reset of each can be
    // seen.
    valve.A01 = 2;
    valve.A02 = 9;
    valve.Img = u"picv.png";
    valve.Name = u"PICV";
    valve.Kv = 3;
    valve.IsDirectKv = true;
    valve.DirectKv = 1.5;
    ResetCharacteristic(valve);
    test::ExpectResetCharacteristic(valve);
    EXPECT_EQ(valve.Name, u"PICV");
    EXPECT_EQ(valve.Kv, 3);
    EXPECT_EQ(valve.Presetting, 7);
    EXPECT_TRUE(valve.IsDirectKv);
    EXPECT_EQ(valve.DirectKv, 1.5);
}

struct ClampCase {
    double a01;
    double a02;
    double presetting;
    double clamped;
};

void PrintTo(const ClampCase& c, std::ostream* out) {
    *out << c.presetting << " in [" << c.a01 << ", " << c.a02 << "]";
}

class ClampCases : public testing::TestWithParam<ClampCase> {};

TEST_P(ClampCases, BringsThePresettingIntoTheRange) {
    TValve valve;
    valve.A01 = GetParam().a01;
    valve.A02 = GetParam().a02;
    valve.Presetting = GetParam().presetting;
    ClampPresetting(valve);
    EXPECT_EQ(valve.Presetting, GetParam().clamped);
}

// The upside-down range fixes the order of the two limits: 4 is raised to 5 and then cut to 3.
// With the upper limit applied first, 4 would become 3 and end at 5.
INSTANTIATE_TEST_SUITE_P(Valves, ClampCases,
                         testing::Values(ClampCase{0, 8, 12, 8}, ClampCase{1, 10, 0.5, 1},
                                         ClampCase{1, 10, 5, 5}, ClampCase{1, 10, 10, 10},
                                         // A range upside down ends at its highest presetting.
                                         ClampCase{5, 3, 4, 3}, ClampCase{5, 3, 1, 3}));

TEST(HasPresetting, FollowsTheKindUnlessTheValveIsGivenByItsKv) {
    // Kinds 2, 3, 7, 9 and 10 are known but not listed here. Kind 15 is listed although its Kv is
    // K16 at each presetting, so this list cannot be derived from whether Kv changes.
    const std::vector<int> withPresetting = {0, 1, 4, 5, 6, 8, 11, 12, 13, 15, 16, 21};
    for (int type = 0; type <= 255; ++type) {
        TValve valve;
        valve.Type = static_cast<uint8_t>(type);
        const bool expected =
            std::find(withPresetting.begin(), withPresetting.end(), type) != withPresetting.end();
        EXPECT_EQ(HasPresetting(valve), expected) << "kind " << type;
        valve.IsDirectKv = true;
        EXPECT_FALSE(HasPresetting(valve)) << "kind " << type;
    }
}

} // namespace
} // namespace tarvio
