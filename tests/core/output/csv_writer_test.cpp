/*
 * Checks the tab-separated UTF-16 export at two levels. The parameterized cases compare the bytes
 * of CsvBytes with hexadecimal dumps, and the fixture tests then take CsvBytes as the measure for
 * the files SaveGridAsCsv leaves on disk. Replacing and appending are held to different rules: a
 * replaced file is a new one, while an appended one stays the same file. Failing saves must return
 * false.
 */
#include "core/output/csv_writer.h"
#include "core/output/hex_bytes.h"
#include "core/output/table_of.h"
#include "support/platform.h"
#include "support/small_disk.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

struct CsvCase {
    const char* name;
    std::vector<std::vector<Text>> rows;
    // The complete output, the low byte of a unit first: 61 00 is the letter a.
    const char* hex;
};

class CsvBytesTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvBytesTest, WritesTheCellsTabSeparatedInUtf16WithoutMark) {
    EXPECT_EQ(CsvBytes(test::TableOf(GetParam().rows)), test::HexBytes(GetParam().hex));
}

// A row ends with 0A 00 and the table with one more, so no rows give 0A 00 alone. In the last case
// three stand at the end: the cell's own line feed, the row's and the table's.
INSTANTIATE_TEST_SUITE_P(
    Tables, CsvBytesTest,
    testing::Values(
        CsvCase{"TwoByTwo",
                {{u"a", u"b"}, {u"1", u"2"}},
                "61 00 09 00 62 00 0A 00 31 00 09 00 32 00 0A 00 0A 00"},
        CsvCase{"OneEmptyCell", {{u""}}, "0A 00 0A 00"}, CsvCase{"NoRows", {}, "0A 00"},
        CsvCase{"EmptyCellsKeepTheirTabs", {{u"", u"", u"x"}}, "09 00 09 00 78 00 0A 00 0A 00"},
        // U+00E4, U+20AC and U+1F600 as their UTF-16 units, unconverted.
        CsvCase{"NonAscii",
                {{u"\u00E4\u20AC", u"\U0001F600"}},
                "E4 00 AC 20 09 00 3D D8 00 DE 0A 00 0A 00"},
        CsvCase{"TabsQuotesAndLineFeedsUnchanged",
                {{u"a\tb", u"\"c\"\n"}},
                "61 00 09 00 62 00 09 00 22 00 63 00 22 00 0A 00 0A 00 0A 00"}),
    [](const testing::TestParamInfo<CsvCase>& test) { return test.param.name; });

class CsvFileTest : public testing::Test {
protected:
    test::ScratchFolder folder_;
    const TextTable table_ = test::TableOf({{u"a", u"b"}, {u"1", u"2"}});
};

TEST_F(CsvFileTest, ReplacesAnOldFileWholeUnderTheNameWithItsExtension) {
    test::WriteBytes(folder_ / "list.csv", std::string(100, 'x'));
    // A second name for the old data: had the save written into the file itself, the link would
    // show the new bytes.
    fs::create_hard_link(folder_ / "list.csv", folder_ / "old link");
    ASSERT_TRUE(SaveGridAsCsv(table_, FromPath(folder_ / "list"), false));
    EXPECT_EQ(test::ReadBytes(folder_ / "list.csv"), CsvBytes(table_));
    // Written beside and then renamed over: the old file itself is untouched.
    EXPECT_EQ(test::ReadBytes(folder_ / "old link"), std::string(100, 'x'));
    // The list and the link; a helper file left behind would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), {}), 2);
}

TEST_F(CsvFileTest, AppendsInPlace) {
    test::WriteBytes(folder_ / "list.csv", "AB");
    fs::create_hard_link(folder_ / "list.csv", folder_ / "same file");
    ASSERT_TRUE(SaveGridAsCsv(table_, FromPath(folder_ / "list.csv"), true));
    // The link sees the new bytes only if the same file grew, and nothing is put between the old
    // content and the new.
    EXPECT_EQ(test::ReadBytes(folder_ / "same file"), "AB" + CsvBytes(table_));
}

TEST_F(CsvFileTest, AppendCreatesAMissingFile) {
    ASSERT_TRUE(SaveGridAsCsv(table_, FromPath(folder_ / "new"), true));
    EXPECT_EQ(test::ReadBytes(folder_ / "new.csv"), CsvBytes(table_));
}

TEST_F(CsvFileTest, FailsInAMissingFolderEitherWay) {
    EXPECT_FALSE(SaveGridAsCsv(table_, FromPath(folder_ / "missing" / "a"), false));
    EXPECT_FALSE(SaveGridAsCsv(table_, FromPath(folder_ / "missing" / "a"), true));
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

TEST_F(CsvFileTest, AFullDiskFailsAndKeepsThePreviousFile) {
    TARVIO_POSIX_ONLY("a tmpfs mount");
    test::SmallDisk disk(folder_ / "disk");
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    const fs::path file = folder_ / "disk" / "list.csv";
    // The small table fits and leaves a file that the failing save must not harm.
    ASSERT_TRUE(SaveGridAsCsv(table_, FromPath(file), false));
    // One column of 2000 rows: 20 letters and a line feed take 42 bytes, so the table comes to
    // about 84 000 bytes, too many for this disk.
    TextTable big(1, 2000);
    for (int row = 0; row < big.RowCount(); ++row)
        big.SetCell(0, row, Text(20, u'x'));
    EXPECT_FALSE(SaveGridAsCsv(big, FromPath(file), false));
    EXPECT_EQ(test::ReadBytes(file), CsvBytes(table_));
    // The half-written file must be gone too, or it would go on filling the disk.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "disk"), {}), 1);
    EXPECT_FALSE(SaveGridAsCsv(big, FromPath(file), true));
}

} // namespace
} // namespace tarvio
