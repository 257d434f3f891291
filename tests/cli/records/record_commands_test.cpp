/*
 * Runs the record commands of tarvio-cli on a stored sample and on small documents written by the
 * tests, and checks what they print and write. Copying must give a saved record back byte for
 * byte, the export is compared with a table spelled out here, and the report is compared line by
 * line as text and page by page as a PDF. Commands run with a settings folder inside the scratch
 * folder, so units and language come from the options given or the program's defaults. The sample
 * has two series: the export holds both, the report just the first.
 */
#include "support/cli_run.h"
#include "support/pdf_file.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvio {
namespace {

using test::CliResult;

// 8-bit text ending in a line break; Document() puts the body after it and converts the two
// together.
const std::string kDeclaration =
    "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";

// The sample is stored as UTF-8 and converted to the form that records have on disk. It serves
// both as input and as the expected copy.
std::string SampleBytes() {
    return test::Utf16Le(test::ReadBytes(test::TestData("records/sample.reco.utf8")));
}

class RecordCommands : public testing::Test {
protected:
    // With a user data folder of its own, so no language of the user's settings plays a part.
    CliResult Cli(const std::vector<std::string>& words) const {
        // One folder for both variables: XDG_CONFIG_HOME is the one used on Linux, APPDATA on
        // Windows.
        const std::string settings = (folder / "settings").string();
        return test::RunCli(words, {"XDG_CONFIG_HOME=" + settings, "APPDATA=" + settings});
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    // Gives back the path it wrote to, so the result can go straight into the command words.
    std::string File(const std::string& name, const std::string& bytes) const {
        test::WriteBytes(folder / name, bytes);
        return Path(name);
    }
    // Writes to in.reco each time, so a second call in one test would replace the first document.
    std::string Document(const std::string& body) const {
        return File("in.reco", test::Utf16Le(kDeclaration + body));
    }
    test::ScratchFolder folder;
};

TEST_F(RecordCommands, CopyReproducesASavedRecordByteForByte) {
    const std::string in = File("in.reco", SampleBytes());
    // Numbers are saved the same way under either separator; a comma slipping into the file would
    // break the comparison.
    for (const char* separator : {".", ","}) {
        const CliResult result =
            Cli({"--decimal-separator", separator, "record-copy", in, Path("out.reco")});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(test::ReadBytes(folder / "out.reco"), SampleBytes()) << separator;
    }
}

TEST_F(RecordCommands, CopyAppendsTheExtensionAsSaveDoes) {
    const std::string in = File("in.reco", SampleBytes());
    ASSERT_EQ(Cli({"record-copy", in, Path("copy")}).status, 0);
    EXPECT_EQ(test::ReadBytes(folder / "copy.reco"), SampleBytes());
    // The file goes under the completed name alone, not under the bare one as well.
    EXPECT_FALSE(std::filesystem::exists(folder / "copy"));
    // An extension in capitals counts as given, so no second one is added.
    ASSERT_EQ(Cli({"record-copy", in, Path("copy.RECO")}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "copy.RECO"));
}

TEST_F(RecordCommands, CopyGivesEverySampleItsDate) {
    // The sample has a time but no date of its own; the date stands once at the head of the
    // record.
    const std::string in = Document("<Record>\n"
                                    "\t<Date>7.3.2014</Date>\n"
                                    "\t<Records>\n"
                                    "\t\t<Measure>\n"
                                    "\t\t\t<Time>23:59:59</Time>\n"
                                    "\t\t</Measure>\n"
                                    "\t</Records>\n"
                                    "</Record>\n");
    ASSERT_EQ(Cli({"record-copy", in, Path("out.reco")}).status, 0);
    const std::string out = test::ReadBytes(folder / "out.reco");
    // The copy writes the record's date into the sample, ahead of its time. The pressure missing
    // from the input comes out as an empty element.
    EXPECT_NE(out.find(test::Utf16Le("\t\t<Measure>\n"
                                     "\t\t\t<Date>7.3.2014</Date>\n"
                                     "\t\t\t<Time>23:59:59</Time>\n"
                                     "\t\t\t<Pressure></Pressure>\n",
                                     false)),
              std::string::npos);
}

// The sample's table in Pa and l/h: both series, the second without dates.
const std::string kSampleTable = "Date\tTime\tPressure [Pa]\tFlow [l/h]\tTemperature [°C]\n"
                                 "7.3.2014\t23:59:58\t12501\t352\t45.2\n"
                                 "7.3.2014\t23:59:59\t12480\t352\t45.1\n"
                                 "8.3.2014\t0:00:00\t12460\t352\t45.1\n"
                                 "\t0:10:00\t8000\t280\t40.5\n"
                                 "\t0:10:01\t8010\t281\t40.4\n"
                                 "\n";

TEST_F(RecordCommands, ExportWritesTheWindowsTableUnderTheFormatsExtension) {
    const std::string in = File("in.reco", SampleBytes());
    // Pa and l/h, the units that the expected table is written in.
    const std::vector<std::string> units = {"--pressure-unit", "0", "--flow-unit", "5"};
    // start is what the file must begin with: for csv the whole table, for the others the first
    // few bytes. The xls bytes carry a length of 8 because they hold zeros, at which a plain
    // literal would end. page.html already has an extension and keeps it, while the two bare names
    // get theirs added.
    const struct {
        const char* format;
        const char* output;
        const char* written;
        std::string start;
    } cases[] = {
        {"csv", "list", "list.csv", test::Utf16Le(kSampleTable, false)},
        {"xls", "list", "list.xls", std::string("\x09\x08\x08\x00\x00\x00\x10\x00", 8)},
        {"html", "page.html", "page.html", test::Utf16Le("<html><head>\n")},
    };
    for (const auto& c : cases) {
        // A fresh copy for each format, with the unit options ahead of the command's own words.
        std::vector<std::string> words = units;
        for (const std::string& word :
             {std::string("record-export"), in, std::string("--format"), std::string(c.format),
              std::string("--output"), Path(c.output)})
            words.push_back(word);
        const CliResult result = Cli(words);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
        const std::string bytes = test::ReadBytes(folder / c.written);
        // Only as much as start holds is compared; the checks below look further into the xls and
        // html files.
        EXPECT_EQ(bytes.substr(0, c.start.size()), c.start) << c.format;
    }
    // Every cell of the table, the numbers as numbers: the last is the temperature 40.4.
    const std::string xls = test::ReadBytes(folder / "list.xls");
    const double last = 40.4;
    // The value's eight bytes end four bytes before the end of the file, hence 12 back. They are
    // compared as this machine stores a double, so a number written as text would fail.
    EXPECT_EQ(xls.substr(xls.size() - 12, 8), std::string(reinterpret_cast<const char*>(&last), 8));
    const std::string html = test::ReadBytes(folder / "page.html");
    EXPECT_NE(html.find(test::Utf16Le("<td>0:10:01</td>\n", false)), std::string::npos);
}

TEST_F(RecordCommands, ReportPrintsTheFirstSeriesUnderItsPageHead) {
    const std::string in = File("in.reco", SampleBytes());
    // The page is 90 characters wide. In the head, "Records" (7), 65 blanks, "Page 1" (6) and 12
    // blanks make up the 90, and below it five columns of 18, aligned right, do the same.
    const std::string rule(90, '-');
    const std::string expected = " \n"
                                 "Records" +
                                 std::string(65, ' ') + "Page 1" + std::string(12, ' ') + "\n" +
                                 rule +
                                 "\n"
                                 "Place                : Plant room, riser 2\n"
                                 "Description          : Night set-back across midnight\n"
                                 "Valve                : Brennvik          \n"
                                 "Type                 : BV-S DN15         \n"
                                 "Preset               : 3.5               \n" +
                                 rule +
                                 "\n"
                                 "              Date              Time     Pressure [Pa]        "
                                 "Flow [l/h]  Temperature [°C]\n" +
                                 rule +
                                 "\n"
                                 "          7.3.2014          23:59:58             12501           "
                                 "    352              45.2\n"
                                 "          7.3.2014          23:59:59             12480           "
                                 "    352              45.1\n"
                                 "          8.3.2014           0:00:00             12460           "
                                 "    352              45.1\n";
    const CliResult printed =
        Cli({"--pressure-unit", "0", "--flow-unit", "5", "record-report", in});
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, expected);
    // With --output the same text goes to the file and nothing to standard output.
    const CliResult written = Cli({"--pressure-unit", "0", "--flow-unit", "5", "record-report", in,
                                   "--output", Path("report.txt")});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(test::ReadBytes(folder / "report.txt"), expected);
}

TEST_F(RecordCommands, ReportPrintsIntoAPdfPageByPage) {
    TARVIO_PDF_ONLY();
    // 61 samples: the last one on a second page under a full page head.
    std::string body = "<Record>\n\t<Place>Riser 4</Place>\n\t<Options>1</Options>\n\t<Records>\n";
    // The seconds run from 10 to 59 and start over at the 51st sample, so they stay valid with two
    // digits. The pressure tells the samples apart instead: the 61st has 61000, printed as 61.0.
    for (int i = 0; i < 61; ++i)
        body += "\t\t<Measure>\n\t\t\t<Time>10:00:" + std::to_string(10 + i % 50) +
                "</Time>\n\t\t\t<Pressure>" + std::to_string(1000 * (i + 1)) +
                "</Pressure>\n\t\t</Measure>\n";
    const std::string in = Document(body + "\t</Records>\n</Record>\n");
    const auto pdf = folder / "table.pdf";
    const CliResult result = Cli({"record-report", in, "--pdf", pdf.string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    ASSERT_EQ(test::PdfPageCount(pdf), 2);
    const std::string text = test::PdfText(pdf);
    // A form feed parts the pages in the extracted text, so whatever is found after it is on the
    // second page.
    const size_t second = text.find('\f');
    ASSERT_NE(second, std::string::npos);
    // Searching from the form feed on shows that the page head, with its place, is printed again
    // and not just on page one.
    EXPECT_NE(text.find("Page 2", second), std::string::npos) << text;
    EXPECT_NE(text.find("Riser 4", second), std::string::npos);
    // Has to hold for the last check to mean something: a text not found gives npos, which is
    // greater than any position.
    EXPECT_NE(text.find("61.0"), std::string::npos);
    // The 60th sample ends the first page and the 61st opens the second, so a change in the lines
    // per page shows here.
    EXPECT_LT(text.find("60.0"), second);
    EXPECT_GT(text.find("61.0"), second);

    // The PDF's folder does not exist; the failure is reported as for the other outputs, with the
    // path and the system's reason.
    const CliResult failed =
        Cli({"record-report", in, "--pdf", (folder / "missing" / "table.pdf").string()});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "tarvio-cli: cannot write " +
                              (folder / "missing" / "table.pdf").string() +
                              ": No such file or directory\n");
}

TEST_F(RecordCommands, ExportAndReportSpeakTheChosenLanguage) {
    const std::string in = File("in.reco", SampleBytes());
    // Loading a language writes its to-do file into the program folder: a copy of its own.
    const auto data = folder / "data";
    std::filesystem::copy(test::BuiltProgramFolder(), data,
                          std::filesystem::copy_options::recursive);
    const CliResult report = Cli({"--data", data.string(), "--language", "1", "record-report", in});
    EXPECT_EQ(report.status, 0) << report.err;
    // One word from the page head and one from the lines below it, so both parts are shown to be
    // translated.
    EXPECT_NE(report.out.find("Aufzeichnungen"), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("Beschreibung"), std::string::npos);
    ASSERT_EQ(Cli({"--data", data.string(), "--language", "1", "record-export", in, "--format",
                   "csv", "--output", Path("de")})
                  .status,
              0);
    // Five letters at two bytes each make the 10; the csv starts right with its first heading.
    EXPECT_EQ(test::ReadBytes(folder / "de.csv").substr(0, 10), test::Utf16Le("Datum", false));
}

} // namespace
} // namespace tarvio
