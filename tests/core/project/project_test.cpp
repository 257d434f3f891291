/*
 * Checks the project model: the defaults of its slot table, the texts for states and presettings,
 * the views over the slots in use, and the pass that refreshes the valve flags. The table holds
 * 101 slots; slot 0 is counted among the used slots but not among the live branches, which start
 * at slot 1. The refresh tests hand RefreshValveFlags a check that notes each slot it is asked
 * about, so they see both the questions asked and the flags written back. The test of presetting
 * texts sets a locale first, because the decimal separator comes from it.
 */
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
        // -1000 marks a presetting that was not set; PresettingText turns exactly this value into
        // an empty text, where 0 would show as 0.00.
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
    // The index is shifted by one so that state -1 reads entry 0; the last state, 5, reads entry
    // 6. Both lie just outside the named states 0 to 4 and give an empty text.
    for (int32_t state = -1; state <= 5; ++state)
        EXPECT_EQ(ProjectStateText(state), projectStates[state + 1]) << state;
    // Branch states have a gap: 5 and 6 have no text, while 7 and 8 have one again.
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
    // Only the exact value -1 reads as None; -2 below is formatted like an ordinary number.
    EXPECT_EQ(PresettingText(-1), u"None");
    EXPECT_EQ(PresettingText(2.5), u"2.50");
    EXPECT_EQ(PresettingText(0), u"0.00");
    EXPECT_EQ(PresettingText(-2), u"-2.00");
    // The unset value is recognised before rounding: -999.999 rounds to -1000.00 in the text, yet
    // it is still shown.
    EXPECT_EQ(PresettingText(-999.999), u"-1000.00");
    // This locale lies on top of the first one until the test ends. The two are undone in reverse
    // order.
    const test::ScopedLocale comma(UserLocale{.decimalSeparator = u','});
    EXPECT_EQ(PresettingText(3.14159), u"3,14");
}

TEST(Project, InitialiseBranchKeepsOnlyTheValveFlag) {
    // The values listed differ from the defaults, so one that InitialiseBranch left behind would
    // make the comparison with expected fail.
    TBranch branch{u"N", u"M", u"V", 1, 2, 3, 4, 5, 6, 7, u"01.02.2020", 8, true};
    InitialiseBranch(branch, ValveSelection{u"Maker", u"type.xml", 2.5});
    TBranch expected;
    expected.Manufacturer = u"Maker";
    expected.Valve = u"type.xml";
    expected.Init_Presetting = 2.5;
    expected.ValveOk = true;
    EXPECT_EQ(branch, expected);
}

TEST(Project, LiveBranchesAreTheSlotsFromOneToTheCountWithinTheTable) {
    const struct {
        int32_t count;
        // The count is clamped to 0 through 100, since slot 0 takes one of the 101 places. So 101
        // gives 100 live branches and -1 gives none.
        size_t live;
    } cases[] = {{INT32_MIN, 0}, {-1, 0}, {0, 0}, {3, 3}, {100, 100}, {101, 100}, {INT32_MAX, 100}};
    for (const auto& c : cases) {
        TProject project;
        project.Branch_Count = c.count;
        const TProject& shown = project;
        EXPECT_EQ(shown.LiveBranches().size(), c.live) << c.count;
        // The used slots include slot 0, so there is one more of them than live branches: a count
        // of 3 gives 4, a count of -1 still gives 1.
        EXPECT_EQ(shown.UsedSlots().size(), c.live + 1) << c.count;
        EXPECT_EQ(&shown.UsedSlots().front(), &project.Branches[0]) << c.count;
        // Even when no branch is live, the empty view begins at slot 1.
        EXPECT_EQ(project.LiveBranches().data(), &project.Branches[1]) << c.count;
        EXPECT_EQ(project.UsedSlots().size(), c.live + 1) << c.count;
    }
}

TEST(Project, MarkModified) {
    TProject project;
    MarkModified(project);
    EXPECT_TRUE(project.Modified);
}

