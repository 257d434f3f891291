/*
 * Runs the presetting suggestion on a page, a branch and a valve, and checks that its line holds
 * either a presetting or the reason why there is none. One parameterized test serves all cases:
 * the fixture fills the branch, the test body builds the page from the case, and the suggestion
 * must leave the branch's pressure and flow alone. The valves have a straight-line Kv, so the
 * expected presettings can be worked out by hand.
 */
#include "core/main/presetting_suggestion.h"
#include "page_rules_fixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace tarvio {
namespace {

using test::Left;
using test::Typed;

// Kv = 0.1·p over presettings 0 to 8: at 100 kPa a flow in m3/h is a tenth of its presetting.
TValve LineValve() {
    TValve valve;
    valve.Type = 1;
    valve.A01 = 0;
    valve.A02 = 8;
    valve.K[0] = 0;
    valve.K[1] = 0.1;
    return valve;
}

// Keeps the range and the line of LineValve, so the direct Kv flag alone must be what rules out a
// presetting.
TValve DirectKvValve() {
    TValve valve = LineValve();
    valve.IsDirectKv = true;
    valve.DirectKv = 1;
    return valve;
}

// The range starts between two hundredths.
TValve OffHundredthsValve() {
    TValve valve = LineValve();
    // A flow of 0.10045 m3/h at 100 kPa needs presetting 1.0045. Plain rounding gives 1.00, which
    // is below the start at 1.004, so the suggestion has to move up to 1.01.
    valve.A01 = 1.004;
    return valve;
}

// The cases fill this struct by position. The members with defaults come last, so that a case
// names them only when it needs them, and a case that sets a later one must also give those before
// it.
struct LineCase {
    const char* what;
    PageText pressure;
    PageText requestedFlow;
    TValve valve;
    const char16_t* line;
    bool usable;
    char16_t separator = u'.';
    PageText manufacturer = Left(u"Brennvik");
    PageText type = Left(u"BV-S DN15");
    // The branch holds the valve of the lists as filled; else it has none.
    bool branchHasValve = true;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name for a
// failed parameter instead of its raw bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.what;
}

class SuggestionLine : public test::PageRulesTest, public testing::WithParamInterface<LineCase> {
protected:
    SuggestionLine() {
        // 100 kPa and 0.45 m3/h, as the fields were filled.
        if (GetParam().branchHasValve) {
            branch.Manufacturer = u"Brennvik";
            branch.Valve = u"BV-S DN15.xml";
        }
        // The branch stores base units: 100000 Pa is 100 kPa and 450 l/h is 0.45 m3/h. The fields
        // left as filled show 99.9 and 0.4 instead, so the result tells which source was used: the
        // branch gives 4.50, the texts would give about 4.00.
        branch.Pressure = 100000;
        branch.Request_Flow = 450;
    }

    TBranch branch;
};

TEST_P(SuggestionLine, ShowsThePresettingOrTheReason) {
    const LineCase& c = GetParam();
    UserLocale locale;
    locale.decimalSeparator = c.separator;
    // Replaces the point set by the fixture for the rest of this test, so it must be made before
    // the suggestion reads the page.
    const test::ScopedLocale separator(locale);
    BranchPage page;
    page.manufacturer = c.manufacturer;
    page.type = c.type;
    page.pressure = c.pressure;
    page.requestedFlow = c.requestedFlow;
    const TBranch before = branch;

    const PresettingSuggestion suggestion = SuggestPresettingOnPage(page, branch, c.valve);

    EXPECT_EQ(suggestion.line, c.line);
    // A usable line is itself the presetting to take over; a reason must never come back as one.
    if (c.usable)
        EXPECT_EQ(suggestion.presetting, std::optional<Text>(c.line));
    else
        EXPECT_EQ(suggestion.presetting, std::nullopt);
    EXPECT_EQ(branch.Pressure, before.Pressure);
    EXPECT_EQ(branch.Request_Flow, before.Request_Flow);
}

// At 100 kPa the presetting is ten times the flow: 0.25 gives 2.50, 0.12345 gives 1.2345 and so
// 1.23, and 0.8 gives the range end 8.00. A flow of 0.9 would need 9, so the line names the
// reachable flows up to 0.8. The typed comma case also shows that a comma is read as a decimal
// separator.
INSTANTIATE_TEST_SUITE_P(
    TypedFields, SuggestionLine,
    testing::Values(
        LineCase{"typed", Typed(u"100"), Typed(u"0.25"), LineValve(), u"2.50", true},
        LineCase{"typed with a comma", Typed(u"100,0"), Typed(u"0,25"), LineValve(), u"2,50", true,
                 u','},
        LineCase{"the user's separator shown", Typed(u"100"), Typed(u"0.25"), LineValve(), u"2,50",
                 true, u','},
        LineCase{"as filled: the branch's values", Left(u"99.9"), Left(u"0.4"), LineValve(),
                 u"4.50", true},
        LineCase{"rounded to hundredths", Typed(u"100"), Typed(u"0.12345"), LineValve(), u"1.23",
                 true},
        LineCase{"rounded into the range", Typed(u"100"), Typed(u"0.10045"), OffHundredthsValve(),
                 u"1.01", true},
        LineCase{"range ends", Typed(u"100"), Typed(u"0.8"), LineValve(), u"8.00", true},
        LineCase{"pressure emptied", Typed(u""), Left(u"0.4"), LineValve(),
                 u"Enter the pressure and the requested flow", false},
        LineCase{"flow not a number", Left(u"99.9"), Typed(u"abc"), LineValve(),
                 u"Enter the pressure and the requested flow", false},
        LineCase{"pressure zero", Typed(u"0"), Left(u"0.4"), LineValve(),
                 u"Enter the pressure and the requested flow", false},
        LineCase{"pressure negative", Typed(u"-5"), Left(u"0.4"), LineValve(),
                 u"Enter the pressure and the requested flow", false},
        LineCase{"pressure beyond what Ok takes", Typed(u"2000.1"), Left(u"0.4"), LineValve(),
                 u"Enter the pressure and the requested flow", false},
        LineCase{"flow above the range", Typed(u"100"), Typed(u"0.9"), LineValve(),
                 u"Flow not reachable at this pressure: 0.0 – 0.8 m3/h", false},
        LineCase{"direct Kv", Typed(u"100"), Typed(u"0.25"), DirectKvValve(),
                 u"Valve has no presetting", false},
        LineCase{"maker chosen, no type yet", Typed(u"100"), Typed(u"0.25"), LineValve(),
                 u"Select type", false, u'.', Typed(u"Kordal"), Typed(u"")},
        LineCase{"no maker", Typed(u"100"), Typed(u"0.25"), LineValve(), u"Select manufacturer",
                 false, u'.', Typed(u""), Typed(u"")},
        LineCase{"a new branch, its lists left empty", Typed(u"100"), Typed(u"0.25"), LineValve(),
                 u"Select manufacturer", false, u'.', Left(u""), Left(u""), false}));

} // namespace
} // namespace tarvio
