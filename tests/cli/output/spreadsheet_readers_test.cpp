// A Czech user's exports read back by Python's spreadsheet readers, where they are installed:
// xlrd takes the XLS through the code page its record names, openpyxl the XLSX with its cell
// types, its widths and every letter.
#include "core/common/user_locale.h"
#include "core/lang/message_catalogue.h"
#include "core/main/project_session.h"
#include "core/output/project_export.h"
#include "core/output/xls_number.h"
#include "core/project/project_file.h"
#include "support/cli_run.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

// Standard output of a shell command line.
std::string Output(const std::string& line) {
    // Collects what the command prints. The exit status is dropped, so callers judge a run by its
    // text alone; a pipe that cannot be opened gives the same empty string as a silent command.
    std::string out;
    // pclose as the deleter closes the pipe and waits for the child on either return.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    std::array<char, 4096> buffer;
    // A read of 0 bytes ends the loop, at the end of the output or on an error; a short read is
    // appended by its count.
    for (size_t got; (got = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        out.append(buffer.data(), got);
    return out;
}

// The Python of the system that has the module, else nothing (Debian's python3-MODULE).
std::string PythonWith(const std::string& module) {
    // The system's interpreter is asked first, so a python3 found earlier on the PATH, as in a
    // virtual environment, does not hide its packages. The 1 is printed after the import, so a
    // missing module gives empty output and the next interpreter is tried.
    for (const char* python : {"/usr/bin/python3", "python3"})
        if (Output(std::string(python) + " -c 'import " + module + "; print(1)' 2>/dev/null") ==
            "1\n")
            return python;
    // The tests take the empty string as the sign to skip themselves.
    return {};
}

// Each cell as "row column kind value" a line, the value as Python prints it.
std::map<std::pair<int, int>, std::string> CellLines(const std::string& out) {
    std::map<std::pair<int, int>, std::string> cells;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        int row = 0;
        int column = 0;
        int used = 0;
        // %n stores how many characters were used and is not counted in the result, hence 2. "4 0
        // s Stoupačka" gives row 4, column 0, used 4 and keeps "s Stoupačka". Lines that start
        // with a word, such as "codepage 1250", fail at the first %d and are left out.
        if (std::sscanf(line.c_str(), "%d %d %n", &row, &column, &used) == 2)
            cells[{row, column}] = line.substr(static_cast<size_t>(used));
    }
    return cells;
}

// Puts two accounts of one saved project side by side: Export() has the program write it from a
// process of its own, Expected() builds the same table in this process. Both must work with the
// same language, units and separator, or the cells differ for no fault of the writer.
class SpreadsheetReaders : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data);
        // The program gets a data folder of its own, because loading a language writes into the
        // folder.
        for (const char* part : {"new.proj", "Valves", "language"})
            fs::copy(test::BuiltProgramFolder() / part, data / part, fs::copy_options::recursive);
        TProject project;
        project.Name = u"Škola Nové Město – přízemí";
        project.State = 2;
        // Read back as 45 under the kPa that the export is asked for.
        project.Input_Pressure = 45000;
        project.Branch_Count = 3;
        const char16_t* names[] = {u"Stoupačka č. 1", u"Kuchyň, jídelna", u"Ředitelna \"A\""};
        // Branches are filled from slot 1 on, while names counts from 0. The numbers grow with the
        // slot, such as 1250, 2500 and 3750 for the pressure, so a mixed-up row shows.
        for (int slot = 1; slot <= 3; ++slot) {
            TBranch& branch = project.Branches[slot];
            branch.Name = names[slot - 1];
            branch.Pressure = 1250.0 * slot;
            branch.Request_Flow = 120.5 * slot;
            branch.Presetting = 2.5;
            branch.Date = u"03.05.2024";
        }
        // The letter š in the file name takes a non-ASCII path through the command line too. A
        // failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(WriteProject(folder / "škola.proj", project));
    }

    // The program's export, in Czech, kPa and l/h, with a decimal comma.
    void Export(const std::string& format) {
        // The output is named without an extension; the scripts below open export.xls and
        // export.xlsx, the names the program makes of it. A configuration folder inside the
        // scratch folder keeps the user's own settings out.
        const test::CliResult result = test::RunCli(
            {"--data", data.string(), "--language", "2", "--pressure-unit", "2", "--flow-unit", "5",
             "--decimal-separator", ",", "export", (folder / "škola.proj").string(), "--format",
             format, "--output", (folder / "export").string()},
            {"XDG_CONFIG_HOME=" + (folder / "config").string()});
        ASSERT_EQ(result.status, 0) << result.err;
    }

    // The table the export holds, laid out here as the command lays it out.
    TextTable Expected() {
        // The scoped objects put the global settings back when the function ends. Their values
        // repeat the options in Export(): change one side and the other must follow. The empty
        // path part gives the folder its trailing separator.
        const test::ScopedProgramFolder programFolder(data / "");
        const test::ScopedPressureUnit pressure(2);
        const test::ScopedFlowUnit flow(5);
        UserLocale comma;
        comma.decimalSeparator = u',';
        const test::ScopedLocale locale(comma);
        const test::ScopedMessageCatalogue catalogue;
        LoadLanguageIndex();
        SetCurrentLanguage(2);
        LoadTranslationTable();
        ProjectSession session;
        // EXPECT rather than ASSERT, since ASSERT needs a function that returns nothing and this
        // one returns the table.
        EXPECT_TRUE(session.New(ValveSelection{}));
        EXPECT_EQ(session.Open(folder / "škola.proj").read, DocumentRead::Whole);
        return ProjectExportTable(session.Project());
    }

    // The script goes through a file, so its quotes need no escaping for the shell. Python's
    // output is forced to UTF-8 whatever the locale, and its errors are joined to the output, so a
    // traceback shows up in the failed check.
    std::string Run(const std::string& python, const std::string& script) {
        test::WriteBytes(folder / "read.py", script);
        return Output("PYTHONIOENCODING=utf-8 " + python + " '" + (folder / "read.py").string() +
                      "' '" + folder.Path().string() + "' 2>&1");
    }

    // Must stay ahead of data, whose initial value is built from it.
    test::ScratchFolder folder;
    fs::path data = folder / "data";
};

