/*
 * Tests the balance and balance-report commands by running the program on projects written for
 * each test. The first command is checked line by line on its text output. The second is checked
 * through its PDF, which the poppler tools turn back into text and document information. Settings
 * live in a scratch folder, so what a test expects does not depend on the user's own.
 */
#include "core/common/number.h"
#include "core/project/project_file.h"
#include "support/cli_run.h"
#include "support/pdf_file.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <regex>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

// Projects of the shipped valve BV-S DN15 at 10 kPa, run in l/h with a point.
class BalanceCommands : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(config / "Tarvio User Software"); }

    static TBranch Branch(const std::u16string& name, double requested, double flow) {
        TBranch branch;
        branch.Name = name;
        branch.Manufacturer = u"Brennvik";
        branch.Valve = u"BV-S DN15.xml";
        branch.Pressure = 10000;
        branch.Request_Flow = requested;
        branch.Flow = flow;
        return branch;
    }
    fs::path Project(const std::vector<TBranch>& branches) {
        TProject project;
        project.Name = u"Škola";
        // Branches count from 1, so the counter is raised before it serves as the index.
        for (const TBranch& branch : branches)
            project.Branches[size_t(++project.Branch_Count)] = branch;
        const fs::path file = scratch / "school.proj";
        EXPECT_TRUE(WriteProject(file, project));
        return file;
    }
    test::CliResult Cli(const std::string& line) {
        // The fixed options come first, so that each test passes only its command and the expected
        // numbers hold whatever the locale.
        return test::RunCli(test::ShellWords("--flow-unit 5 --decimal-separator . " + line),
                            {"XDG_CONFIG_HOME=" + config.string()});
    }

    // The scratch folder must be declared before config, whose initial value is built from it.
    test::ScratchFolder scratch;
    fs::path config = scratch / "config";
};

TEST_F(BalanceCommands, PrintsALinePerBranchAndTheCounts) {
    // The four branches cover the verdicts: 110 of 100 is +10.0 % and still within, as the limit
    // itself counts; 153 of 200 is -23.5 %; a flow of 0 means not measured; a requested flow of 0
    // leaves nothing to compare with.
    const fs::path file = Project({Branch(u"Riser A", 100, 110), Branch(u"Riser B", 200, 153),
                                   Branch(u"Riser C", 100, 0), Branch(u"Riser D", 0, 80)});
    const test::CliResult result = Cli("balance '" + file.string() + "'");
    ASSERT_EQ(result.status, 0) << result.err;
    // Seven fields parted by tabs. The flows may be empty, which is how a branch without a
    // measurement shows its missing flow.
    const std::regex line(R"((\d+)\t([^\t]*)\t(\d*)\t(\d*)\t([^\t]*)\t([a-z ]+)\t([^\t]*))");
    std::vector<std::string> lines;
    std::istringstream out(result.out);
    for (std::string text; std::getline(out, text);)
        lines.push_back(text);
    // Four branches and the closing line with the counts.
    ASSERT_EQ(lines.size(), 5u) << result.out;
    const std::vector<std::vector<std::string>> fields = {
        {"1", "Riser A", "100", "110", "+10.0 %", "within"},
        {"2", "Riser B", "200", "153", "-23.5 %", "outside"},
        {"3", "Riser C", "100", "", "", "not measured"},
        {"4", "Riser D", "0", "80", "", "no design flow"},
    };
    for (size_t i = 0; i < fields.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, line)) << lines[i];
        // The table holds the first six fields; group 0 of a match is the whole line, hence the
        // shift by one.
        for (size_t f = 0; f < fields[i].size(); ++f)
            EXPECT_EQ(match[f + 1].str(), fields[i][f]) << lines[i];
        // The seventh field is the advised presetting with four decimals. Riser D at index 3 is
        // exempt, having no requested flow to advise on, while the unmeasured Riser C still gets
        // its advice.
        EXPECT_TRUE(std::regex_match(match[7].str(),
                                     std::regex(R"(\d\.\d{4} \(at the measured pressure\))")) ||
                    i == 3)
            << lines[i];
    }
    EXPECT_EQ(lines[4], "4 branches: 2 measured, 1 within ±10 %, 1 outside");
    const std::string wider = Cli("balance --tolerance 30 '" + file.string() + "'").out;
    // The search starts before the final line feed, so it finds the one that ends the line above
    // and the rest is the last line. At 30 % the deviation of -23.5 % moves to the branches
    // within.
    EXPECT_EQ(wider.substr(wider.rfind('\n', wider.size() - 2) + 1),
              "4 branches: 2 measured, 2 within ±30 %, 0 outside\n");
}

