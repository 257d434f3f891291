/*
 * Checks how a project becomes the lines of a tree, and how a line's index leads back to a branch.
 * ProjectTreeLines gives one flat list in display order, in which level and hasChildren carry the
 * nesting. BranchOfNode and NodeOfBranch work on that list and must agree with each other on the
 * group line of a branch. The texts depend on the units and locale in force, so the tests that
 * compare texts set these first through Units.
 */
#include "core/common/user_locale.h"
#include "core/main/project_tree.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

// The units and the locale hold for the lifetime of the object, so a test needs it as a named
// local; a temporary would be gone before the lines are made. The default UserLocale gives the
// decimal point seen in the expected texts.
struct Units {
    Units(PressureUnit pressure, FlowUnit flow) : pressureUnit(pressure), flowUnit(flow) {}
    test::ScopedPressureUnit pressureUnit;
    test::ScopedFlowUnit flowUnit;
    test::ScopedLocale locale{UserLocale{}};
};

// Two spaces a level make the nesting part of the compared text. The hasChildren flag does not
// show here and has its own test.
std::vector<std::string> Indented(const std::vector<TreeLine>& lines) {
    std::vector<std::string> out;
    for (const TreeLine& line : lines)
        out.push_back(std::string(2 * line.level, ' ') + ToUtf8(line.text));
    return out;
}

// The values bring out the special texts: the out-of-range disposal pressure and the flow of -1000
// show as dashes, while a flow of 0 is a real value and shows as 0. An initial presetting of -1
// reads "None", and kPresettingNotSet leaves the text after the label empty.
TBranch Branch(const char16_t* name, int32_t state, bool valveOk) {
    TBranch branch;
    branch.Name = name;
    branch.Manufacturer = u"Kordal";
    // Shown as DN15/20: the extension is dropped and the underscore becomes a slash.
    branch.Valve = u"DN15_20.xml";
    branch.Pressure = 12500;
    branch.Close_Pressure = 2500000; // out of range
    branch.Request_Flow = 1000;
    branch.Init_Flow = 0;
    branch.Flow = -1000; // not computed
    branch.Init_Presetting = -1;
    branch.Presetting = kPresettingNotSet;
    branch.State = state;
    branch.ValveOk = valveOk;
    return branch;
}

TEST(ProjectTree, ShowsTheProjectCommonValveAndEveryBranchInTreeOrder) {
    const Units units(2, 5); // kPa, l/h
    TProject project;
    project.Name = u"School";
    project.State = 2;
    project.Input_Pressure = 12500;
    project.Use_Main_Valve = true;
    project.Branches[0].Manufacturer = u"Kordal";
    // The # is kept as it is, and only the extension goes.
    project.Branches[0].Valve = u"Valve 1#2.xml";
    project.Branches[0].Date = u"01.02.2024";
    project.Branches[0].ValveOk = true;
    project.Branches[0].Init_Presetting = 2.5;
    project.Branches[0].Presetting = 3;
    project.Branches[1] = Branch(u"Riser A", 1, true);
    project.Branches[1].Date = u"03.04.2024";
    // The one branch with ValveOk false: its expected lines end at Flow, without the two
    // presettings. It has no date either, so no Date line follows.
    project.Branches[2] = Branch(u"Riser B", 8, false);
    // State 5 has no text for a branch, which leaves the brackets after the name empty.
    project.Branches[3] = Branch(u"Riser C", 5, true);
    project.Branch_Count = 3;

    const std::vector<std::string> expected = {
        "Project",
        "  Project name: School",
        "  Project state: Balanced project",
        "  Input pressure: 12.5 kPa",
        "  Date of acquisition: 01.02.2024",
        "  Common valve",
        "    Manufacturer: Kordal",
        "    Type: Valve 1#2",
        "    Initial presetting: 2.50",
        "    Presetting: 3.00",
        "  Branch: Riser A (Measured branch)",
        "    Valve: Kordal",
        "    Type: DN15/20",
        "    Pressure: 12.5 kPa",
        "    Disposal pressure: ----- kPa",
        "    Requested flow: 1000 l/h",
        "    Initial flow: 0 l/h",
        "    Flow: ----- l/h",
        "    Initial presetting: None",
        "    Presetting: ",
        "    Date: 03.04.2024",
        "  Branch: Riser B (Proportional measured branch)",
        "    Valve: Kordal",
        "    Type: DN15/20",
        "    Pressure: 12.5 kPa",
        "    Disposal pressure: ----- kPa",
        "    Requested flow: 1000 l/h",
        "    Initial flow: 0 l/h",
        "    Flow: ----- l/h",
        "  Branch: Riser C ()",
        "    Valve: Kordal",
        "    Type: DN15/20",
        "    Pressure: 12.5 kPa",
        "    Disposal pressure: ----- kPa",
        "    Requested flow: 1000 l/h",
        "    Initial flow: 0 l/h",
        "    Flow: ----- l/h",
        "    Initial presetting: None",
        "    Presetting: ",
    };
    EXPECT_EQ(Indented(ProjectTreeLines(project)), expected);
}

