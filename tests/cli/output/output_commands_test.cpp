/*
 * Runs the export, report, copy and new-project commands of tarvio-cli and compares what they
 * write with what the core code gives for the same project inside the test process. SetUp writes
 * that project to disk, Cli runs a command line on it, and InProcess opens the same file for
 * ExpectedExport and ExpectedReport. The two sides agree only while InProcess sets the same units,
 * decimal separator and language as the command line. PDF output is read back with tools instead:
 * its document information, page count, words and their positions.
 */
#include "core/common/number.h"
#include "core/main/project_session.h"
#include "core/output/project_export.h"
#include "core/output/project_report.h"
#include "core/output/report_printing.h"
#include "core/project/project_file.h"
#include "core/records/record_file.h"
#include "support/cli_run.h"
#include "support/pdf_file.h"
#include "support/platform.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::ReadBytes;

// The units and separator every run here works in: kPa, l/h and a decimal comma.
constexpr const char* kUnits = "--pressure-unit 2 --flow-unit 5 --decimal-separator ,";

// The project has twelve branches, enough for its report to run onto a second page, which several
// tests look for.
class OutputCommands : public testing::Test {
protected:
    void SetUp() override {
        // A program folder of its own: loading the language rewrites its to-do file.
        fs::create_directories(data);
        for (const char* part : {"new.proj", "Valves", "language"})
            fs::copy(test::BuiltProgramFolder() / part, data / part, fs::copy_options::recursive);
        // WriteSettings writes straight into this folder and does not create it. Until a test
        // calls it there is no settings file, so commands run without one.
        fs::create_directories(config / "Tarvio User Software");
        TProject project;
        project.Name = u"Škola Nové Město";
        project.State = 2;
        project.Input_Pressure = 45000;
        project.Use_Main_Valve = true;
        project.Branches[0].Manufacturer = u"Brennvik";
        project.Branches[0].Valve = u"BV-S DN40.xml";
        project.Branches[0].Presetting = 4.25;
        project.Branch_Count = 12;
        // Slots 1 to 12 are the counted branches; slot 0 is filled separately above. Values grow
        // with the slot so that rows can be told apart: slot 12 is "Riser 12" with pressure 12000
        // and flow 120.5 * 12 = 1446.
        for (int slot = 1; slot <= project.Branch_Count; ++slot) {
            TBranch& branch = project.Branches[slot];
            branch.Name = u"Riser " + FormatInt(slot);
            branch.Manufacturer = u"Brennvik";
            branch.Valve = u"BV-S DN15.xml";
            branch.Pressure = 1000.0 * slot;
            branch.Request_Flow = 120.5 * slot;
            branch.Presetting = 2.5;
            // Odd slots get a date and even ones none, so the output has to cope with both.
            branch.Date = slot % 2 ? u"03.05.2024" : u"";
        }
        // A fatal failure here keeps the test body from running, so no test works on a project
        // that was not written.
        ASSERT_TRUE(WriteProject(projectFile, project));
    }

    // ShellWords splits the line as a shell would, so paths should pass through Quoted to stay one
    // word. The units come before `line`, which may therefore open with another option such as
    // `--language 1`.
    CliResult Cli(const std::string& line) {
        return test::RunCli(
            test::ShellWords("--data '" + data.string() + "' " + kUnits + " " + line),
            {"XDG_CONFIG_HOME=" + config.string()});
    }
    std::string Quoted(const fs::path& path) const { return "'" + path.string() + "'"; }

    // The project as the command opens it, in its units, in this process.
    template <class Use> void InProcess(Use use) {
        // These scoped objects live until the function returns, so both opening the project and
        // `use` run under them. The values 2, 5 and the comma repeat kUnits and must change
        // together with it. Appending "" ends the folder path with a separator.
        const test::ScopedProgramFolder programFolder(data / "");
        const test::ScopedPressureUnit pressure(2);
        const test::ScopedFlowUnit flow(5);
        UserLocale comma;
        comma.decimalSeparator = u',';
        const test::ScopedLocale locale(comma);
        const test::ScopedMessageCatalogue catalogue(0);
        ProjectSession session;
        ASSERT_TRUE(session.New(ValveSelection{}));
        ASSERT_EQ(session.Open(projectFile).read, DocumentRead::Whole);
        use(session.Project());
    }

