/*
 * Checks the printable project report line by line, from the padded columns of the head to the
 * division into pages. School, Riser and WithBranches build projects of any needed size, and Pages
 * cuts the resulting lines at the form feeds. Most positions follow from a label of 21 characters,
 * a colon and a blank, and columns of 18, so values start at offsets such as 23 and 41. The head
 * takes 10 lines and a dated branch 7, and the line indexes below rest on those numbers. Units and
 * language are set up by local objects before the report is built.
 */
#include "core/common/number.h"
#include "core/output/german.h"
#include "core/output/process_values.h"
#include "core/output/project_report.h"

#include <gtest/gtest.h>
#include <optional>

namespace tarvio {
namespace {

// The count is unsigned, so a subtraction passed to it must not go below zero.
Text Blanks(size_t count) {
    return Text(count, u' ');
}

// The rule ends where "Page 1" ends in the head: the page column starts at 77 and the text has 6
// characters.
const Text kDashes(83, u'-');

// A column's text without the blanks that pad it.
Text Unpadded(const Text& column) {
    // For a column of blanks only, the search returns npos, and adding 1 wraps it to 0, so the
    // result is an empty text.
    return column.substr(0, column.find_last_not_of(u' ') + 1);
}

// The manufacturer has a blank before it and a tab after it on purpose: the report is expected to
// trim both when it joins the name with the valve type.
TProject School() {
    TProject project;
    project.Name = u"School";
    project.Input_Pressure = 12500;
    project.Use_Main_Valve = true;
    TBranch& common = project.Branches[0];
    common.Manufacturer = u" Kordal\t";
    common.Valve = u"DN15_20.xml";
    common.Init_Presetting = 2.5;
    common.Presetting = kNoPresetting;
    return project;
}

// Every branch is alike except for its name, so a test can tell from the name alone which branch
// landed on which page.
TBranch Riser(const Text& name) {
    TBranch branch;
    branch.Name = name;
    branch.Manufacturer = u"Kordal";
    branch.Valve = u"V\u010Cx_1.xml";
    branch.Pressure = 12500;
    branch.Close_Pressure = 2500000; // out of range
    branch.Init_Flow = 0;
    branch.Request_Flow = 1000;
    branch.Flow = -1000; // not computed
    branch.Init_Presetting = kPresettingNotSet;
    branch.Presetting = 3;
    branch.Date = u"03.04.2024";
    return branch;
}

// Slot 0 keeps the common valve from School, so the branches fill slots 1 to count. Passing false
// for dated clears each date, which makes a branch one line shorter.
TProject WithBranches(int count, bool dated = true) {
    TProject project = School();
    project.Branch_Count = count;
    for (int slot = 1; slot <= count; ++slot) {
        project.Branches[slot] = Riser(u"Riser " + FormatInt(slot));
        if (!dated)
            project.Branches[slot].Date.clear();
    }
    return project;
}

// The pages of the report, each from its first line to the one before its form feed.
std::vector<std::vector<Text>> Pages(const std::vector<Text>& lines) {
    // Starting with one page gives the lines before the first form feed a place, and a report
    // without a page break still counts as one page.
    std::vector<std::vector<Text>> pages(1);
    for (const Text& line : lines) {
        if (line == u"\f")
            pages.emplace_back();
        else
            pages.back().push_back(line);
    }
    return pages;
}

// A label is filled up to 21 characters and followed by a colon and a blank, and a column is
// filled up to 18. Branch values with a unit have two blanks after it, which count towards the 18,
// as in "12.5 kPa" with 2 and then 8 more.
TEST(ProjectReport, LaysOutTheHeadAndEachBranchInColumns) {
    const test::ProcessValues values(2, 5); // kPa, l/h
    TProject project = WithBranches(1);
    const std::vector<Text> expected = {
        u" ",
        u" ",
        u" ",
        u"Project" + Blanks(14) + u": School" + Blanks(12 + 18 + 18) + u"Page 1" + Blanks(12),
        kDashes,
        u"Common valve" + Blanks(9) + u": Kordal DN15/20" + Blanks(4),
        u"Initial presetting" + Blanks(3) + u": 2.50" + Blanks(14),
        u"Presetting" + Blanks(11) + u": None" + Blanks(14),
        u"Input pressure" + Blanks(7) + u": 12.5 kPa" + Blanks(10),
        u"State of Project" + Blanks(5) + u": Balanced project" + Blanks(2),
        kDashes,
        u"Branch" + Blanks(15) + u": Riser 1" + Blanks(11),
        // right-aligned, the C with caron not in the code page
        u"Valve" + Blanks(16) + u": " + Blanks(6) + u"Kordal V?x/1",
        u"Pressure" + Blanks(13) + u": 12.5 kPa  " + Blanks(8) + u"Disposal pressure" + Blanks(4) +
            u": ----- kPa  " + Blanks(7) + u"Initial flow" + Blanks(9) + u": 0 l/h  " + Blanks(11),
        u"Requested flow" + Blanks(7) + u": 1000 l/h  " + Blanks(8) + u"Flow" + Blanks(17) +
            u": ----- l/h  " + Blanks(7),
        u"Initial presetting" + Blanks(3) + u": " + Blanks(18) + u"Presetting" + Blanks(11) +
            u": 3.00" + Blanks(14),
        u"Date of acquisition" + Blanks(2) + u": 03.04.2024" + Blanks(8),
    };
    EXPECT_EQ(ProjectReport(project, u"Balanced project").Lines(), expected);
    // Three pairs of label and column make 3 * (21 + 2 + 18) = 123 characters, the widest line of
    // the report.
    EXPECT_EQ(expected[13].size(), 123u);
}

// Both the lines of the common valve and the rule below them disappear, which leaves seven lines.
// The 30-character name pushes the page number 12 places to the right instead of being cut, and an
// empty state still fills its column with blanks.
TEST(ProjectReport, WithoutBranchesOrCommonValveIsOneShortPage) {
    const test::ProcessValues values(2, 5);
    TProject project = School();
    project.Use_Main_Valve = false;
    project.Name = Text(30, u'N'); // longer than its column: not cut
    const std::vector<Text> expected = {
        u" ",
        u" ",
        u" ",
        u"Project" + Blanks(14) + u": " + Text(30, u'N') + Blanks(18 + 18) + u"Page 1" + Blanks(12),
        kDashes,
        u"Input pressure" + Blanks(7) + u": 12.5 kPa" + Blanks(10),
        u"State of Project" + Blanks(5) + u": " + Blanks(18),
    };
    EXPECT_EQ(ProjectReport(project, u"").Lines(), expected);
}

// The counts lie on both sides of a page boundary: 10 branches need (10 + 9) / 10 = 1 page and 11
// need 2. No branches would give 0 by that formula, yet the head alone still makes one page.
TEST(ProjectReport, PutsTenBranchesOnAPageWithTheHeadOnEveryPage) {
    const test::ProcessValues values;
    for (const int count : {0, 1, 10, 11, 20, 21, 100}) {
        const auto pages = Pages(ProjectReport(WithBranches(count), u"New project").Lines());
        ASSERT_EQ(pages.size(), static_cast<size_t>(std::max(1, (count + 9) / 10))) << count;
        int branch = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::vector<Text>& page = pages[p];
            ASSERT_GE(page.size(), 10u);
            // On later pages the first line is the empty one that a page break puts after its form
            // feed, so it has no blank.
            EXPECT_EQ(page[0], p == 0 ? u" " : u"") << count;
            EXPECT_EQ(page[1], u" ");
            EXPECT_EQ(page[2], u" ");
            EXPECT_EQ(page[3].substr(0, 15), u"Project" + Blanks(8));
            // The page number stands after the label and three columns: 23 + 3 * 18 = 77.
            EXPECT_EQ(Unpadded(page[3].substr(77)), u"Page " + FormatInt(static_cast<int>(p) + 1));
            EXPECT_EQ(page[9].substr(0, 16), u"State of Project");
            // Each branch takes 7 lines after the 10 of the head and opens with a rule, so its
            // name is on the line after that.
            for (size_t i = 10; i < page.size(); i += 7) {
                ++branch;
                EXPECT_EQ(page[i], kDashes);
                EXPECT_EQ(Unpadded(page[i + 1].substr(23)), u"Riser " + FormatInt(branch));
            }
        }
        // The counter runs on across the pages, so a branch that is lost, repeated or out of order
        // shows up here or in the names above.
        EXPECT_EQ(branch, count);
    }
}

// Ten dated branches fill a page: 10 + 10 * 7 = 80. With exactly 20 branches the second page is
// full as well, and no third one may be started for nothing.
TEST(ProjectReport, AFullPageHoldsEightyLines) {
    const test::ProcessValues values;
    const auto lines = ProjectReport(WithBranches(20), u"").Lines();
    const auto pages = Pages(lines);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 80u);
    EXPECT_EQ(pages[1].size(), 80u);
    EXPECT_NE(lines.back(), u"") << "no page break after the last branch";
}

