/*
 * Checks SuggestPresetting, which looks for the one presetting that gives a requested flow at a
 * given pressure, and the text that explains a refusal. Flows are computed forwards with UpdateKv
 * and FlowFromPressure, then handed back to see whether the same presetting returns. Shipped
 * valves cover the real kinds, made-up ones cover curves that turn, break off or hold garbled
 * numbers. The shipped ones are found through the current program folder, which the fixture sets
 * for the length of each test.
 */
#include "core/valves/presetting_advice.h"
#include "core/valves/valve_document.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace tarvio {
namespace {

// Stands in place of a flow that cannot be computed. Being negative, it fails the flow > 0 checks
// below, and it is shown as dashes.
constexpr double kNotComputable = -1000;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The shipped valves, read from the built program folder.
class ShippedValveAdvice : public testing::Test {
protected:
    static TValve Shipped(const char* maker, const char* file) {
        TValve valve;
        valve.Manufacturer = FromUtf8(maker);
        valve.Valve = FromUtf8(file);
        // An EXPECT does not stop the test, so the valve is returned even when loading failed,
        // with maker and file in the message.
        EXPECT_TRUE(LoadCharacteristic(valve)) << maker << " / " << file;
        return valve;
    }

private:
    test::ScopedProgramFolder folder_{test::BuiltProgramFolder() / ""};
};

// The flow of the valve at a presetting, on a copy.
double FlowAt(TValve valve, double presetting, double dp) {
    // UpdateKv has to follow the new presetting and precede the flow, because the flow is computed
    // from what it derives.
    valve.Presetting = presetting;
    UpdateKv(valve);
    return FlowFromPressure(valve, dp);
}

struct RoundTrip {
    const char* maker;
    const char* file;
    // The kind the file is expected to have. A shipped file that changed kind would otherwise
    // leave this kind untested unnoticed.
    int kind;
    double dp;
    // Of the range; the kinds whose flow is a line in the presetting give it back exactly.
    double tolerance = 1e-4;
};

// GoogleTest finds this by argument lookup and prints the names in place of the raw bytes of the
// struct.
void PrintTo(const RoundTrip& c, std::ostream* out) {
    *out << c.maker << " / " << c.file;
}

// Takes WithParamInterface and not TestWithParam, which would bring in a second testing::Test base
// beside the one of the fixture.
class PresettingRoundTrip : public ShippedValveAdvice,
                            public testing::WithParamInterface<RoundTrip> {};

// Presettings across the range, its ends and the middle (a piece boundary of BV-S DN25).
TEST_P(PresettingRoundTrip, GivesBackThePresettingOfTheFlowItGives) {
    const RoundTrip& c = GetParam();
    TValve valve = Shipped(c.maker, c.file);
    ASSERT_EQ(valve.Type, c.kind);
    ASSERT_TRUE(HasPresetting(valve));
    // Puts the valve in a known state before the copy is taken, so that the comparison at the end
    // covers derived fields that match the presetting.
    valve.Presetting = valve.A01;
    UpdateKv(valve);
    const TValve before = valve;
    const double range = valve.A02 - valve.A01;
    for (const double share : {0.0, 0.013, 0.25, 0.37, 0.5, 0.61, 0.83, 0.999, 1.0}) {
        const double p0 = valve.A01 + share * range;
        const double flow = FlowAt(valve, p0, c.dp);
        // Also rules out kNotComputable, which would make the round trip meaningless.
        ASSERT_GT(flow, 0) << "at " << p0;
        const PresettingAdvice advice = SuggestPresetting(valve, c.dp, flow);
        ASSERT_EQ(advice.outcome, AdviceOutcome::Suggested) << "at " << p0;
        // The tolerance scales with the range: 1e-4 over a range of 8 allows 0.0008.
        EXPECT_NEAR(advice.presetting, p0, c.tolerance * range) << "at " << p0;
        EXPECT_GE(advice.presetting, valve.A01);
        EXPECT_LE(advice.presetting, valve.A02);
    }
    // Asking for advice must not move the valve: presetting and derived fields stay as they were
    // at A01, though other presettings were tried on the way.
    EXPECT_EQ(valve.Presetting, before.Presetting);
    EXPECT_EQ(valve.Kv, before.Kv);
    EXPECT_EQ(valve.FlowKv, before.FlowKv);
    EXPECT_EQ(valve.ControlledFlow, before.ControlledFlow);
    EXPECT_EQ(valve.MinPressure, before.MinPressure);
    EXPECT_EQ(valve.MaxPressure, before.MaxPressure);
    EXPECT_EQ(valve.FlowExponent, before.FlowExponent);
}

// Pressures within the windows of the flow-holding kinds.
INSTANTIATE_TEST_SUITE_P(OneValveOfEachKind, PresettingRoundTrip,
                         testing::Values(RoundTrip{"Brennvik", "BV-S DN25.xml", 0, 10000},
                                         RoundTrip{"Brennvik", "BV-L 1_2#.xml", 1, 10000, 1e-12},
                                         RoundTrip{"Hydrosen", "FlowLim DN15.xml", 6, 20000, 1e-12},
                                         RoundTrip{"Velmora", "Regulo DN25.xml", 8, 10000},
                                         RoundTrip{"Brennvik", "BV-M DN10_15.xml", 11, 25000},
                                         RoundTrip{"Calidor", "CRV 1#.xml", 12, 5000},
                                         RoundTrip{"Velmora", "Stroke DN20_25.xml", 13, 10000},
                                         RoundTrip{"Hydrosen", "PICV-A DN15.xml", 16, 30000},
                                         RoundTrip{"Hydrosen", "PICV-B DN25.xml", 21, 30000}));

// Kinds 4, 5 and 15 have a presetting, but their flow goes through K16 whatever it is.
TEST_F(ShippedValveAdvice, OfAFlowThatThePresettingDoesNotChangeIsNeverSuggested) {
    for (const auto& [maker, file] : {std::pair{"Calidor", "CMV DN15.xml"},
                                      {"Calidor", "CMV DN25.xml"},
                                      {"Hydrosen", "DPC DN40.xml"}}) {
        const TValve valve = Shipped(maker, file);
        // Any presetting would do, so the flow at A01 stands for the whole range. Asking for
        // exactly that flow is met everywhere and so is not unique; 1.1 times it is met nowhere,
        // and both ends report the same flow.
        const double flow = FlowAt(valve, valve.A01, 10000);
        EXPECT_EQ(SuggestPresetting(valve, 10000, flow).outcome, AdviceOutcome::NotUnique) << file;
        const PresettingAdvice advice = SuggestPresetting(valve, 10000, 1.1 * flow);
        EXPECT_EQ(advice.outcome, AdviceOutcome::NotReachable) << file;
        EXPECT_EQ(advice.flowAtA01, flow) << file;
        EXPECT_EQ(advice.flowAtA02, flow) << file;
    }
}

TEST_F(ShippedValveAdvice, AtTheEndsOfTheRangeSuggestsThemAndBeyondGivesTheirFlows) {
    const TValve valve = Shipped("Brennvik", "BV-S DN25.xml");
    const double atA01 = FlowAt(valve, valve.A01, 10000);
    const double atA02 = FlowAt(valve, valve.A02, 10000);
    // The end flows themselves are accepted, but a billionth beyond either end is already refused,
    // so the ends are not widened by any noticeable tolerance.
    const struct {
        double flow;
        AdviceOutcome outcome;
        double presetting;
    } cases[] = {
        {atA01, AdviceOutcome::Suggested, valve.A01},
        {atA02, AdviceOutcome::Suggested, valve.A02},
        {atA01 * (1 - 1e-9), AdviceOutcome::NotReachable, 0},
        {atA02 * (1 + 1e-9), AdviceOutcome::NotReachable, 0},
        {1, AdviceOutcome::NotReachable, 0},
        {9999999, AdviceOutcome::NotReachable, 0},
    };
    for (const auto& c : cases) {
        const PresettingAdvice advice = SuggestPresetting(valve, 10000, c.flow);
        EXPECT_EQ(advice.outcome, c.outcome) << c.flow;
        if (c.outcome == AdviceOutcome::Suggested) {
            EXPECT_NEAR(advice.presetting, c.presetting, 1e-6 * (valve.A02 - valve.A01));
        } else {
            // Exact equality: the advice must compute the end flows just as FlowAt does, since
            // they are what the user is shown.
            EXPECT_EQ(advice.flowAtA01, atA01);
            EXPECT_EQ(advice.flowAtA02, atA02);
        }
    }
}

// Kinds 6, 16 and 21 hold a flow only within a pressure window.
TEST_F(ShippedValveAdvice, OutsideThePressureWindowAtEitherEndTheFlowIsNotReachable) {
    // One end without a flow is enough to refuse. In the rows that are computable at A01 the
    // requested flow is the very flow at A01, and the answer is still NotReachable because A02 has
    // none.
    const struct {
        const char* file;
        double dp;
        bool computableAtA01;
    } cases[] = {
        {"FlowLim DN15.xml", 10000, true}, // the window closes as the presetting opens
        {"FlowLim DN15.xml", 9000, false},
        {"PICV-A DN15.xml", 18000, false}, // the lower bound is not inside
        {"PICV-A DN15.xml", 400000, false},
        {"PICV-B DN25.xml", 20000, true},
        {"PICV-B DN25.xml", 18000, false},
    };
    for (const auto& c : cases) {
        const TValve valve = Shipped("Hydrosen", c.file);
        const double atA01 = FlowAt(valve, valve.A01, c.dp);
        ASSERT_EQ(atA01 > 0, c.computableAtA01) << c.file << " at " << c.dp;
        // Where A01 gives no flow there is nothing to ask back, so 100 serves as an ordinary
        // positive request.
        const PresettingAdvice advice =
            SuggestPresetting(valve, c.dp, c.computableAtA01 ? atA01 : 100);
        EXPECT_EQ(advice.outcome, AdviceOutcome::NotReachable) << c.file << " at " << c.dp;
        EXPECT_EQ(advice.flowAtA01, atA01) << c.file << " at " << c.dp;
        EXPECT_EQ(advice.flowAtA02, kNotComputable) << c.file << " at " << c.dp;
    }
}

TEST_F(ShippedValveAdvice, OfAValveWithoutPresettingIsThatReasonWhateverTheValues) {
    // An ordinary valve with a presetting, turned into one without by the direct Kv flag alone;
    // the next one by its kind alone.
    TValve directKv = Shipped("Brennvik", "BV-S DN25.xml");
    directKv.IsDirectKv = true;
    directKv.DirectKv = 2;
    TValve unknownKind = Shipped("Brennvik", "BV-S DN25.xml");
    unknownKind.Type = 14;
    for (const TValve& valve :
         {Shipped("Calidor", "Orifice DN40.xml"), Shipped("Calidor", "Orifice DN50.xml"),
          Shipped("Brennvik", "Strainer DN20.xml"), Shipped("Brennvik", "RTV fixed DN15.xml"),
          Shipped("Velmora", "Kv direct.xml"), directKv, unknownKind}) {
        EXPECT_EQ(SuggestPresetting(valve, 10000, 300).outcome, AdviceOutcome::NoPresetting)
            << valve.Type;
        // Both values are unusable here and would give MissingValues on a valve with a presetting,
        // so the presetting has to be checked first.
        EXPECT_EQ(SuggestPresetting(valve, kNaN, -1000).outcome, AdviceOutcome::NoPresetting)
            << valve.Type;
    }
}

// A made-up valve: Kv = 0.5 + 6p - 4.5p² + p³ over 0..3 rises to 3 at p = 1, falls to 2.5 at
// p = 2 and rises to 5 at p = 3.
TValve RisingFallingRising() {
    TValve valve;
    valve.Type = 0;
    valve.A01 = 0;
    valve.A02 = 3;
    // A03 lies far above the range, so the first piece, K[0] to K[3], holds over all of 0..3.
    valve.A03 = 1000;
    valve.K[0] = 0.5;
    valve.K[1] = 6;
    valve.K[2] = -4.5;
    valve.K[3] = 1;
    return valve;
}

TEST(PresettingAdviceOfAMadeUpValve, IsSuggestedOnlyWhereTheFlowMeetsTheRequestedFlowOnce) {
    const TValve valve = RisingFallingRising();
    // The flow in l/h through a Kv of 1 at 10000 Pa, about 316.2. Flow is proportional to Kv, so a
    // Kv of 2.75 asks for about 869.6 l/h.
    const double throughKv1 = std::sqrt(10 * 10000.0);
    // Between the dip at 2.5 and the peak at 3 the curve meets a Kv three times, hence NotUnique
    // for 2.75 and 2.9. The end values 0.5 and 5 are each met once, at the ends of the range.
    const struct {
        double kv;
        AdviceOutcome outcome;
        double presetting;
    } cases[] = {
        {2.75, AdviceOutcome::NotUnique, 0}, // met three times
        {2.9, AdviceOutcome::NotUnique, 0},
        {0.5, AdviceOutcome::Suggested, 0},
        {1.5, AdviceOutcome::Suggested, 0.19355606764122762}, // below the dip: once
        {4, AdviceOutcome::Suggested, 2.806443932358772},     // above the peak: once
        {5, AdviceOutcome::Suggested, 3},
    };
    for (const auto& c : cases) {
        const PresettingAdvice advice = SuggestPresetting(valve, 10000, c.kv * throughKv1);
        EXPECT_EQ(advice.outcome, c.outcome) << c.kv;
        if (c.outcome == AdviceOutcome::Suggested) {
            EXPECT_NEAR(advice.presetting, c.presetting, 1e-6 * 3) << c.kv;
        }
    }
}

// A limiter whose window closes in the middle of the range only: MinPressure = 10000 at both
// ends and 11250 at 50 (10000 + 0.5·p·(100 - p) Pa).
TEST(PresettingAdviceOfAMadeUpValve, WithAGapInTheFlowInsideTheRangeIsNotUnique) {
    TValve valve;
    valve.Type = 6;
    valve.A01 = 0;
    valve.A02 = 100;
    valve.K[0] = 10000;
    valve.K[1] = 50;
    valve.K[2] = -0.5;
    // The flow at presetting 100; it grows in a line from 0, so 300 l/h belongs to presetting 75.
    valve.K[10] = 400;
    // At 11000 Pa the window is shut between about 27.6 and 72.4. Presetting 75 lies outside that
    // gap and would give 300, but a gap anywhere between the ends is enough to withhold a
    // suggestion. At 12000 Pa, above the highest MinPressure of 11250, the gap is gone.
    EXPECT_EQ(SuggestPresetting(valve, 11000, 300).outcome, AdviceOutcome::NotUnique);
    const PresettingAdvice open = SuggestPresetting(valve, 12000, 300);
    ASSERT_EQ(open.outcome, AdviceOutcome::Suggested);
    EXPECT_EQ(open.presetting, 75);
}

TEST(PresettingAdviceOfAMadeUpValve, OfATypedOrStoredValueOutOfItsRangeAsksForBoth) {
    const TValve valve = RisingFallingRising();
    // A Kv of 3.5 lies above the peak of 3 and is met once, so the good value gives a suggestion
    // and a refusal below can come only from the bad one.
    const double good = 3.5 * std::sqrt(10 * 10000.0);
    ASSERT_EQ(SuggestPresetting(valve, 10000, good).outcome, AdviceOutcome::Suggested);
    for (const double bad : {0.0, -1.0, -1000.0, kNaN, kInfinity, -kInfinity, 1e300}) {
        EXPECT_EQ(SuggestPresetting(valve, bad, good).outcome, AdviceOutcome::MissingValues) << bad;
        EXPECT_EQ(SuggestPresetting(valve, 10000, bad).outcome, AdviceOutcome::MissingValues)
            << bad;
    }
    EXPECT_EQ(SuggestPresetting(valve, 2000001, good).outcome, AdviceOutcome::MissingValues);
    EXPECT_EQ(SuggestPresetting(valve, 10000, 10000001).outcome, AdviceOutcome::MissingValues);
    // The limits 2000000 Pa and 10000000 l/h are still accepted. Only MissingValues is ruled out,
    // because such a pressure or flow may well be refused for another reason.
    EXPECT_NE(SuggestPresetting(valve, 2000000, good).outcome, AdviceOutcome::MissingValues);
    EXPECT_NE(SuggestPresetting(valve, 10000, 10000000).outcome, AdviceOutcome::MissingValues);
}

// Ranges and coefficients no document holds, as a garbled valve might: each ends with an
// answer within the range, or a reason.
TEST(PresettingAdviceOfAMadeUpValve, OfAGarbledCharacteristicEndsWithinTheRangeOrWithAReason) {
    // Type keeps its default of 0, so Kv is the line k01 + k02 · p over the whole range.
    const auto valveOf = [](double a01, double a02, double k01, double k02) {
        TValve valve;
        valve.A01 = a01;
        valve.A02 = a02;
        // The same line in all three pieces, wherever A03 puts them.
        for (const size_t piece : {0, 5, 10}) {
            valve.K[piece] = k01;
            valve.K[piece + 1] = k02;
        }
        return valve;
    };
    const double dp = 10000;
    const double throughKv1 = std::sqrt(10 * dp);
    // In the range wider than doubles, A02 - A01 overflows to infinity, while Kv runs only from
    // 0.9 to 1.1 and is 1 in the middle. In the huge range the answer lies near 2.16, since 1000
    // l/h needs a Kv of about 3.16, and roughly 997 halvings are needed to bring 1e300 down to a
    // width of 1. A search must therefore neither rely on the width being finite nor wait for a
    // fixed small width.
    const struct {
        const char* what;
        TValve valve;
        double flow;
        AdviceOutcome outcome;
    } cases[] = {
        {"a01 not a number", valveOf(kNaN, 8, 1, 1), 1000, AdviceOutcome::NotReachable},
        {"a02 not a number", valveOf(0, kNaN, 1, 1), 1000, AdviceOutcome::NotReachable},
        {"k02 not a number", valveOf(0, 8, 1, kNaN), 1000, AdviceOutcome::NotReachable},
        {"k01 infinite", valveOf(0, 8, kInfinity, 1), 1000, AdviceOutcome::NotReachable},
        {"flows below zero", valveOf(0, 8, -1, 1), 1000, AdviceOutcome::NotReachable},
        {"a range wider than doubles", valveOf(-1e308, 1e308, 1, 1e-309), throughKv1,
         AdviceOutcome::Suggested},
        {"a huge range", valveOf(0, 1e300, 1, 1), 1000, AdviceOutcome::Suggested},
        // Kv 1 at a01 and 2 at a02, one step of doubles above: no halving narrows it.
        {"a range of one step of doubles", valveOf(1, std::nextafter(1.0, 2.0), 1 - 0x1p52, 0x1p52),
         1.5 * throughKv1, AdviceOutcome::Suggested},
        {"an infinite flow at a02", valveOf(0, 8, 1, 1e308), 1000, AdviceOutcome::NotReachable},
        {"a02 below a01", valveOf(5, 2, 1, 1), 3 * throughKv1, AdviceOutcome::Suggested},
    };
    for (const auto& c : cases) {
        const PresettingAdvice advice = SuggestPresetting(c.valve, dp, c.flow);
        EXPECT_EQ(advice.outcome, c.outcome) << c.what;
        if (advice.outcome == AdviceOutcome::Suggested) {
            // With A02 below A01, as in 5 and 2, the two bounds leave only 2 itself, where Kv is 1
            // + 2 = 3 and the requested flow is met.
            EXPECT_GE(advice.presetting, std::min(c.valve.A01, c.valve.A02)) << c.what;
            EXPECT_LE(advice.presetting, c.valve.A02) << c.what;
        }
    }
}

TEST(PresettingAdviceReason, IsTheTextOfTheOutcomeWithTheFlowsAtBothEndsWhenNotReachable) {
    test::ScopedMessageCatalogue catalogue(0);
    test::ScopedFlowUnit unit(5);
    test::ScopedLocale locale(UserLocale{u','});
    // The 1.5 is a filler: the reason text does not show the presetting, not even for Suggested,
    // whose text is empty.
    const auto advice = [](AdviceOutcome outcome, double atA01 = 0, double atA02 = 0) {
        return PresettingAdvice{outcome, 1.5, atA01, atA02};
    };
    EXPECT_EQ(AdviceReasonText(advice(AdviceOutcome::Suggested)), u"");
    EXPECT_EQ(AdviceReasonText(advice(AdviceOutcome::NoPresetting)), u"Valve has no presetting");
    EXPECT_EQ(AdviceReasonText(advice(AdviceOutcome::MissingValues)),
              u"Enter the pressure and the requested flow");
    EXPECT_EQ(AdviceReasonText(advice(AdviceOutcome::NotUnique)), u"No unique presetting");
    // Litres per hour have no decimals, so 32.4 shows as 32, and the end without a flow shows as
    // dashes.
    EXPECT_EQ(AdviceReasonText(advice(AdviceOutcome::NotReachable, 32.4, kNotComputable)),
              u"Flow not reachable at this pressure: 32 – ----- l/h");
    // Takes over from the unit above for the rest of the test and is destroyed before it. In l/s
    // the same kind of advice is divided by 3600 and shown with three decimals: 108.78 l/h gives
    // 0,030 and 2735.37 gives 0,760.
    test::ScopedFlowUnit litresPerSecond(3);
    EXPECT_EQ(AdviceReasonText(advice(AdviceOutcome::NotReachable, 108.78, 2735.37)),
              u"Flow not reachable at this pressure: 0,030 – 0,760 l/s");
}

} // namespace
} // namespace tarvio