    // The writer gets the name without an extension and adds its own: for Html, "expected" is read
    // back as "expected.htm". Csv and CsvUtf8 share expected.csv, so the bytes are read straight
    // after each save.
    std::string ExpectedExport(ExportFormat format, const std::string& extension) {
        InProcess([&](const TProject& project) {
            ASSERT_TRUE(SaveProjectExport(ProjectExportTable(project),
                                          FromPath(folder / "expected"), format));
        });
        return ReadBytes(folder / ("expected" + extension));
    }

    // ASSERT macros need a function returning void, so the lines leave through the captured
    // vector. If opening fails, `use` is not called and the result is empty. The state text is
    // given by hand here, whereas the command has to find it from State 2 in the file.
    std::vector<Text> ExpectedReport() {
        std::vector<Text> lines;
        InProcess([&](const TProject& project) {
            lines = ProjectReport(project, u"Balanced project").Lines();
        });
        return lines;
    }

    // Every line gets a line feed, the last included, which is how the command's text must end
    // too.
    static std::string Utf8Lines(const std::vector<Text>& lines) {
        std::string text;
        for (const Text& line : lines)
            text += ToUtf8(line) + "\n";
        return text;
    }

    // Has to come before the Cli call it is meant for, as the settings are read by that run.
    void WriteSettings(const std::string& ini) {
        test::WriteBytes(config / "Tarvio User Software" / "QorbelTarvio.ini", ini);
    }

    // A workbook's creation time, the same in the program and here.
    test::ScopedEnvironment epoch{"SOURCE_DATE_EPOCH", "1700000000"};
    // Declared ahead of the paths because they are built from it in declaration order.
    test::ScratchFolder folder;
    fs::path data = folder / "data";
    fs::path config = folder / "config";
    fs::path projectFile = folder / "school.proj";
};

TEST_F(OutputCommands, ExportWritesTheMenusBytesToTheNameTheWriterMakes) {
    const struct {
        const char* format;
        ExportFormat exportFormat;
        const char* extension;
    } cases[] = {{"xls", ExportFormat::Xls, ".xls"},
                 {"html", ExportFormat::Html, ".htm"},
                 {"csv", ExportFormat::Csv, ".csv"},
                 {"xlsx", ExportFormat::Xlsx, ".xlsx"},
                 {"csv-utf8", ExportFormat::CsvUtf8, ".csv"}};
    for (const auto& c : cases) {
        const CliResult result = Cli("export " + Quoted(projectFile) + " --format " + c.format +
                                     " --output " + Quoted(folder / "list"));
        EXPECT_EQ(result.status, 0) << c.format << result.err;
        EXPECT_TRUE(result.out.empty());
        // The extension must be added to the name, with no file left under the bare name.
        EXPECT_FALSE(fs::exists(folder / "list")) << c.format;
        // Compared within the round, because csv and csv-utf8 both write list.csv and the later
        // one replaces the earlier.
        EXPECT_EQ(ReadBytes(folder / ("list" + std::string(c.extension))),
                  ExpectedExport(c.exportFormat, c.extension))
            << c.format;
    }
    // A name that holds its extension is kept.
    EXPECT_EQ(Cli("export " + Quoted(projectFile) + " --format html --output " +
                  Quoted(folder / "page.HTML"))
                  .status,
              0);
    // The kept extension differs from the writer's own ".htm" in both length and case; only the
    // name is kept, the bytes are those of any html export.
    EXPECT_EQ(ReadBytes(folder / "page.HTML"), ExpectedExport(ExportFormat::Html, ".htm"));
}

