/*
 * Checks the table of export formats and the writing that goes through it. The first test pins the
 * words and captions of each row and the two ways to find a row, by format and by name. The second
 * saves one table through SaveRecordsTable and WriteExport and compares the files with what the
 * formats' own byte functions return. Those functions are the measure here, so a change to a
 * format's bytes does not fail this test.
 */
#include "core/output/csv_utf8_writer.h"
#include "core/output/csv_writer.h"
#include "core/output/export_formats.h"
#include "core/output/html_writer.h"
#include "core/output/table_of.h"
#include "core/output/xls_writer.h"
#include "core/output/xlsx_writer.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <string>

namespace tarvio {
namespace {

// A project export's shape: a block of 2 rows, a separating row, a block whose last column the
// second HTML table leaves out.
TextTable Blocks() {
    return test::TableOf({{u"name", u"state", u""},
                          {u"School", u"1.5", u""},
                          {u"", u"", u""},
                          {u"branch", u"flow", u"date"},
                          {u"Riser <1>", u"12,5", u"03.04.2024"}});
}

TEST(ExportFormats, EachFormatIsNamedAndFoundByTheWordOfTheCommandLine) {
    const struct {
        ExportFormat format;
        const char* name;
        const char16_t* suffix;
        const char16_t* filter;
        const char16_t* caption;
    } cases[] = {{ExportFormat::Xls, "xls", u"xls", u"XLS Files|*.xls", u"Export to XLS"},
                 {ExportFormat::Html, "html", u"htm", u"HTML Files|*.htm;*.html", u"Export to HTM"},
                 {ExportFormat::Csv, "csv", u"csv", u"CSV Files|*.csv", u"Export to CSV"},
                 {ExportFormat::Xlsx, "xlsx", u"xlsx", u"XLSX Files|*.xlsx", u"Export to XLSX"},
                 {ExportFormat::CsvUtf8, "csv-utf8", u"csv", u"CSV (UTF-8) Files|*.csv",
                  u"Export to CSV (UTF-8)"}};
    // Fails when a format is added to the table without a case here.
    ASSERT_EQ(ExportFormats().size(), std::size(cases));
    for (const auto& c : cases) {
        const ExportFormatRow& row = ExportFormatOf(c.format);
        EXPECT_EQ(row.format, c.format) << c.name;
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.suffix, c.suffix) << c.name;
        EXPECT_EQ(row.filter, c.filter) << c.name;
        EXPECT_EQ(row.caption, c.caption) << c.name;
        // Compares addresses: the search by name must return the very row that the search by
        // format refers to, not a copy.
        EXPECT_EQ(ExportFormatNamed(c.name), &row) << c.name;
    }
    // Compared with the function's answer instead of a fixed true, so the test holds whether or
    // not XLSX can be written here.
    EXPECT_EQ(ExportFormatOf(ExportFormat::Xlsx).available(), XlsxAvailable());
    // The word must match exactly: a suffix such as htm, capital letters or a trailing blank find
    // nothing.
    for (const char* word : {"", "htm", "XLS", "pdf", "csv ", "csv-utf-8", "utf8"})
        EXPECT_EQ(ExportFormatNamed(word), nullptr) << word;
}

TEST(ExportFormats, WriteTheTableWholeOrItsStackedTablesWhereTheFormatSetsThemApart) {
    const TextTable table = Blocks();
    // Two rows come before the separating row, and both tables are cut to two columns, which drops
    // the date from the second.
    const StackedTables stacked{2, 2, 2};
    const struct {
        ExportFormat format;
        const char* written;
        std::string whole;
        std::string split;
    } cases[] = {
        {ExportFormat::Xls, "t.xls", *XlsBytes(table), *XlsBytes(table)},
        {ExportFormat::Html, "t.htm", HtmlBytes(table), HtmlTwoTablesBytes(table, 2, 2, 2)},
        {ExportFormat::Csv, "t.csv", CsvBytes(table), CsvBytes(table)},
        {ExportFormat::CsvUtf8, "t.csv", CsvUtf8Bytes(table), CsvUtf8Bytes(table)},
    };
    for (const auto& c : cases) {
        // Both CSV formats write t.csv, so a folder for each row keeps one from passing on the
        // other's file.
        test::ScratchFolder folder;
        ASSERT_TRUE(SaveRecordsTable(table, folder / "t", c.format)) << c.written;
        EXPECT_EQ(test::ReadBytes(folder / c.written), c.whole) << c.written;
        ASSERT_TRUE(WriteExport(table, folder / "s", c.format, stacked)) << c.written;
        EXPECT_EQ(ExportFormatOf(c.format).bytes(table, stacked), c.split) << c.written;
        // Puts s in place of the first letter of the expected name: t.htm becomes s.htm.
        EXPECT_EQ(test::ReadBytes(folder / ("s" + std::string(c.written).substr(1))), c.split)
            << c.written;
        EXPECT_FALSE(SaveRecordsTable(table, folder / "none" / "t", c.format)) << c.written;
    }
}

} // namespace
} // namespace tarvio
