/*
 * Checks the functions that turn the text of one page field into the value to store. StoredName,
 * StoredText and StoredDate give back a cleaned text; the Checked functions give back a number, or
 * nullopt for a refusal. They get the field and the model's present value, and the presetting
 * checks also get the valve's range and whether the valve has changed. For an untouched field the
 * tests expect the model's value rather than a reading of the text, checked again where the valve
 * has changed, and not set where the valve has no presetting.
 */
#include "core/main/page_field.h"
#include "core/project/project.h"
#include "page_rules_fixture.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

using test::Left;
using test::Typed;

TEST(StoredName, CutsToTwentyTwoCharactersWithoutSplittingAPair) {
    EXPECT_EQ(StoredName(u"Heating circuit north w"), u"Heating circuit north ");
    EXPECT_EQ(StoredName(u"abcdefghijklmnopqrstuvwxyz1234"), u"abcdefghijklmnopqrstuv");
    EXPECT_EQ(StoredName(u"short"), u"short");
    // Twenty-one letters and a character outside the basic plane: both kept whole.
    const Text pair = u"\U0001F525";
    // The pair is two units but one character, so 22 characters take 23 units here; a cut by units
    // would split it.
    EXPECT_EQ(StoredName(Text(21, u'a') + pair + u"b"), Text(21, u'a') + pair);
    // A lone high surrogate at the end stays as it is.
    const Text lone(1, char16_t{0xD83D});
    EXPECT_EQ(StoredName(Text(21, u'a') + lone), Text(21, u'a') + lone);
    // Before another unit it is a character of its own.
    EXPECT_EQ(StoredName(Text(20, u'a') + lone + u"xy"), Text(20, u'a') + lone + u"x");
}

TEST(StoredText, MakesTabsAndLineEndsBlanks) {
    EXPECT_EQ(StoredText(u"a\tb\r\nc"), u"a b  c");
    EXPECT_EQ(StoredName(u"North\tside\n"), u"North side ");
}

TEST(StoredDate, NormalisesToTheShortDateFormAfterTheBlanks) {
    // Sets the locale for this test, so that the expected date form does not depend on one left
    // from elsewhere.
    const test::ScopedLocale locale{UserLocale{}};
    EXPECT_EQ(StoredDate(u"3.4.2024"), u"03.04.2024");
    EXPECT_EQ(StoredDate(u"3.4.2024\t14:05"), u"03.04.2024");
    // Not a date, so the text stays; its line feed has still become a blank.
    EXPECT_EQ(StoredDate(u"spring\n2024"), u"spring 2024");
}

class PresettingChecksTest : public test::PageRulesTest {};

TEST_F(PresettingChecksTest, TypedPresettingsMustLieInTheValvesRange) {
    struct Case {
        const char16_t* typed;
        // nullopt means refused. An empty text shows the difference between the two: the initial
        // presetting refuses it, the presetting takes it as not set.
        std::optional<double> initial;
        std::optional<double> presetting;
    };
    const Case cases[] = {
        {u"8", 8.0, 8.0},
        {u"0", 0.0, 0.0},
        {u"2,5", 2.5, 2.5},
        {u"8.01", std::nullopt, std::nullopt},
        {u"-1", std::nullopt, std::nullopt},
        {u"", std::nullopt, kPresettingNotSet},
        {u"l2", std::nullopt, std::nullopt},
        {u"1,234.5", std::nullopt, std::nullopt},
        {u" ", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckedInitialPresetting(Typed(c.typed), 3, valve, false), c.initial)
            << ToUtf8(c.typed);
        EXPECT_EQ(CheckedPresetting(Typed(c.typed), 3, valve, false), c.presetting)
            << ToUtf8(c.typed);
    }
}

TEST_F(PresettingChecksTest, AValveWithoutPresettingStoresNotSetWhateverItsHiddenFieldsHold) {
    // The range is still 0 to 8, yet 12 and "abc" are not refused: without presetting the field's
    // content does not matter.
    const PresettingRange none{false, 0, 8};
    for (const PageText& field : {Typed(u"12"), Typed(u""), Typed(u"abc"), Left(u"3.00")}) {
        for (bool valveChanged : {false, true}) {
            EXPECT_EQ(CheckedInitialPresetting(field, 3, none, valveChanged), kPresettingNotSet)
                << ToUtf8(field.shown);
            EXPECT_EQ(CheckedPresetting(field, 2.48, none, valveChanged), kPresettingNotSet)
                << ToUtf8(field.shown);
        }
    }
}

TEST_F(PresettingChecksTest, AValveGivenByItsKvHoldsItInThePresettingAlone) {
    // The range bounds the Kv: 500 is accepted, 500.5 and 0 are not, as the lower end is 0.01. The
    // initial presetting comes back as not set in each case.
    const PresettingRange kv{false, 0.01, 500, true};
    struct Case {
        PageText field;
        bool valveChanged;
        std::optional<double> presetting;
    };
    const Case cases[] = {
        {Typed(u"2,5"), false, 2.5},
        {Typed(u"500"), false, 500.0},
        {Typed(u"500.5"), false, std::nullopt},
        {Typed(u"0"), false, std::nullopt},
        {Typed(u""), false, kPresettingNotSet},
        {Left(u"3.00"), false, 3.0},
        {Left(u"3.00"), true, 3.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckedPresetting(c.field, 3, kv, c.valveChanged), c.presetting)
            << ToUtf8(c.field.shown);
        EXPECT_EQ(CheckedInitialPresetting(c.field, 3, kv, c.valveChanged), kPresettingNotSet)
            << ToUtf8(c.field.shown);
    }
    // A presetting of another valve that lies outside the Kv's range is no Kv.
    EXPECT_EQ(CheckedPresetting(Left(u"None"), kNoPresetting, kv, true), std::nullopt);
}