TEST(ProjectReport, ABranchWithoutDateHasNoDateLine) {
    const test::ProcessValues values;
    const auto lines = ProjectReport(WithBranches(2, false), u"").Lines();
    // Without the date line a branch has 6 lines instead of 7, so two of them and the head give
    // 22.
    EXPECT_EQ(lines.size(), 10u + 2 * 6);
    for (const Text& line : lines)
        EXPECT_EQ(line.find(u"Date of acquisition"), Text::npos);
}

TEST(ProjectReport, ShowsValuesInTheCurrentUnits) {
    const test::ProcessValues values(5, 2); // bar, m3/h
    const auto lines = ProjectReport(WithBranches(1), u"").Lines();
    EXPECT_EQ(lines[8], u"Input pressure" + Blanks(7) + u": 0.125 bar" + Blanks(9));
    EXPECT_EQ(lines[13].substr(23, 18), u"0.125 bar  " + Blanks(7));
    EXPECT_EQ(lines[14].substr(23, 18), u"1.0 m3/h  " + Blanks(8));
}

// The caption replaces the presetting label for each valve separately, so the first branch keeps
// the ordinary label while the common valve and the second branch show their Kv.
TEST(ProjectReport, CaptionsTheKvOfAValveGivenByItsKvInEachLanguage) {
    const test::ProcessValues values(2, 5);
    TProject project = WithBranches(2);
    project.Branches[0].Presetting = 3.5;
    project.Branches[0].KvInPresetting = true;
    project.Branches[2].Init_Presetting = kNoPresetting;
    project.Branches[2].Presetting = 2.5;
    project.Branches[2].KvInPresetting = true;
    struct Language {
        bool german;
        Text kv;
        Text presetting;
        Text initial;
        Text none;
    };
    const Language languages[] = {
        {false, u"Kv [m3/h]", u"Presetting", u"Initial presetting", u"None"},
        {true, u"Kv-Wert [m3/h]", u"Voreinstellung", u"Anfangsvoreinstellung", u"Keine"},
    };
    // The subtraction is unsigned, so labels may have at most 21 characters.
    // "Anfangsvoreinstellung" has exactly 21 and gets no padding.
    auto label = [](const Text& text) { return text + Blanks(21 - text.size()) + u": "; };
    auto column = [](const Text& text) { return text + Blanks(18 - text.size()); };
    for (const Language& l : languages) {
        std::optional<test::German> german;
        if (l.german)
            german.emplace();
        const auto lines = ProjectReport(project, u"").Lines();
        ASSERT_EQ(lines.size(), 24u);
        EXPECT_EQ(lines[7], label(l.kv) + column(u"3.50"));
        // The first branch's valve has a presetting; the second's holds its Kv.
        EXPECT_EQ(lines[15].substr(41), label(l.presetting) + column(u"3.00"));
        EXPECT_EQ(lines[22], label(l.initial) + column(l.none) + label(l.kv) + column(u"2.50"));
    }
}

// Eleven branches are used to get a second page, whose head has to be translated too. The project
// state is passed in by the caller and appears as it was given.
TEST(ProjectReport, LooksUpEveryLabelInTheCurrentLanguage) {
    const test::ProcessValues values;
    const test::German german;
    const auto lines = ProjectReport(WithBranches(11), u"Neues Projekt").Lines();
    EXPECT_EQ(lines[3].substr(0, 23), u"Projekt" + Blanks(14) + u": ");
    EXPECT_EQ(Unpadded(lines[3].substr(77)), u"Seite 1");
    EXPECT_EQ(lines[11].substr(0, 7), u"Strang ");
    EXPECT_EQ(lines[9].substr(23), u"Neues Projekt" + Blanks(5));
    const auto pages = Pages(lines);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Unpadded(pages[1][3].substr(77)), u"Seite 2");
}

} // namespace
} // namespace tarvio
