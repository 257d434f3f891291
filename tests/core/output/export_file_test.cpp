#include "output/export_file.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

struct NameCase {
    const char16_t* given;
    ExportFormat format;
    const char16_t* written;
};

class ExportFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ExportFileNameTest, AddsTheExtensionOnlyWhenNeitherSpellingIsAnywhereInTheName) {
    EXPECT_EQ(ExportFileName(GetParam().given, GetParam().format), GetParam().written);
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

} // namespace
} // namespace tarvio