// "-" puts on standard output the bytes the command writes into a file.
TEST_F(OutputCommands, StandardOutputHoldsTheBytesOfTheFile) {
    const std::string p = Quoted(projectFile);
    // F/ stands for the scratch folder and is replaced in the loop. Each `toFile` must contain it,
    // since replace throws when find returns npos.
    const struct {
        std::string toFile;
        std::string toStandardOutput;
        const char* written;
    } cases[] = {
        {"export " + p + " --format xlsx --output F/x", "export " + p + " --format xlsx --output -",
         "x.xlsx"},
        {"export " + p + " --format xls --output F/x", "export " + p + " --format xls --output -",
         "x.xls"},
        {"export " + p + " --format csv-utf8 --output F/x",
         "export " + p + " --format csv-utf8 --output -", "x.csv"},
        {"report " + p + " --output F/x.txt", "report " + p + " --output -", "x.txt"},
        {"project-copy " + p + " F/x.proj", "project-copy " + p + " -", "x.proj"},
        {"new-project F/x.proj", "new-project -", "x.proj"},
    };
    for (const auto& c : cases) {
        std::string toFile = c.toFile;
        toFile.replace(toFile.find("F/"), 2, folder.Path().string() + "/");
        ASSERT_EQ(Cli(toFile).status, 0) << toFile;
        const CliResult result = Cli(c.toStandardOutput);
        EXPECT_EQ(result.status, 0) << c.toStandardOutput << result.err;
        // A workbook carries its creation time, so two separate xlsx runs can match because
        // `epoch` fixes it for both.
        EXPECT_EQ(result.out, ReadBytes(folder / c.written)) << c.toStandardOutput;
        // The last two cases both write x.proj. Removing it keeps new-project from being compared
        // with the file project-copy left.
        fs::remove(folder / c.written);
        // If "-" were taken for a name, the file would appear in the working folder, bare or with
        // an extension added.
        for (const char* stray : {"-", "-.xlsx", "-.xls", "-.csv", "-.txt"})
            EXPECT_FALSE(fs::exists(fs::current_path() / stray)) << c.toStandardOutput;
    }
}

// pdfinfo's document information: the document and the project's or record's name in the
// user's language, the program as author, the creation date.
TEST_F(OutputCommands, ReportPdfsNameTheirTitleAuthorAndCreationDate) {
    TARVIO_PDF_ONLY();
    RecordModel record;
    // The count must match the entries filled. Records start at slot 0, unlike the branches in
    // SetUp, which start at 1.
    record.RecordCount = 1;
    record.RecordTexts.Place = u"Kotelna č. 2";
    record.RecordSet[0] = {u"7.3.2014", u"10:00:00", u"10000", u"300", u"20"};
    ASSERT_TRUE(WriteRecordFile(folder / "night.reco", record));
    const struct {
        std::string line;
        const char* title;
    } cases[] = {
        {"report " + Quoted(projectFile), "Project report: Škola Nové Město"},
        {"--language 2 report " + Quoted(projectFile), "Zpráva o projektu: Škola Nové Město"},
        {"--language 1 record-report " + Quoted(folder / "night.reco"),
         "Tabelle der Aufzeichnungen: Kotelna č. 2"},
    };
    for (const auto& c : cases) {
        const fs::path pdf = folder / "report.pdf";
        ASSERT_EQ(Cli(c.line + " --pdf " + Quoted(pdf)).status, 0) << c.line;
        const std::string info = test::PopplerOutput("pdfinfo -isodates", pdf);
        // The padding is pdfinfo's own column layout, and the closing line feed makes sure the
        // title ends there.
        EXPECT_NE(info.find(std::string("Title:           ") + c.title + "\n"), std::string::npos)
            << info;
        EXPECT_NE(info.find("Author:          Tarvio User Software 15.2.0\n"), std::string::npos)
            << info;
        // SOURCE_DATE_EPOCH of the fixture.
        EXPECT_NE(info.find("CreationDate:    2023-11-14T22:13:20Z\n"), std::string::npos) << info;
    }
}

// Checks the expected text itself first. Without that, a project that failed to open would give no
// lines, and an empty print could pass for a match.
TEST_F(OutputCommands, ReportPrintsEveryPreviewLineAsItStands) {
    const std::vector<Text> lines = ExpectedReport();
    const std::string expected = Utf8Lines(lines);
    // Two pages, the head on each, the state as the project page shows it.
    EXPECT_NE(expected.find("\n\f\n\n"), std::string::npos);
    // The two blanks before the line feed belong to the line; a command that trimmed its lines
    // would fail the comparison below.
    EXPECT_NE(expected.find("State of Project     : Balanced project  \n"), std::string::npos);
    EXPECT_NE(expected.find("Page 2"), std::string::npos);

    const CliResult printed = Cli("report " + Quoted(projectFile));
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, expected);

    const CliResult written =
        Cli("report " + Quoted(projectFile) + " --output " + Quoted(folder / "report.txt"));
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_TRUE(written.out.empty());
    EXPECT_EQ(ReadBytes(folder / "report.txt"), expected);
}

