#include "core/common/user_locale.h"
#include "core/project/project.h"
#include "core/project/slot_valve_check.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>
#include <vector>

namespace tarvio {
namespace {

TEST(Project, EverySlotStartsDefined) {
    const TProject project;
    EXPECT_EQ(project.Branch_Count, 0);
    EXPECT_EQ(project.Branches.size(), 101u);
    for (const TBranch& slot : project.Branches) {
        EXPECT_TRUE(slot.Name.empty() && slot.Manufacturer.empty() && slot.Valve.empty() &&
                    slot.Date.empty());
        EXPECT_EQ(slot.Presetting, -1000.0);
        EXPECT_EQ(slot.Init_Presetting, -1000.0);
        EXPECT_EQ(slot.Request_Flow + slot.Pressure + slot.Close_Pressure + slot.Init_Flow +
                      slot.Flow,
                  0.0);
        EXPECT_EQ(slot.State, 0);
        EXPECT_FALSE(slot.ValveOk);
    }
}

TEST(Project, StateTexts) {
    const std::vector<std::u16string> projectStates = {u"",
                                                       u"New project",
                                                       u"Measured project",
                                                       u"Balanced project",
                                                       u"Not balanced project",
                                                       u"Checked project",
                                                       u""};
    for (int32_t state = -1; state <= 5; ++state)
        EXPECT_EQ(ProjectStateText(state), projectStates[state + 1]) << state;
    const std::vector<std::u16string> branchStates = {u"",
                                                      u"New branch",
                                                      u"Measured branch",
                                                      u"Balanced branch",
                                                      u"Not balanced branch",
                                                      u"Checked branch",
                                                      u"",
                                                      u"",
                                                      u"Error input pressure low minimal P",
                                                      u"Proportional measured branch",
                                                      u""};
    for (int32_t state = -1; state <= 9; ++state)
        EXPECT_EQ(BranchStateText(state), branchStates[state + 1]) << state;
    EXPECT_EQ(BranchStateText(INT32_MIN), u"");
    EXPECT_EQ(ProjectStateText(INT32_MAX), u"");
}

TEST(Project, PresettingText) {
    const test::ScopedLocale locale(UserLocale{});
    EXPECT_EQ(PresettingText(-1000), u"");
    EXPECT_EQ(PresettingText(-1), u"None");
    EXPECT_EQ(PresettingText(2.5), u"2.50");
    EXPECT_EQ(PresettingText(0), u"0.00");
    EXPECT_EQ(PresettingText(-2), u"-2.00");
    EXPECT_EQ(PresettingText(-999.999), u"-1000.00");
    const test::ScopedLocale comma(UserLocale{.decimalSeparator = u','});
    EXPECT_EQ(PresettingText(3.14159), u"3,14");
}

TEST(Project, InitialiseBranchKeepsOnlyTheValveFlag) {
    TBranch branch{u"N", u"M", u"V", 1, 2, 3, 4, 5, 6, 7, u"01.02.2020", 8, true};
    InitialiseBranch(branch, ValveSelection{u"Maker", u"type.xml", 2.5});
    TBranch expected;
    expected.Manufacturer = u"Maker";
    expected.Valve = u"type.xml";
    expected.Init_Presetting = 2.5;
    expected.ValveOk = true;
    EXPECT_EQ(branch, expected);
}

TEST(Project, MarkModified) {
    TProject project;
    MarkModified(project);
    EXPECT_TRUE(project.Modified);
}

// Records the slots asked about and finds a presetting only in slots whose valve is named; a
// valve named "bad..." comes back with an error naming it.
class RecordingCheck : public SlotValveCheck {
public:
    SlotValveFlag ValveOk(const TBranch& slot) override {
        asked.push_back(slot.Name);
        SlotValveFlag flag{!slot.Valve.empty(), std::nullopt};
        if (slot.Valve.starts_with(u"bad"))
            flag.failure = Error(slot.Valve);
        return flag;
    }
    std::vector<Text> asked;
};

TEST(RefreshValveFlags, VisitsSlotsZeroToBranchCountInOrder) {
    TProject project;
    for (size_t i = 0; i < project.Branches.size(); ++i)
        project.Branches[i].Name = FromUtf8(std::to_string(i));
    project.Branches[2].Valve = u"type.xml";
    project.Branches[5].ValveOk = true;
    project.Branch_Count = 3;
    RecordingCheck check;
    EXPECT_FALSE(RefreshValveFlags(project, check));
    EXPECT_EQ(check.asked, (std::vector<Text>{u"0", u"1", u"2", u"3"}));
    EXPECT_FALSE(project.Branches[1].ValveOk);
    EXPECT_TRUE(project.Branches[2].ValveOk);
    EXPECT_TRUE(project.Branches[5].ValveOk); // beyond the count: not touched

    project.Branch_Count = 500;
    check.asked.clear();
    RefreshValveFlags(project, check);
    EXPECT_EQ(check.asked.size(), 101u);
}

TEST(RefreshValveFlags, GoesOnPastAValveWithAnErrorAndGivesTheFirstError) {
    TProject project;
    project.Branch_Count = 4;
    project.Branches[1].Valve = u"bad one.xml";
    project.Branches[2].Valve = u"good.xml";
    project.Branches[3].Valve = u"bad two.xml";
    project.Branches[4].Valve = u"good.xml";
    RecordingCheck check;
    const std::optional<Error> failure = RefreshValveFlags(project, check);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message(), u"bad one.xml");
    EXPECT_EQ(check.asked.size(), 5u);
    EXPECT_TRUE(project.Branches[3].ValveOk);
    EXPECT_TRUE(project.Branches[4].ValveOk);
}

TEST(RefreshValveFlags, NotLoadableValvesHavePresettings) {
    TProject project;
    project.Branch_Count = 2;
    NotLoadableValveCheck check;
    RefreshValveFlags(project, check);
    EXPECT_TRUE(project.Branches[0].ValveOk && project.Branches[1].ValveOk &&
                project.Branches[2].ValveOk);
    EXPECT_FALSE(project.Branches[3].ValveOk);
}

} // namespace
} // namespace tarvio
