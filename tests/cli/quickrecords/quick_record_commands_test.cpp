/*
 * Exports a saved list of quick readings through tarvio-cli and holds the files against those the
 * program's own table writer makes in this process. The fixture saves three readings and a private
 * copy of the language folder, then each command line runs with the same units and separator as
 * the in-process writer. One CSV is also spelled out in full, so an error common to both ways
 * still shows. The remaining tests cover translated headings, unreadable input, unwritable output
 * and wrong usage.
 */
#include "core/quickrecords/quick_record_file.h"
#include "core/quickrecords/quick_records_output.h"
#include "core/records/records_output.h"
#include "support/cli_run.h"
#include "support/quick_record_writer.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::QuickReading;
using test::ReadBytes;

// The units and separator every run here works in: kPa, l/h and a decimal comma.
constexpr const char* kUnits = "--pressure-unit 2 --flow-unit 5 --decimal-separator ,";

// Cli() and ExpectedExport() have to agree on kPa, l/h, a decimal comma and the data folder, or
// equal tables would come out as different bytes.
class QuickRecordCommands : public testing::Test {
protected:
    void SetUp() override {
        // A program folder of its own: loading the language rewrites its to-do file.
        fs::create_directories(data);
        fs::copy(test::BuiltProgramFolder() / "language", data / "language",
                 fs::copy_options::recursive);
        // Chosen for the edges of the table: 12500 and 9000 show as 12,5 and 9,0 kPa, 480.5 rounds
        // to 481, and the third reading has no description, a pressure of 3e6 and a negative
        // requested flow, which both show as dashes.
        ASSERT_TRUE(test::WriteQuickRecords(quickFile, {QuickReading(u"Riser 1", 12500, 450, 500),
                                                        QuickReading(u"Riser 1", 9000, 480.5, 0),
                                                        QuickReading(u"", 3e6, 0, -20)}));
    }

    CliResult Cli(const std::string& line) {
        // The line is split into words as a shell would, so paths go in quotes and the common
        // options come ahead of the command.
        return test::RunCli(
            test::ShellWords("--data '" + data.string() + "' " + kUnits + " " + line),
            {"XDG_CONFIG_HOME=" + (folder / "config").string()});
    }
    // Single quotes keep spaces in a path together; the path itself must hold no single quote.
    std::string Quoted(const fs::path& path) const { return "'" + path.string() + "'"; }
    // Builds the words only; the caller hands them to Cli(), sometimes with more added in front or
    // behind.
    std::string Export(const fs::path& in, const std::string& format, const fs::path& out) {
        return "quick-export " + Quoted(in) + " --format " + format + " --output " + Quoted(out);
    }

    // The file's table written in this process by the writer the window's export uses.
    std::string ExpectedExport(ExportFormat format, const std::string& extension) {
        // Settings are put in place before the records are read and the table is made, and the
        // scoped objects undo them on return. They repeat kUnits.
        const test::ScopedProgramFolder programFolder(data / "");
        const test::ScopedPressureUnit pressure(2);
        const test::ScopedFlowUnit flow(5);
        UserLocale comma;
        comma.decimalSeparator = u',';
        const test::ScopedLocale locale(comma);
        const test::ScopedMessageCatalogue catalogue(0);
        QuickRecords records;
        EXPECT_EQ(ReadQuickRecordFile(quickFile, records), DocumentRead::Whole);
        // The name is given bare and the writer adds the extension, which is why the caller has to
        // say which one to read back.
        EXPECT_TRUE(
            SaveRecordsTable(QuickRecordsTable(records), FromPath(folder / "expected"), format));
        return ReadBytes(folder / ("expected" + extension));
    }

    // Declared first, since the two paths below are built from it.
    test::ScratchFolder folder;
    fs::path data = folder / "data";
    fs::path quickFile = folder / "day.qrec";
};