TEST_F(SpreadsheetReaders, XlrdReadsEveryCzechLetterOfTheXls) {
    const std::string python = PythonWith("xlrd");
    if (python.empty())
        GTEST_SKIP() << "xlrd is not installed (Debian: python3-xlrd)";
    Export("xls");
    // Blank cells are printed as well, so the count can be held against rows times columns.
    // Numbers go through repr, whose digits read back as the same double.
    const std::string out = Run(python, R"(import sys, xlrd
book = xlrd.open_workbook(sys.argv[1] + "/export.xls")
print("codepage", book.codepage)
sheet = book.sheet_by_index(0)
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        kind = "n" if cell.ctype == xlrd.XL_CELL_NUMBER else "s"
        print(r, c, kind, repr(cell.value) if kind == "n" else cell.value)
)");
    // The expected line is 14 characters with its line break. Checked first, since a wrong code
    // page would spoil the accented letters in the cells below.
    ASSERT_EQ(out.substr(0, 14), "codepage 1250\n") << out;
    const auto cells = CellLines(out);
    const TextTable table = Expected();
    ASSERT_EQ(cells.size(), static_cast<size_t>(table.RowCount() * table.ColumnCount())) << out;
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const Text& text = table.Cell(column, row);
            // The map is keyed row first, while TextTable::Cell takes the column first.
            const std::string& read = cells.at({row, column});
            // Texts that XlsNumber can read with a decimal comma must have become numeric cells,
            // the others text.
            if (const auto number = XlsNumber(text, u',')) {
                EXPECT_EQ(read[0], 'n') << ToUtf8(text);
                // Skips the "n " in front; the digits are Python's, with a decimal point.
                EXPECT_DOUBLE_EQ(std::stod(read.substr(2)), *number) << ToUtf8(text);
            } else {
                EXPECT_EQ(read, "s " + ToUtf8(text)) << row << ", " << column;
            }
        }
    // A literal from SetUp, so the test does not rest on Expected() alone: row 4 is the first
    // branch.
    EXPECT_EQ(cells.at({4, 0}), "s Stoupačka č. 1");
}

