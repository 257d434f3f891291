/*
 * Runs XlsNumber over a table of texts, each read once with a point and once with a comma as the
 * user's decimal separator. A text counts as a number only if the whole of it, blanks at its ends
 * aside, is one plain decimal that fits a double; otherwise the result is empty. Results are
 * compared exactly, without a tolerance.
 */
#include "core/output/xls_number.h"

#include <gtest/gtest.h>
#include <optional>

namespace tarvio {
namespace {

struct NumberCase {
    const char16_t* text;
    std::optional<double> withPoint; // the user's separator "."
    std::optional<double> withComma; // the user's separator ","
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << '"' << ToUtf8(c.text) << '"';
}

class XlsNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(XlsNumberTest, AcceptsOnlyPlainDecimals) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(XlsNumber(c.text, u'.'), c.withPoint);
    EXPECT_EQ(XlsNumber(c.text, u','), c.withComma);
}

// Stands in the rows for a text that gives no number under that separator.
const std::nullopt_t kText = std::nullopt;

// Both columns agree in each row: "12,5" is 12.5 even where the separator is a point, while
// "1,234.5" holds both marks and stays text. Blanks at the ends are dropped, but a TAB is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, XlsNumberTest,
    testing::Values(NumberCase{u"12.5", 12.5, 12.5}, NumberCase{u"12,5", 12.5, 12.5},
                    NumberCase{u"  12.5  ", 12.5, 12.5}, NumberCase{u"-0.25", -0.25, -0.25},
                    NumberCase{u"+7", 7.0, 7.0}, NumberCase{u".5", 0.5, 0.5},
                    NumberCase{u"5.", 5.0, 5.0}, NumberCase{u"1e3", 1000.0, 1000.0},
                    NumberCase{u"2,5E-1", 0.25, 0.25}, NumberCase{u"-1.5e+2", -150.0, -150.0},
                    NumberCase{u"0.1", 0.1, 0.1}, NumberCase{u"1e308", 1e308, 1e308},
                    NumberCase{u"1,234.5", kText, kText}, NumberCase{u"1.000,5", kText, kText},
                    NumberCase{u"1.2.3", kText, kText}, NumberCase{u"7 bar", kText, kText},
                    NumberCase{u"1 000", kText, kText}, NumberCase{u"", kText, kText},
                    NumberCase{u"   ", kText, kText}, NumberCase{u".", kText, kText},
                    NumberCase{u"-", kText, kText}, NumberCase{u"e3", kText, kText},
                    NumberCase{u"1e", kText, kText}, NumberCase{u"1e+", kText, kText},
                    NumberCase{u"1e400", kText, kText}, NumberCase{u"inf", kText, kText},
                    NumberCase{u"nan", kText, kText}, NumberCase{u"0x1A", kText, kText},
                    NumberCase{u"+-1", kText, kText}, NumberCase{u"12.5\t", kText, kText},
                    NumberCase{u"\u22125", kText, kText}, NumberCase{u"\u0661", kText, kText},
                    NumberCase{u"$5", kText, kText}));

} // namespace
} // namespace tarvio