TEST_F(QuickRecordCommands, ExportWritesTheWindowsTableToTheNameTheWriterMakes) {
    // The extension is not always the format's word: html gives .htm.
    const struct {
        const char* format;
        ExportFormat exportFormat;
        const char* extension;
    } cases[] = {{"xls", ExportFormat::Xls, ".xls"},
                 {"html", ExportFormat::Html, ".htm"},
                 {"csv", ExportFormat::Csv, ".csv"}};
    for (const auto& c : cases) {
        const CliResult result = Cli(Export(quickFile, c.format, folder / "list"));
        EXPECT_EQ(result.status, 0) << c.format << result.err;
        EXPECT_EQ(result.out, "");
        // The bare name must not appear beside the file with its extension.
        EXPECT_FALSE(fs::exists(folder / "list")) << c.format;
        EXPECT_EQ(ReadBytes(folder / ("list" + std::string(c.extension))),
                  ExpectedExport(c.exportFormat, c.extension))
            << c.format;
    }
    // The deviance is flow over requested flow: 450 of 500 gives 90,00. A request of 0 cannot be
    // divided by and shows as a dash, and 0 over -20 gives 0,00.
    EXPECT_EQ(ReadBytes(folder / "list.csv"),
              test::Utf16Le("Index\tDescription\tPressure [kPa]\tFlow [l/h]\tRequested flow [l/h]\t"
                            "Deviance [%]\tManufacturer\tValve type\tInitial presetting\t"
                            "Presetting\tDate\tTime\n"
                            "1\tRiser 1\t12,5\t450\t500\t90,00\tBrennvik\tBV-S DN15\t\t2,50\t"
                            "12.05.2026\t10:15:30\n"
                            "2\tRiser 1\t9,0\t481\t0\t-\tBrennvik\tBV-S DN15\t\t2,50\t"
                            "12.05.2026\t10:15:30\n"
                            "3\t\t-----\t0\t-----\t0,00\tBrennvik\tBV-S DN15\t\t2,50\t"
                            "12.05.2026\t10:15:30\n\n",
                            false));
    // A name that holds its extension is kept.
    EXPECT_EQ(Cli(Export(quickFile, "html", folder / "page.HTML")).status, 0);
    // The extension is recognised whatever its case, so .htm is not added to it.
    EXPECT_TRUE(fs::exists(folder / "page.HTML"));
}

TEST_F(QuickRecordCommands, TheHeadingsAreInTheChosenLanguage) {
    ASSERT_EQ(Cli("--language 1 " + Export(quickFile, "csv", folder / "de")).status, 0);
    const std::string bytes = ReadBytes(folder / "de.csv");
    // The English headings must be gone, while the user's own description stays as it was typed.
    EXPECT_EQ(bytes.find(test::Utf16Le("Index\tDescription", false)), std::string::npos);
    EXPECT_NE(bytes.find(test::Utf16Le("Riser 1", false)), std::string::npos);
    EXPECT_NE(bytes.find(test::Utf16Le("Druck [kPa]", false)), std::string::npos);
}

TEST_F(QuickRecordCommands, FailuresGiveAMessageAndWriteNothing) {
    test::WriteBytes(folder / "plain.qrec", "not a document");
    // The input is missing, no document or a folder in the first three cases; in the last it is
    // good, but the output's folder does not exist. That message names out.csv, as the extension
    // is added before the file is opened.
    const struct {
        fs::path in;
        fs::path out;
        std::string message;
    } cases[] = {
        {folder / "missing.qrec", folder / "out",
         "tarvio-cli: cannot read " + (folder / "missing.qrec").string() + "\n"},
        {folder / "plain.qrec", folder / "out",
         "tarvio-cli: cannot read " + (folder / "plain.qrec").string() + "\n"},
        {folder.Path(), folder / "out", "tarvio-cli: cannot read " + folder.Path().string() + "\n"},
        {quickFile, folder / "no folder" / "out",
         "tarvio-cli: cannot write " + (folder / "no folder" / "out.csv").string() +
             ": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const CliResult result = Cli(Export(c.in, "csv", c.out));
        EXPECT_EQ(result.status, 1) << c.in;
        EXPECT_EQ(result.err, c.message);
        EXPECT_FALSE(fs::exists(folder / "out.csv")) << c.in;
    }
    // In order: no output, an unknown format, no input, a second input, and an option that this
    // command does not take.
    for (const std::string& line :
         {"quick-export " + Quoted(quickFile) + " --format csv",
          "quick-export " + Quoted(quickFile) + " --format pdf --output " + Quoted(folder / "a"),
          "quick-export --format csv --output " + Quoted(folder / "a"),
          Export(quickFile, "csv", folder / "a") + " " + Quoted(folder / "b"),
          Export(quickFile, "csv", folder / "a") + " --pdf " + Quoted(folder / "b")})
        EXPECT_EQ(Cli(line).status, 2) << line;
    // The last two lines do name a good input, format and output, so this shows that the words are
    // checked before anything is written.
    EXPECT_FALSE(fs::exists(folder / "a.csv"));
}

} // namespace
} // namespace tarvio
