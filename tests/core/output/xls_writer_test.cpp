/*
 * Compares the bytes of XlsBytes with record streams spelled out by hand, then checks that
 * SaveGridAsXls puts those same bytes into a file. The cell tests wrap the expected cell records
 * in the fixed first and last records through Stream, so they spell out the cells alone. The
 * limits of the 16-bit fields are tested too: a text that is too long is cut, but a table that is
 * too large is refused whole.
 */
#include "core/output/hex_bytes.h"
#include "core/output/process_values.h"
#include "core/output/table_of.h"
#include "core/output/xls_writer.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

// A record starts with its id and the length of its data, 16 bits each, low byte first: here id
// 0x0809 with 8 bytes, and below 0x000A with none.
const std::string kBeginOfFile = test::HexBytes("09 08 08 00 00 00 10 00 00 00 00 00");
const std::string kEndOfFile = test::HexBytes("0A 00 00 00");

std::string Stream(const std::string& cells) {
    return kBeginOfFile + cells + kEndOfFile;
}

TEST(XlsBytes, WritesNumberAndTextCellsRowAfterRow) {
    const test::ProcessValues values;
    const TextTable table =
        test::TableOf({{u"Name", u"12.5"}, {u"Gr\u00FC\u00DFe \u20AC", u" -1e3 "}});
    const std::string cells = test::HexBytes(
        // (0, 0) text "Name": length 8 + 4
        "04 02 0C 00  00 00 00 00 00 00  04 00  4E 61 6D 65"
        // (1, 0) number 12.5 = 0x4029000000000000
        "03 02 0E 00  00 00 01 00 00 00  00 00 00 00 00 00 29 40"
        // (0, 1) text in Windows-1252: u-umlaut FC, sharp s DF, euro 80
        "04 02 0F 00  01 00 00 00 00 00  07 00  47 72 FC DF 65 20 80"
        // (1, 1) number -1000 = 0xC08F400000000000, the blanks trimmed
        "03 02 0E 00  01 00 01 00 00 00  00 00 00 00 00 40 8F C0");
    EXPECT_EQ(XlsBytes(table), Stream(cells));
}

TEST(XlsBytes, OneEmptyCellIsAnEmptyTextCell) {
    // The length 8 covers the address and the text length, which is 0.
    EXPECT_EQ(XlsBytes(test::TableOf({{u""}})),
              Stream(test::HexBytes("04 02 08 00 00 00 00 00 00 00 00 00")));
}

TEST(XlsBytes, AnEmptyTableHoldsOnlyBeginningAndEnd) {
    EXPECT_EQ(XlsBytes(TextTable()), Stream(""));
}

TEST(XlsBytes, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // C with caron is not in Windows-1252, s with caron is 9A; an emoji is one character.
    EXPECT_EQ(XlsBytes(test::TableOf({{u"\u010C\u0161\U0001F600"}})),
              Stream(test::HexBytes("04 02 0B 00 00 00 00 00 00 00 03 00 3F 9A 3F")));
}

TEST(XlsBytes, NumbersFollowTheUsersSeparatorAndTheOtherOne) {
    for (const char16_t separator : {u'.', u','}) {
        // XlsBytes is given no separator, so this object must live through the call below.
        const test::ProcessValues values(kDefaultPressureUnit, kDefaultFlowUnit, separator);
        const std::string number = test::HexBytes("00 00 00 00 00 00 29 40");
        EXPECT_EQ(XlsBytes(test::TableOf({{u"12,5", u"12.5", u"1.000,5"}})),
                  Stream(test::HexBytes("03 02 0E 00 00 00 00 00 00 00") + number +
                         test::HexBytes("03 02 0E 00 00 00 01 00 00 00") + number +
                         test::HexBytes("04 02 0F 00 00 00 02 00 00 00 07 00") + "1.000,5"))
            << char(separator);
    }
}

TEST(XlsBytes, TheLongestTextCellFillsItsLengthField) {
    // 65527 bytes of text and 8 of address and length make the greatest length, 0xFFFF.
    const std::string head = test::HexBytes("04 02 FF FF 00 00 00 00 00 00 F7 FF");
    // The first length just fits; the other two are cut to 65527 characters, one byte each.
    for (const size_t length : {size_t{65527}, size_t{65528}, size_t{100000}}) {
        const auto bytes = XlsBytes(test::TableOf({{Text(length, u'\u00E9')}}));
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size(), kBeginOfFile.size() + head.size() + 65527 + kEndOfFile.size());
        EXPECT_EQ(*bytes, Stream(head + std::string(65527, '\xE9'))) << length;
    }
}

TEST(XlsBytes, ATableBeyondTheCellAddressesIsNotWritten) {
    // Row numbers have 16 bits: 65536 rows end at row 65535, and one more has no address.
    EXPECT_TRUE(XlsBytes(TextTable(1, 65536)));
    EXPECT_FALSE(XlsBytes(TextTable(1, 65537)));
    EXPECT_FALSE(XlsBytes(TextTable(65537, 1)));
}

TEST(SaveGridAsXls, WritesTheStreamUnderTheNameWithItsExtension) {
    test::ScratchFolder folder;
    // The old file is longer than the 29 bytes of the new stream, so leftover bytes would show.
    test::WriteBytes(folder / "report.xls", std::string(500, 'x'));
    const TextTable table = test::TableOf({{u"a"}});
    ASSERT_TRUE(SaveGridAsXls(table, FromPath(folder / "report")));
    EXPECT_EQ(test::ReadBytes(folder / "report.xls"), XlsBytes(table));
    EXPECT_FALSE(SaveGridAsXls(table, FromPath(folder / "missing" / "report")));
    // A refused table must not leave an empty file behind.
    EXPECT_FALSE(SaveGridAsXls(TextTable(1, 70000), FromPath(folder / "big")));
    EXPECT_FALSE(fs::exists(folder / "big.xls"));
}

} // namespace
} // namespace tarvio
