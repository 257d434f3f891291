/*
 * Runs the commands that add, remove and move branches on small projects and compares the branch
 * names in order afterwards. Branches count from 1 to Branch_Count; slot 0 lies outside that count
 * and gets a name of its own, so a command that shifts it shows up in the comparison. The add and
 * move commands take the selection by reference, and the tests check it along with their result.
 * The last two tests cover the texts built from a project and a branch number.
 */
#include "core/main/branch_commands.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TValve ValveOfKind(uint8_t kind) {
    TValve valve;
    valve.Manufacturer = u"Kordal";
    valve.Valve = u"DN15.xml";
    valve.Presetting = 2.5;
    valve.Type = kind;
    return valve;
}

const TValve kValve = ValveOfKind(0);

// Counts up before it stores, so the first name goes to slot 1: Named({u"a", u"b"}) fills slots 1
// and 2 and leaves Branch_Count at 2.
TProject Named(std::initializer_list<const char16_t*> names) {
    TProject project;
    project.Branches[0].Name = u"slot 0";
    for (const char16_t* name : names)
        project.Branches[++project.Branch_Count].Name = name;
    return project;
}

// Includes slot 0, so a project of three branches gives four names.
std::vector<std::u16string> Names(const TProject& project) {
    std::vector<std::u16string> names;
    for (int32_t n = 0; n <= project.Branch_Count; ++n)
        names.push_back(project.Branches[n].Name);
    return names;
}

TEST(AddBranch, InsertsAFreshBranchAfterTheSelectedOneAndSelectsIt) {
    TProject project = Named({u"a", u"b", u"c"});
    // Marks branch 3 by a field other than its name, to show that the whole branch moves to slot
    // 4.
    project.Branches[3].State = 4;
    int32_t selected = 2;
    ASSERT_TRUE(AddBranch(project, selected, kValve));
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(Names(project), (std::vector<std::u16string>{u"slot 0", u"a", u"b", u"", u"c"}));
    const TBranch& fresh = project.Branches[3];
    EXPECT_EQ(fresh.Manufacturer, u"Kordal");
    EXPECT_EQ(fresh.Valve, u"DN15.xml");
    // The valve's presetting becomes the initial one; the branch's own presetting starts as not
    // set.
    EXPECT_EQ(fresh.Init_Presetting, 2.5);
    EXPECT_EQ(fresh.Presetting, kPresettingNotSet);
    EXPECT_EQ(fresh.State, 0);
    EXPECT_TRUE(fresh.ValveOk);
    EXPECT_EQ(project.Branches[4].State, 4); // the former branch 3, moved whole
}

TEST(AddBranch, TheFreshBranchsFlagsFollowTheValve) {
    struct Case {
        uint8_t kind;
        bool directKv;
        bool valveOk;
        bool kvInPresetting;
    };
    const Case cases[] = {
        {0, false, true, false},  // with presetting
        {9, false, false, false}, // without
        {kDirectKvKind, false, false, true},
        {kDirectKvKind, true, false, false}, // its Kv is not in the presetting
    };
    for (const Case& c : cases) {
        TProject project = Named({u"a"});
        // The new branch lands in slot 2. Both flags start there as the opposite of what is
        // expected, so a flag that AddBranch left as it was would fail the test.
        project.Branches[2].ValveOk = !c.valveOk;
        project.Branches[2].KvInPresetting = !c.kvInPresetting;
        TValve valve = ValveOfKind(c.kind);
        valve.IsDirectKv = c.directKv;
        int32_t selected = 1;
        ASSERT_TRUE(AddBranch(project, selected, valve));
        EXPECT_EQ(project.Branches[2].ValveOk, c.valveOk) << int(c.kind);
        EXPECT_EQ(project.Branches[2].KvInPresetting, c.kvInPresetting) << int(c.kind);
    }
}