TEST(ProjectTree, LeavesOutTheDateAndTheCommonValveTheProjectDoesNotHave) {
    const Units units(5, 2); // bar, m3/h
    TProject project;
    // The value is in pascals: 150000 is 1.500 bar, with three decimals where kPa shows one.
    project.Input_Pressure = 150000;
    // A state without a text keeps its line, with the label alone.
    project.State = 9;
    const std::vector<std::string> expected = {
        "Project", "  Project name: ", "  Project state: ", "  Input pressure: 1.500 bar"};
    EXPECT_EQ(Indented(ProjectTreeLines(project)), expected);
}

TEST(ProjectTree, MarksTheGroupsAsNodesWithChildren) {
    TProject project;
    project.Use_Main_Valve = true;
    project.Branch_Count = 1;
    std::vector<int> groups;
    const auto lines = ProjectTreeLines(project);
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].hasChildren)
            groups.push_back(static_cast<int>(i));
    // The root is 0 and its plain lines are 1 to 3. The common valve group at 4 has just
    // Manufacturer and Type below it, at 5 and 6, so the branch group comes at 7.
    EXPECT_EQ(groups, (std::vector<int>{0, 4, 7}));
}

// Root 0, three project lines 1..3, then per branch a group and seven lines.
TProject TwoBranches(bool commonValve) {
    TProject project;
    // The common valve puts three lines, 4 to 6, before the branches. As a branch takes eight
    // lines, the groups lie at 4 and 12 without it and at 7 and 15 with it.
    project.Use_Main_Valve = commonValve;
    project.Branch_Count = 2;
    return project;
}

// A branch of 0 stands for the root, the project lines, the common valve and an index outside the
// list alike.
struct ClickCase {
    bool commonValve;
    int index;
    int32_t branch;
};

class ClickSelection : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickSelection, SelectsTheGroupOfTheClickedNode) {
    const ClickCase& c = GetParam();
    const TProject project = TwoBranches(c.commonValve);
    // The flag decides what the first group is: index 4 is branch 1 without a common valve and 0
    // with one. It must match the project the lines were made from.
    EXPECT_EQ(BranchOfNode(ProjectTreeLines(project), c.index, project.Use_Main_Valve), c.branch);
}

INSTANTIATE_TEST_SUITE_P(Nodes, ClickSelection,
                         ::testing::Values(ClickCase{false, 0, 0},   // the root
                                           ClickCase{false, 2, 0},   // a project line
                                           ClickCase{false, 4, 1},   // the first branch group
                                           ClickCase{false, 11, 1},  // its Flow line
                                           ClickCase{false, 12, 2},  // the second branch group
                                           ClickCase{false, 19, 2},  // its Flow line
                                           ClickCase{false, -1, 0},  // no node
                                           ClickCase{false, 20, 0},  // past the end
                                           ClickCase{true, 0, 0},    // the root
                                           ClickCase{true, 4, 0},    // the common valve group
                                           ClickCase{true, 6, 0},    // its Type line
                                           ClickCase{true, 7, 1},    // the first branch group
                                           ClickCase{true, 8, 1},    // its Valve line
                                           ClickCase{true, 15, 2})); // the second branch group

TEST(NodeOfBranch, IsTheGroupThatAClickSelectsTheBranchThroughOrTheRoot) {
    for (const bool commonValve : {false, true}) {
        TProject project = TwoBranches(commonValve);
        // Three branches, so that 4 is the first number past the end.
        project.Branch_Count = 3;
        const auto lines = ProjectTreeLines(project);
        for (int32_t n = 1; n <= 3; ++n) {
            const int node = NodeOfBranch(lines, n, commonValve);
            EXPECT_EQ(lines[static_cast<size_t>(node)].level, 1) << commonValve << " " << n;
            EXPECT_TRUE(lines[static_cast<size_t>(node)].hasChildren) << commonValve << " " << n;
            // There and back: the node found for a branch must select that same branch when
            // clicked.
            EXPECT_EQ(BranchOfNode(lines, node, commonValve), n) << commonValve << " " << n;
        }
        // Both 0 and a number past the count give the root, so the result is an index into the
        // list even then.
        EXPECT_EQ(NodeOfBranch(lines, 0, commonValve), 0);
        EXPECT_EQ(NodeOfBranch(lines, 4, commonValve), 0);
    }
}

} // namespace
} // namespace tarvio
