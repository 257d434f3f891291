/*
 * Checks how an export's file name gets its extension and that WriteExportFile writes under that
 * same name. The first test runs ExportFileName over names given as text. The second uses names
 * that are raw bytes and also writes a file for each, so that the name computed and the name found
 * on disk are compared.
 */
#include "core/common/text.h"
#include "core/output/export_file.h"
#include "support/platform.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <string>

namespace tarvio {
namespace {

struct NameCase {
    const char16_t* given;
    ExportFormat format;
    const char16_t* written;
};

class ExportFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ExportFileNameTest, AddsTheExtensionOnlyWhenNeitherSpellingIsAnywhereInTheName) {
    EXPECT_EQ(ExportFileName(ToPath(GetParam().given), GetParam().format),
              ToPath(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExportFileNameTest,
    testing::Values(NameCase{u"list", ExportFormat::Csv, u"list.csv"},
                    NameCase{u"list.csv", ExportFormat::Csv, u"list.csv"},
                    NameCase{u"LIST.CSV", ExportFormat::Csv, u"LIST.CSV"},
                    NameCase{u"list.Csv", ExportFormat::Csv, u"list.Csv.csv"},
                    NameCase{u"a.csv.bak", ExportFormat::Csv, u"a.csv.bak"},
                    NameCase{u"report", ExportFormat::Xls, u"report.xls"},
                    NameCase{u"report.XLS", ExportFormat::Xls, u"report.XLS"},
                    NameCase{u"report.csv", ExportFormat::Xls, u"report.csv.xls"},
                    NameCase{u"list.html", ExportFormat::Html, u"list.html"},
                    NameCase{u"export.HTML", ExportFormat::Html, u"export.HTML"},
                    NameCase{u"export.HTM", ExportFormat::Html, u"export.HTM"},
                    NameCase{u"export.Htm", ExportFormat::Html, u"export.Htm.htm"},
                    NameCase{u"d\u00EDl.htm/x", ExportFormat::Html, u"d\u00EDl.htm/x"},
                    NameCase{u"", ExportFormat::Xls, u".xls"}));

// Bytes that are no UTF-8 stay as they are: the file written is the one the name spells.
TEST(ExportFileName, KeepsTheBytesOfANameThatIsNoText) {
    TARVIO_POSIX_ONLY("file names that are bytes");
    namespace fs = std::filesystem;
    const struct {
        // Kept as bytes, since a trip through UTF-16 text could not give back an \xE9 that starts
        // no valid sequence.
        std::string given;
        ExportFormat format;
        std::string written;
    } cases[] = {
        {"\xE9t\xE9", ExportFormat::Csv, "\xE9t\xE9.csv"},
        {"\xFF.XLS", ExportFormat::Xls, "\xFF.XLS"},
        {"a\xC3.htm\x80", ExportFormat::Html, "a\xC3.htm\x80"},
    };
    for (const auto& c : cases) {
        // A new folder for each row, so that the count of entries below is that row's alone.
        test::ScratchFolder folder;
        const fs::path given = folder.Path() / fs::path(c.given);
        const fs::path written = folder.Path() / fs::path(c.written);
        EXPECT_EQ(ExportFileName(given, c.format), written) << c.written;
        // Gets the name as given, not the one computed above, so it has to add the extension
        // itself.
        ASSERT_TRUE(WriteExportFile(given, c.format, "bytes")) << c.written;
        EXPECT_EQ(test::ReadBytes(written), "bytes") << c.written;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
            << c.written;
    }
}

} // namespace
} // namespace tarvio