// Finding the German label is not enough: the English one must be gone as well, so that the label
// is replaced and not added.
TEST_F(OutputCommands, ReportShowsItsLabelsInTheLanguageGiven) {
    const CliResult german = Cli("--language 1 report " + Quoted(projectFile));
    EXPECT_EQ(german.status, 0) << german.err;
    EXPECT_NE(german.out.find("Seite 2"), std::string::npos) << german.out;
    EXPECT_EQ(german.out.find("Page 2"), std::string::npos);
}

TEST_F(OutputCommands, ReportPrintsIntoAPdfWithTheMarginsOfTheSettings) {
    TARVIO_PDF_ONLY();
    // The same three numbers go into PrintMargins below as left, top, bottom, and the two places
    // must stay in step.
    WriteSettings("[Print]\nLeft=40\nTop=30\nBottom=20\n");
    const fs::path pdf = folder / "report.pdf";
    const CliResult result = Cli("report " + Quoted(projectFile) + " --pdf " + Quoted(pdf) +
                                 " --output " + Quoted(folder / "report.txt"));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(ReadBytes(folder / "report.txt"), Utf8Lines(ExpectedReport()));
    ASSERT_EQ(test::PdfPageCount(pdf), 2);

    const test::PdfLayout layout = test::PdfWords(pdf);
    ASSERT_FALSE(layout.words.empty());
    // 210 mm are 210 / 25.4 * 72 = 595.3 points, hence the tolerance of 1.
    EXPECT_NEAR(layout.pageWidth, 595, 1); // A4 portrait
    // A4 at 1200 dots per inch with no margins of its own: 14031 dots high.
    const PrintLayout print = ReportPrintLayout(1200, 1200, 14031, PrintMargins{40, 30, 20});
    // Turns printer dots into PDF points, 72 to the inch: 1200 dots are 72 points, one dot is
    // 0.06. The tolerance of 0.5 points used below is thus about 8 dots.
    const auto points = [](int dots) { return dots * 72.0 / 1200; };
    // The first word of each page, "Project", opens its fourth line, at the left edge: half the
    // left margin.
    std::vector<test::PdfWord> heads;
    // A word opens a page when its page differs from that of the last head. This relies on the
    // words of a page standing together, topmost first.
    for (const test::PdfWord& word : layout.words)
        if (heads.empty() || heads.back().page != word.page)
            heads.push_back(word);
    ASSERT_EQ(heads.size(), 2u);
    for (const test::PdfWord& head : heads) {
        EXPECT_EQ(head.text, "Project") << head.page;
        EXPECT_NEAR(head.xMin, points(print.leftEdge), 0.5) << head.page;
        // Three lines lie above the fourth, so it starts three steps below the top edge.
        EXPECT_NEAR(head.yMin, points(print.topEdge + 3 * print.lineStep), 0.5) << head.page;
    }
    // The widest line, 123 characters with its third label at the 83rd, is drawn narrow enough
    // to end as far from the sheet's right edge as it starts from the left.
    const auto first =
        std::find_if(layout.words.begin(), layout.words.end(),
                     [](const test::PdfWord& word) { return word.text == "Pressure"; });
    // Must stop the test here, as the search below reads through `first`.
    ASSERT_NE(first, layout.words.end());
    // "Initial" may occur elsewhere, so the word must also sit at the same height, within 0.1
    // points, as the first label.
    const auto third = std::find_if(first, layout.words.end(), [&](const test::PdfWord& word) {
        return word.text == "Initial" && std::abs(word.yMin - first->yMin) < 0.1;
    });
    ASSERT_NE(third, layout.words.end());
    // From column 1 to column 83 there are 82 character widths. This holds for a font of fixed
    // width, and the next line then scales it to all 123 characters.
    const double characterWidth = (third->xMin - first->xMin) / 82;
    EXPECT_NEAR(characterWidth * 123, layout.pageWidth - 2 * points(print.leftEdge), 0.5);
    const std::string text = test::PdfText(pdf);
    // The name tests accented letters, and "Riser 12" with its 1446 l/h comes from the last
    // branch, so the table must have been printed to its end.
    for (const char* word : {"Škola Nové Město", "Riser 12", "Balanced project", "1446 l/h"})
        EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
}

} // namespace
} // namespace tarvio
