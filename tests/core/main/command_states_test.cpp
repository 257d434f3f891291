/*
 * Checks which commands are enabled for a project's flags, branch count and selection, and covers
 * two texts made from a path: the window title and the file name with its extension. The table
 * test sets three project fields, asks ProjectCommandStates for the states and compares five of
 * them with the row; the other commands stay enabled in each row.
 */
#include "core/main/command_states.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

struct StateCase {
    bool isNew;
    bool modified;
    int32_t selected;
    int32_t count;
    bool save, exportProject, deleteBranch, moveUp, moveDown;
};

class CommandStateTable : public ::testing::TestWithParam<StateCase> {};

TEST_P(CommandStateTable, FollowsTheProjectFlagsAndTheSelection) {
    const StateCase& c = GetParam();
    TProject project;
    project.IsNew = c.isNew;
    project.Modified = c.modified;
    project.Branch_Count = c.count;
    // The last argument tells whether a page has unconfirmed edits; it is false here, so the flags
    // and the selection decide.
    const CommandStates states = ProjectCommandStates(project, c.selected, false);
    EXPECT_EQ(states.save, c.save);
    EXPECT_EQ(states.exportProject, c.exportProject);
    EXPECT_EQ(states.deleteBranch, c.deleteBranch);
    EXPECT_EQ(states.moveBranchUp, c.moveUp);
    EXPECT_EQ(states.moveBranchDown, c.moveDown);
    EXPECT_TRUE(states.newProject && states.openProject && states.saveAs && states.print &&
                states.addBranch && states.exit && states.units && states.language);
}

// Save needs a project that is modified and not new; export needs just one that is not new. With
// three branches, branch 1 cannot move up and branch 3 cannot move down, and selection 0 disables
// delete and both moves.
INSTANTIATE_TEST_SUITE_P(States, CommandStateTable,
                         ::testing::Values(
                             //        new    modif  sel cnt  save   export delete up     down
                             StateCase{true, false, 0, 1, false, false, false, false, false},
                             StateCase{true, true, 0, 1, false, false, false, false, false},
                             StateCase{false, false, 0, 3, false, true, false, false, false},
                             StateCase{false, true, 0, 3, true, true, false, false, false},
                             StateCase{false, true, 1, 3, true, true, true, false, true},
                             StateCase{false, true, 2, 3, true, true, true, true, true},
                             StateCase{false, true, 3, 3, true, true, true, true, false},
                             StateCase{false, false, 1, 1, false, true, true, false, false},
                             StateCase{false, false, 0, 0, false, true, false, false, false}));

TEST(CommandStates, LockEveryCommandWhileAPageHasUnconfirmedEdits) {
    TProject project;
    project.Modified = true;
    project.Branch_Count = 3;
    // Branch 2 of 3 could otherwise be deleted and moved both ways; the edits win over that.
    EXPECT_EQ(ProjectCommandStates(project, 2, true), CommandStates{});
}

TEST(WindowTitle, ShowsNewProjectOrThePathWithTheModifiedMark) {
    TProject project;
    project.FilePath = u"/home/tech/school.proj";
    project.IsNew = true;
    // A new project shows neither its path nor the asterisk, even when it has a path and is
    // modified.
    project.Modified = true;
    EXPECT_EQ(ToUtf8(WindowTitle(project)), "Tarvio User Software - New project");
    project.IsNew = false;
    EXPECT_EQ(ToUtf8(WindowTitle(project)), "Tarvio User Software - /home/tech/school.proj*");
    project.Modified = false;
    EXPECT_EQ(ToUtf8(WindowTitle(project)), "Tarvio User Software - /home/tech/school.proj");
}

// The search covers the whole path, so ".proj" in a folder name is enough to leave
// "/a/x.proj.d/school" as it is. Just the all-lower and all-upper spellings count, and ".Proj"
// gets a second extension.
TEST(WithProjectExtension, AppendsProjOnlyWhenNeitherSpellingIsInThePath) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"/a/school", u"/a/school.proj"},
        {u"/a/school.proj", u"/a/school.proj"},
        {u"/a/SCHOOL.PROJ", u"/a/SCHOOL.PROJ"},
        {u"/a/school.Proj", u"/a/school.Proj.proj"},
        {u"/a/x.proj.d/school", u"/a/x.proj.d/school"},
    };
    for (const auto& [chosen, written] : cases)
        EXPECT_EQ(WithProjectExtension(chosen), written) << ToUtf8(chosen);
}

} // namespace
} // namespace tarvio