// Records the slots asked about and finds a presetting only in slots whose valve is named, a Kv
// in the presetting only in those of a maker named "kv..."; a valve named "bad..." comes back
// with an error naming it.
class RecordingCheck : public SlotValveCheck {
public:
    SlotValveFlag ValveOk(const TBranch& slot) override {
        asked.push_back(slot.Name);
        // A valve named "bad..." has a name, so it gets a true flag as well as its error.
        SlotValveFlag flag{!slot.Valve.empty(), std::nullopt, slot.Manufacturer.starts_with(u"kv")};
        if (slot.Valve.starts_with(u"bad"))
            flag.failure = Error(slot.Valve);
        return flag;
    }
    // Slot names in the order of the calls. They add up over several passes, so a test that
    // refreshes twice clears them in between.
    std::vector<Text> asked;
};

TEST(RefreshValveFlags, VisitsSlotsZeroToBranchCountInOrder) {
    TProject project;
    for (size_t i = 0; i < project.Branches.size(); ++i) {
        project.Branches[i].Name = FromUtf8(std::to_string(i));
        // A different maker in each slot makes every pair of maker and valve unique. Otherwise
        // slots would share an answer and not all would be asked about.
        project.Branches[i].Manufacturer = u"maker " + project.Branches[i].Name;
    }
    project.Branches[2].Valve = u"type.xml";
    // This slot names no valve, so a pass that reached it would turn the flag to false.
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
    // A count of 500 stops at the end of the table: slots 0 to 100 are 101 questions.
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
    project.Branches[5].Valve = u"bad one.xml";
    project.Branch_Count = 5;
    const std::optional<Error> failure = RefreshValveFlags(project, check);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message(), u"bad one.xml");
    // Six slots are in use but hold four different pairs: slot 4 repeats the valve of slot 2, and
    // slot 5 that of slot 1.
    EXPECT_EQ(check.asked.size(), 4u);
    EXPECT_TRUE(project.Branches[3].ValveOk);
    EXPECT_TRUE(project.Branches[4].ValveOk);
    // Slot 5 gets the flag found for slot 1, although that answer came with an error.
    EXPECT_TRUE(project.Branches[5].ValveOk);
}

TEST(RefreshValveFlags, AsksOnceForEachMakerAndValveAndGivesEverySlotOfThemTheAnswer) {
    struct Slot {
        const char16_t* maker;
        const char16_t* valve;
        bool valveOk;
        bool kvInPresetting;
    };
    const std::vector<Slot> slots = {
        {u"", u"a.xml", true, false}, {u"kv", u"a.xml", true, true}, {u"", u"", false, false},
        {u"", u"a.xml", true, false}, {u"kv", u"", false, true},     {u"kv", u"a.xml", true, true},
        {u"", u"", false, false},     {u"kv", u"", false, true},     {u"", u"b.xml", true, false},
    };
    TProject project;
    // Slot 0 is visited on top of the count, so nine entries need a count of 8.
    project.Branch_Count = static_cast<int32_t>(slots.size()) - 1;
    for (size_t i = 0; i < slots.size(); ++i) {
        TBranch& slot = project.Branches[i];
        slot.Name = FromUtf8(std::to_string(i));
        slot.Manufacturer = slots[i].maker;
        slot.Valve = slots[i].valve;
        // Both flags start as the opposite of the expected answer, so a slot that is skipped shows
        // up as a failure.
        slot.ValveOk = !slots[i].valveOk;
        slot.KvInPresetting = !slots[i].kvInPresetting;
    }
    RecordingCheck check;
    RefreshValveFlags(project, check);
    // Slots 3, 5, 6 and 7 repeat the pairs of 0, 1, 2 and 4. The names differ in every slot, so
    // they play no part in the match.
    EXPECT_EQ(check.asked, (std::vector<Text>{u"0", u"1", u"2", u"4", u"8"}));
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(project.Branches[i].ValveOk, slots[i].valveOk) << "slot " << i;
        EXPECT_EQ(project.Branches[i].KvInPresetting, slots[i].kvInPresetting) << "slot " << i;
    }
}

TEST(RefreshValveFlags, NotLoadableValvesHavePresettings) {
    TProject project;
    project.Branch_Count = 2;
    NotLoadableValveCheck check;
    RefreshValveFlags(project, check);
    // None of these slots names a valve, yet this check still reports a presetting for each; slot
    // 3 lies beyond the count and keeps its default.
    EXPECT_TRUE(project.Branches[0].ValveOk && project.Branches[1].ValveOk &&
                project.Branches[2].ValveOk);
    EXPECT_FALSE(project.Branches[3].ValveOk);
}

} // namespace
} // namespace tarvio