TEST_F(BalanceCommands, RefusesWrongUsageBeforeReading) {
    // The project does not exist, so status 2 instead of 1 proves that the command line is checked
    // before the file is opened.
    for (const char* line :
         {"balance --tolerance 101 missing.proj", "balance --tolerance x missing.proj",
          "balance --format pdf --output o missing.proj", "balance-report missing.proj",
          "balance-report missing.proj --pdf o.pdf --paper a5"}) {
        const test::CliResult result = Cli(line);
        EXPECT_EQ(result.status, 2) << line;
        EXPECT_NE(result.err.find("usage"), std::string::npos) << line << result.err;
    }
    EXPECT_EQ(Cli("balance missing.proj").status, 1);
}

TEST_F(BalanceCommands, TheReportOfAHundredBranchesReadsBackPageByPage) {
    TARVIO_PDF_ONLY();
    // The test is skipped only if both attempts fail: the first gives no text and the second does
    // not exit with 0.
    if (test::PopplerOutput("pdftotext -v", "/dev/null").empty() &&
        std::system("pdftotext -v > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    std::vector<TBranch> branches;
    for (int n = 1; n <= 100; ++n)
        branches.push_back(Branch(u"Stoupačka " + FormatInt(n), 300, n % 4 == 0 ? 240 : 310));
    const fs::path file = Project(branches);
    // The firm and the technician come from the settings, while the client, the site and the
    // remark are given on the command line; the first page must show them all.
    test::WriteBytes(config / "Tarvio User Software" / "QorbelTarvio.ini",
                     "[Balancing]\nFirm=Teplo Servis\nTechnician=Jana Nováková\n");
    const fs::path pdf = scratch / "report.pdf";
    const test::CliResult result =
        Cli("balance-report '" + file.string() + "' --pdf '" + pdf.string() +
            "' --client 'Město Kolín' --site 'ZŠ Kmochova' --remark 'East wing'");
    ASSERT_EQ(result.status, 0) << result.err;
    const int pages = test::PdfPageCount(pdf);
    ASSERT_GE(pages, 3);
    const std::string text = test::PdfText(pdf);
    std::vector<std::string> page;
    // pdftotext ends each page with a form feed. The loop stops at the end of the text, so the
    // last form feed adds no empty page.
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = text.find('\f', start);
        if (end == std::string::npos)
            end = text.size();
        page.push_back(text.substr(start, end - start));
    }
    for (const char* head : {"Balancing report", "Teplo Servis", "Jana Nováková", "Město Kolín",
                             "ZŠ Kmochova", "East wing", "Škola", "±10 %", "Report date"})
        EXPECT_NE(page[0].find(head), std::string::npos) << head;
    int tablePages = 0;
    for (int n = 1; n <= pages; ++n) {
        const std::string& shown = page[size_t(n - 1)];
        EXPECT_NE(shown.find("Page " + std::to_string(n) + " of " + std::to_string(pages)),
                  std::string::npos)
            << n;
        // Adds 1 for each page with the table's heading; at least two such pages show that the
        // heading is repeated where the table goes on.
        tablePages += shown.find("Verdict") != std::string::npos;
    }
    EXPECT_GE(tablePages, 2);
    // Every branch once in the comparison's table: its number, its name and its verdict on one
    // line.
    for (int n = 1; n <= 100; ++n) {
        // The spaces required after each number keep branch 1 from matching 10 or 100, and the dot
        // does not match a line feed, so the verdict must stand on the same line.
        const std::regex row("(^|\\n) *" + std::to_string(n) + " +Stoupačka " + std::to_string(n) +
                             " +300 +(310|240) .*(within|outside)");
        const auto found = std::distance(std::sregex_iterator(text.begin(), text.end(), row),
                                         std::sregex_iterator());
        EXPECT_EQ(found, 1) << n;
    }
    // All 25 branches outside deviate by the same -20.0 %; the first of them, number 4, is the one
    // named.
    EXPECT_NE(
        text.find("75 of 100 branches within ±10 %; largest deviation -20.0 % at Stoupačka 4"),
        std::string::npos);
    // An empty piece at the end is passed over, so the signature block is looked for on the last
    // page with text.
    const std::string& last = page.back().empty() ? page[page.size() - 2] : page.back();
    for (const char* end : {"Signature", "Place", "Date", "Name"})
        EXPECT_NE(last.find(end), std::string::npos) << end;
    const std::string info = test::PopplerOutput("pdfinfo", pdf);
    EXPECT_NE(info.find("Title:           Balancing report - Škola"), std::string::npos) << info;
    EXPECT_NE(info.find("Author:          Tarvio User Software 15.2.0"), std::string::npos);
    EXPECT_NE(info.find("Creator:         Tarvio User Software 15.2.0"), std::string::npos);
    EXPECT_NE(info.find("CreationDate:"), std::string::npos);
}

} // namespace
} // namespace tarvio