TEST_F(SpreadsheetReaders, OpenpyxlReadsTypesWidthsAndLettersOfTheXlsx) {
    const std::string python = PythonWith("openpyxl");
    if (python.empty())
        GTEST_SKIP() << "openpyxl is not installed (Debian: python3-openpyxl)";
    Export("xlsx");
    // openpyxl counts rows and columns from 1, so the script takes 1 off to match the table. Empty
    // cells are not printed here, unlike in the xlrd script.
    const std::string out = Run(python, R"(import sys, openpyxl
from openpyxl.utils import get_column_letter
book = openpyxl.load_workbook(sys.argv[1] + "/export.xlsx")
sheet = book.active
print("title", sheet.title)
print("frozen", sheet.freeze_panes)
print("author", book.properties.creator)
for c in range(1, sheet.max_column + 1):
    print("width", c - 1, sheet.column_dimensions[get_column_letter(c)].width)
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is not None:
            print(cell.row - 1, cell.column - 1, cell.data_type, "bold" if cell.font.b else "-",
                  cell.number_format, cell.value)
)");
    // A sheet name holds 31 characters at most.
    EXPECT_NE(out.find("title Škola Nové Město – přízemí\n"), std::string::npos) << out;
    // A5 is the first cell that scrolls: the four rows above it, 0 to 3 in the table, stay in
    // view.
    EXPECT_NE(out.find("frozen A5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("author Tarvio User Software 15.2.0\n"), std::string::npos) << out;
    const auto cells = CellLines(out);
    const TextTable table = Expected();
    std::map<int, size_t> longest;
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const Text& text = table.Cell(column, row);
            // Measured before the empty and heading cases branch off, so headings count towards
            // the width as well.
            longest[column] = std::max(longest[column], FromUtf8(ToUtf8(text)).size());
            if (text.empty()) {
                EXPECT_FALSE(cells.count({row, column})) << row << ", " << column;
                continue;
            }
            const std::string& read = cells.at({row, column});
            // Rows 0 and 3 are the two heading rows, above the project's values and above the
            // branches. They are tested ahead of the date and the numbers, so a heading is
            // expected as text whatever it says.
            const bool heading = row == 0 || row == 3;
            if (heading) {
                EXPECT_EQ(read, "s bold General " + ToUtf8(text));
            } else if (text == u"03.05.2024") {
                // A real date cell, not text: 03.05.2024 is day first, so Python sees 3 May.
                EXPECT_EQ(read, "d - dd\\.mm\\.yyyy 2024-05-03 00:00:00");
            } else if (const auto number = XlsNumber(text, u',')) {
                // Type and weight alone, as the number format that follows varies with the cell;
                // one full number is pinned below.
                EXPECT_EQ(read.substr(0, 4), "n - ") << ToUtf8(text);
            } else {
                EXPECT_EQ(read, "s - General " + ToUtf8(text)) << row << ", " << column;
            }
        }
    EXPECT_EQ(cells.at({4, 0}), "s - General Stoupačka č. 1");
    // The input pressure of 45000, shown in kPa with one decimal; the format keeps the decimal
    // while Python prints the whole number.
    EXPECT_EQ(cells.at({1, 3}), "n - 0.0 45");
    // Each column as wide as its longest text and a little more.
    std::istringstream lines(out);
    int widths = 0;
    for (std::string line; std::getline(lines, line);) {
        int column = 0;
        double width = 0;
        // Picks the width lines out of the whole output; the other lines do not give both numbers.
        if (std::sscanf(line.c_str(), "width %d %lf", &column, &width) != 2)
            continue;
        ++widths;
        // A longest text of 14 characters allows a width from 14 to 17.
        EXPECT_GE(width, static_cast<double>(longest[column])) << column;
        EXPECT_LE(width, static_cast<double>(longest[column]) + 3) << column;
    }
    // Without this count, output with no width lines at all would pass.
    EXPECT_EQ(widths, table.ColumnCount());
}

} // namespace
} // namespace tarvio