TEST(AddBranch, WithTheProjectSelectedInsertsTheFirstBranch) {
    TProject project = Named({u"a"});
    int32_t selected = 0;
    ASSERT_TRUE(AddBranch(project, selected, kValve));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(Names(project), (std::vector<std::u16string>{u"slot 0", u"", u"a"}));
}

TEST(AddBranch, RefusesTheHundredAndFirstBranch) {
    TProject project;
    project.Branch_Count = 99;
    int32_t selected = 99;
    // The 100th branch is still accepted and selected; the next call returns false and leaves
    // count and selection at 100.
    ASSERT_TRUE(AddBranch(project, selected, kValve));
    EXPECT_EQ(project.Branch_Count, 100);
    EXPECT_FALSE(AddBranch(project, selected, kValve));
    EXPECT_EQ(project.Branch_Count, 100);
    EXPECT_EQ(selected, 100);
}

TEST(RemoveBranch, ClosesTheGapAndNeverTouchesSlotZero) {
    TProject project = Named({u"a", u"b", u"c"});
    EXPECT_FALSE(RemoveBranch(project, 0));
    // With three branches, 4 is the first number past the end.
    EXPECT_FALSE(RemoveBranch(project, 4));
    ASSERT_TRUE(RemoveBranch(project, 2));
    EXPECT_EQ(Names(project), (std::vector<std::u16string>{u"slot 0", u"a", u"c"}));
}

struct MoveCase {
    bool up;
    int32_t selected;
    bool moved;
    int32_t selectedAfter;
    std::vector<std::u16string> names;
};

class BranchMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(BranchMoves, ExchangeWithTheNeighbourOnlyWhenThereIsOne) {
    const MoveCase& c = GetParam();
    TProject project = Named({u"a", u"b", u"c"});
    // A copy, because the move functions change the selection they are given.
    int32_t selected = c.selected;
    const bool moved = c.up ? MoveBranchUp(project, selected) : MoveBranchDown(project, selected);
    EXPECT_EQ(moved, c.moved);
    EXPECT_EQ(selected, c.selectedAfter);
    std::vector<std::u16string> expected{u"slot 0"};
    expected.insert(expected.end(), c.names.begin(), c.names.end());
    EXPECT_EQ(Names(project), expected);
}

// After a move the selection follows its branch: up from 3 exchanges b and c and selects 2.
// Selections outside 1 to 3, such as 0, 4 and -1, are refused and keep their value.
INSTANTIATE_TEST_SUITE_P(Ends, BranchMoves,
                         ::testing::Values(MoveCase{true, 1, false, 1, {u"a", u"b", u"c"}},
                                           MoveCase{true, 0, false, 0, {u"a", u"b", u"c"}},
                                           MoveCase{true, 3, true, 2, {u"a", u"c", u"b"}},
                                           MoveCase{true, 4, false, 4, {u"a", u"b", u"c"}},
                                           MoveCase{false, 3, false, 3, {u"a", u"b", u"c"}},
                                           MoveCase{false, 0, false, 0, {u"a", u"b", u"c"}},
                                           MoveCase{false, 1, true, 2, {u"b", u"a", u"c"}},
                                           MoveCase{false, -1, false, -1, {u"a", u"b", u"c"}}));

TEST(SelectionStatus, NamesTheProjectOrTheBranchOfHowMany) {
    const TProject project = Named({u"a", u"b", u"c", u"d", u"e", u"f", u"g"});
    EXPECT_EQ(ToUtf8(SelectionStatusText(project, 0)), "Project selected");
    EXPECT_EQ(ToUtf8(SelectionStatusText(project, 3)), "Branch selected 3/7");
}

TEST(DeleteBranchQuestion, NamesTheBranchByNumberAndNameOnASecondLine) {
    const TProject project = Named({u"a", u"Riser B", u"c"});
    EXPECT_EQ(ToUtf8(DeleteBranchQuestion(project, 2)), "Do you agree?\nBranch 2: Riser B");
}

} // namespace
} // namespace tarvio