TEST_F(PresettingChecksTest, AnUntouchedFieldKeepsTheModelsValue) {
    // The texts stand for -1000 (empty) and -1 ("None"); neither would survive being read back.
    for (double model : {kPresettingNotSet, kNoPresetting, 9.0, 2.345}) {
        // 9 lies above the valve's 8 and is kept as well; 2.345 comes back unrounded, though the
        // page shows 2.35.
        EXPECT_EQ(CheckedInitialPresetting(Left(u"2.35"), model, valve, false), model);
        EXPECT_EQ(CheckedPresetting(Left(u"2.35"), model, valve, false), model);
    }
}

TEST_F(PresettingChecksTest, AnUntouchedFieldIsCheckedAgainstAChangedValve) {
    // The field shows nothing, yet 2.345 comes back: after a change of valve the model's value is
    // checked against the range, not the text.
    EXPECT_EQ(CheckedInitialPresetting(Left(u""), 2.345, valve, true), 2.345);
    EXPECT_EQ(CheckedInitialPresetting(Left(u""), 9, valve, true), std::nullopt);
    // Not set is refused for the initial presetting and accepted for the presetting, as with an
    // empty typed text.
    EXPECT_EQ(CheckedInitialPresetting(Left(u""), kPresettingNotSet, valve, true), std::nullopt);
    EXPECT_EQ(CheckedPresetting(Left(u""), kPresettingNotSet, valve, true), kPresettingNotSet);
    EXPECT_EQ(CheckedPresetting(Left(u""), kNoPresetting, valve, true), std::nullopt);
    EXPECT_EQ(CheckedPresetting(Left(u""), 9, valve, true), std::nullopt);
}

TEST_F(PresettingChecksTest, PressureAndFlowRefuseEmptyUnreadableAndOutOfRangeTexts) {
    struct Case {
        // Both checks read the same text and both multiply by 1000, but their limits differ: 2500
        // is too high as a pressure and accepted as a flow, while -200 is a pressure and no flow.
        const char16_t* typed;
        std::optional<double> pascal;
        std::optional<double> litresPerHour;
    };
    const Case cases[] = {
        {u"12.5", 12500.0, 12500.0},
        {u"0", 0.0, 0.0},
        {u"-200", -200000.0, std::nullopt},
        {u"-201", std::nullopt, std::nullopt},
        {u"2500", std::nullopt, 2500000.0},
        {u"10000", std::nullopt, 10000000.0},
        {u"10001", std::nullopt, std::nullopt},
        {u"", std::nullopt, std::nullopt},
        {u"l2", std::nullopt, std::nullopt},
        {u"1,234.5", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto pascal = CheckedPressure(Typed(c.typed), 7);
        ASSERT_EQ(pascal.has_value(), c.pascal.has_value()) << ToUtf8(c.typed);
        if (pascal) {
            EXPECT_NEAR(*pascal, *c.pascal, 0.01) << ToUtf8(c.typed);
        }
        const auto flow = CheckedFlow(Typed(c.typed), 7);
        ASSERT_EQ(flow.has_value(), c.litresPerHour.has_value()) << ToUtf8(c.typed);
        if (flow) {
            EXPECT_NEAR(*flow, *c.litresPerHour, 1) << ToUtf8(c.typed);
        }
    }
}

TEST_F(PresettingChecksTest, AnUntouchedValueIsKeptEvenOutOfRange) {
    // 500 l/h shows "0.5" in m3/h; -5 bar from a file shows "-----".
    EXPECT_EQ(CheckedFlow(Left(u"0.5"), 500.4), 500.4);
    EXPECT_EQ(CheckedPressure(Left(u"-----"), -500000), -500000.0);
}

struct UpperEnd {
    PressureUnit unit;
    const char16_t* typed;
    bool accepted;
};

class PressureUpperEndTest : public test::PageRulesTest,
                             public testing::WithParamInterface<UpperEnd> {};

TEST_P(PressureUpperEndTest, FollowsTheUnitsSinglePrecisionFactor) {
    // Lasts until the test returns, so CheckedPressure below converts with this unit.
    const test::ScopedPressureUnit unit{GetParam().unit};
    EXPECT_EQ(CheckedPressure(Typed(GetParam().typed), 0).has_value(), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Units, PressureUpperEndTest,
                         testing::Values(UpperEnd{2, u"2000", true}, UpperEnd{5, u"20", false},
                                         UpperEnd{5, u"19.99", true}, UpperEnd{1, u"20000", false},
                                         UpperEnd{4, u"20000", false}, UpperEnd{3, u"2", false},
                                         UpperEnd{0, u"2000000", true}, UpperEnd{5, u"25", false}));

} // namespace
} // namespace tarvio
