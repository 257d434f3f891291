/*
 * Compares the bytes CsvUtf8Bytes makes of a table with bytes spelled out by hand. Each case sets
 * the user's decimal separator first, because that choice decides what parts the cells: a comma
 * normally, a semicolon when the comma is taken by decimals. Only a cell holding the separator in
 * use, a quotation mark or a line break is put in quotes.
 */
#include "core/output/csv_utf8_writer.h"
#include "core/output/process_values.h"
#include "core/output/table_of.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

// Expected in front of the bytes even when the table has no rows.
const std::string kMark = "\xEF\xBB\xBF";

// One table, the user's decimal separator, and the file after the byte-order mark.
struct CsvUtf8Case {
    const char* name;
    std::vector<std::vector<Text>> rows;
    char16_t decimalSeparator;
    std::string text;
};

// GoogleTest finds this function by the argument's namespace and prints the case's name with a
// failure instead of the raw bytes of the struct.
void PrintTo(const CsvUtf8Case& c, std::ostream* out) {
    *out << c.name;
}

class CsvUtf8BytesTest : public testing::TestWithParam<CsvUtf8Case> {};

TEST_P(CsvUtf8BytesTest, QuotesOnlyWhatWouldSplitACellOrARow) {
    const CsvUtf8Case& c = GetParam();
    // Has to live while CsvUtf8Bytes runs, as the separator reaches the writer through the locale
    // and not as an argument.
    const test::ProcessValues values(kDefaultPressureUnit, kDefaultFlowUnit, c.decimalSeparator);
    EXPECT_EQ(CsvUtf8Bytes(test::TableOf(c.rows)), kMark + c.text);
}

// The names become part of the test names, so they must be unique and hold no blanks or
// punctuation. A cell of one quotation mark is expected as four: the mark doubled, within two that
// enclose it.
INSTANTIATE_TEST_SUITE_P(
    Tables, CsvUtf8BytesTest,
    testing::Values(
        CsvUtf8Case{"Plain", {{u"a", u"b"}, {u"1.5", u"2"}}, u'.', "a,b\r\n1.5,2\r\n"},
        CsvUtf8Case{"NoRows", {}, u'.', ""},
        CsvUtf8Case{"EmptyCellsKeepTheirSeparators",
                    {{u"", u"", u"x"}, {u"", u"", u""}},
                    u'.',
                    ",,x\r\n,,\r\n"},
        CsvUtf8Case{"LettersInUtf8",
                    {{u"\u0160kola \u010Cesk\u00E1", u"\u20AC \U0001F600"}},
                    u'.',
                    "\xC5\xA0kola \xC4\x8C"
                    "esk\xC3\xA1,\xE2\x82\xAC \xF0\x9F\x98\x80\r\n"},
        CsvUtf8Case{"SeparatorQuotes",
                    {{u"1,234.5", u"Riser 1, north"}},
                    u'.',
                    "\"1,234.5\",\"Riser 1, north\"\r\n"},
        CsvUtf8Case{"QuotationMarksDoubled",
                    {{u"\"DN15\"", u"a\"b", u"\""}},
                    u'.',
                    "\"\"\"DN15\"\"\",\"a\"\"b\",\"\"\"\"\r\n"},
        CsvUtf8Case{"LineBreaksKeptInsideQuotes",
                    {{u"Boiler\nroom", u"a\r\nb", u"c\rd"}},
                    u'.',
                    "\"Boiler\nroom\",\"a\r\nb\",\"c\rd\"\r\n"},
        CsvUtf8Case{"TabsAndBlanksNeedNoQuotes", {{u"a\tb", u" c "}}, u'.', "a\tb, c \r\n"},
        // A decimal comma: semicolons part the cells, so commas need no quotes.
        CsvUtf8Case{"DecimalCommaTakesSemicolons",
                    {{u"Flow [l/h]", u"Riser 1, north"}, {u"12,5", u"1.000,5"}},
                    u',',
                    "Flow [l/h];Riser 1, north\r\n12,5;1.000,5\r\n"},
        CsvUtf8Case{"SemicolonsQuotedWithADecimalComma", {{u"a;b", u"c"}}, u',', "\"a;b\";c\r\n"},
        CsvUtf8Case{"SemicolonsPlainWithADecimalPoint", {{u"a;b", u"c"}}, u'.', "a;b,c\r\n"}),
    [](const testing::TestParamInfo<CsvUtf8Case>& test) { return std::string(test.param.name); });

} // namespace
} // namespace tarvio
