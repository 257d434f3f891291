/*
 * Checks that one recorded edit of a project can be undone and redone without loss. The tests
 * start from the same four-branch project, get a step either from a branch command or from two
 * copies of the project, and play it on a Shown, which carries project and selection together. A
 * command takes the project as const and only returns the step, so Redo has to be called before
 * the change shows. Undo and Redo then move the same Shown back and forth between the two states.
 */
#include "core/main/project_step.h"
#include "core/output/shipped_language.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace tarvio {
namespace {

TValve Valve() {
    TValve valve;
    valve.Manufacturer = u"Kordal";
    valve.Valve = u"DN15.xml";
    return valve;
}

// A saved project of four branches, each slot told apart.
TProject Project() {
    TProject project;
    project.Name = u"School";
    project.FilePath = u"/jobs/school.proj";
    project.Input_Pressure = 50000;
    project.Branches[0].Manufacturer = u"Calidor";
    for (const char16_t* name : {u"Riser A", u"Riser B", u"Riser C", u"Riser D"}) {
        // The count goes up before it is used as the index, so Riser A lands in slot 1 with a flow
        // of 100 and Riser D in slot 4 with 400. Slot 0 is no branch of the list; it is filled
        // separately above.
        TBranch& branch = project.Branches[++project.Branch_Count];
        branch.Name = name;
        branch.Flow = 100.0 * project.Branch_Count;
    }
    // A slot beyond the count, which no step may bring back into use.
    project.Branches[5].Name = u"left over";
    return project;
}

// The project as its file holds it and the selection.
struct Shown {
    TProject project;
    int32_t selected;
};

// Both alike in all a step holds: the project's values, its slots in use and the selection.
bool SameContent(const Shown& a, const Shown& b) {
    // The ranges are copied into vectors so that == compares their lengths first and then branch
    // by branch. One branch more or less is thus a difference without a look at Branch_Count.
    // FilePath, Modified and IsNew are left out because a step does not carry them.
    const auto slotsA = a.project.UsedSlots();
    const auto slotsB = b.project.UsedSlots();
    return a.selected == b.selected &&
           std::vector<TBranch>(slotsA.begin(), slotsA.end()) ==
               std::vector<TBranch>(slotsB.begin(), slotsB.end()) &&
           a.project.Name == b.project.Name && a.project.State == b.project.State &&
           a.project.Input_Pressure == b.project.Input_Pressure &&
           a.project.Use_Main_Valve == b.project.Use_Main_Valve;
}

// A page's Ok: the project with one part changed.
ProjectStep PageStep(StepKind kind, int32_t selected,
                     const std::function<void(TProject&)>& change) {
    const TProject before = Project();
    TProject after = before;
    change(after);
    // Only a branch page names a branch; the project page passes 0. The selection is the same on
    // both sides, as a page's Ok does not move it.
    return ProjectStep(kind, kind == StepKind::BranchPage ? selected : 0, before, selected, after,
                       selected);
}

TEST(ProjectStep, UndoGivesBackTheProjectBeforeAndRedoTheOneAfterForEveryKind) {
    struct Case {
        const char* name;
        int32_t selected;
        std::function<std::optional<ProjectStep>(const TProject&, int32_t)> make;
        const char* caption;
    };
    // An added branch goes in after the selected one, so 2 gives "Add branch 3" and 0 gives "Add
    // branch 1", with no name behind it as the branch has none yet. A move is captioned with the
    // number before it: Riser C shows 3 although it ends up at 2. A page shows the name after the
    // change, Riser B2.
    const Case cases[] = {
        {"add after 2", 2,
         [](const TProject& p, int32_t s) { return AddBranchStep(p, s, Valve()); }, "Add branch 3"},
        {"add first", 0, [](const TProject& p, int32_t s) { return AddBranchStep(p, s, Valve()); },
         "Add branch 1"},
        {"delete 2", 2, DeleteBranchStep, "Delete branch 2: Riser B"},
        {"delete the last", 4, DeleteBranchStep, "Delete branch 4: Riser D"},
        {"move 3 up", 3, MoveBranchUpStep, "Move branch up 3: Riser C"},
        {"move 1 down", 1, MoveBranchDownStep, "Move branch down 1: Riser A"},
        {"branch page", 2,
         [](const TProject&, int32_t s) {
             return PageStep(StepKind::BranchPage, s, [](TProject& p) {
                 p.Branches[2].Name = u"Riser B2";
                 p.Branches[2].Presetting = 3.5;
             });
         },
         "Edit branch 2: Riser B2"},
        {"project page", 0,
         [](const TProject&, int32_t s) {
             return PageStep(StepKind::ProjectPage, s, [](TProject& p) {
                 p.Name = u"Hospital";
                 p.Use_Main_Valve = true;
                 p.Branches[0].Presetting = 2;
             });
         },
         "Edit project"},
    };
    for (const Case& c : cases) {
        const Shown before{Project(), c.selected};
        const std::optional<ProjectStep> step = c.make(before.project, c.selected);
        // Ends the test before an empty optional would be dereferenced below.
        ASSERT_TRUE(step) << c.name;
        EXPECT_EQ(ToUtf8(step->Caption()), c.caption) << c.name;
        // What the command itself makes of the project is what Redo gives.
        Shown done = before;
        step->Redo(done.project, done.selected);
        // Without this check a step that does nothing would pass the undo and redo comparisons
        // below.
        EXPECT_FALSE(SameContent(done, before)) << c.name;
        Shown undone = done;
        step->Undo(undone.project, undone.selected);
        EXPECT_TRUE(SameContent(undone, before)) << c.name << ", undone";
        Shown redone = undone;
        step->Redo(redone.project, redone.selected);
        EXPECT_TRUE(SameContent(redone, done)) << c.name << ", redone";
        // Where the project is kept and its flags are no part of a step.
        for (const Shown* shown : {&undone, &redone}) {
            EXPECT_EQ(shown->project.FilePath, u"/jobs/school.proj") << c.name;
            EXPECT_FALSE(shown->project.Modified) << c.name;
            EXPECT_FALSE(shown->project.IsNew) << c.name;
        }
    }
}

TEST(ProjectStep, TheBranchCommandsStepsAreTheCommandsOwnResults) {
    const TProject before = Project();
    Shown shown{before, 2};
    // Branch 2 goes and Riser C moves from 3 to 2. The selection keeps its number and so lands on
    // the branch that followed the deleted one.
    DeleteBranchStep(before, 2)->Redo(shown.project, shown.selected);
    EXPECT_EQ(shown.project.Branch_Count, 3);
    EXPECT_EQ(shown.project.Branches[2].Name, u"Riser C");
    EXPECT_EQ(shown.selected, 2);
    // Deleting the last branch selects the one before it.
    shown = {before, 4};
    DeleteBranchStep(before, 4)->Redo(shown.project, shown.selected);
    EXPECT_EQ(shown.selected, 3);
    shown = {before, 3};
    // The branch changes places with the one above it, and the selection follows it from 3 to 2.
    MoveBranchUpStep(before, 3)->Redo(shown.project, shown.selected);
    EXPECT_EQ(shown.project.Branches[2].Name, u"Riser C");
    EXPECT_EQ(shown.project.Branches[3].Name, u"Riser B");
    EXPECT_EQ(shown.selected, 2);
    shown = {before, 2};
    // The new branch takes slot 3 and the selection; Riser C and Riser D each move one slot down.
    AddBranchStep(before, 2, Valve())->Redo(shown.project, shown.selected);
    EXPECT_EQ(shown.project.Branch_Count, 5);
    EXPECT_EQ(shown.project.Branches[3].Manufacturer, u"Kordal");
    EXPECT_EQ(shown.project.Branches[4].Name, u"Riser C");
    EXPECT_EQ(shown.selected, 3);
}

TEST(ProjectStep, NoStepWhereTheCommandChangesNothing) {
    const TProject project = Project();
    // The first branch has none above it and the last of the four has none below it.
    EXPECT_FALSE(MoveBranchUpStep(project, 1));
    EXPECT_FALSE(MoveBranchDownStep(project, 4));
    // Neither 0 nor a number past the count is a branch, even though slot 5 still holds a name.
    EXPECT_FALSE(DeleteBranchStep(project, 0));
    EXPECT_FALSE(DeleteBranchStep(project, 5));
    TProject full;
    // Only the count is set and the slots stay as constructed, so it is the count that must refuse
    // the new branch.
    full.Branch_Count = kMaxBranches;
    EXPECT_FALSE(AddBranchStep(full, 3, Valve()));
}

TEST(ProjectStep, StepsUndoneInTurnGiveBackEachStateOnTheWay) {
    // For each step the state it was taken in and the state it left.
    struct Taken {
        ProjectStep step;
        Shown before;
        Shown after;
    };
    std::vector<Taken> taken;
    Shown shown{Project(), 0};
    // The branch chosen in the tree, then the command on it.
    const auto take = [&](int32_t chosen, const auto& command) {
        shown.selected = chosen;
        const std::optional<ProjectStep> step = command(shown.project, chosen);
        // A failed ASSERT returns from this lambda only; the test would go on with one entry fewer
        // in taken.
        ASSERT_TRUE(step);
        // Copied after the selection is set, since Undo must give back the selection the command
        // was called with.
        const Shown before = shown;
        step->Redo(shown.project, shown.selected);
        taken.push_back({*step, before, shown});
    };
    // In turn, with + for the new branch: A B C D becomes B A C D, then B A + C D, then A + C D,
    // then A + D C. The numbers passed here count in the list as the step before left it, so the
    // order of the calls matters.
    take(1, MoveBranchDownStep);
    take(2, [](const TProject& p, int32_t s) { return AddBranchStep(p, s, Valve()); });
    take(1, DeleteBranchStep);
    take(4, MoveBranchUpStep);
    // The test i-- > 0 visits 3, 2, 1, 0 and then stops; with an unsigned index, i >= 0 would hold
    // forever. The last step goes first because each one was taken on the result of the one
    // before.
    for (size_t i = taken.size(); i-- > 0;) {
        taken[i].step.Undo(shown.project, shown.selected);
        EXPECT_TRUE(SameContent(shown, taken[i].before)) << "undone " << i;
    }
    for (size_t i = 0; i < taken.size(); ++i) {
        // The selection moved in the tree before the step was taken.
        shown.selected = taken[i].before.selected;
        taken[i].step.Redo(shown.project, shown.selected);
        EXPECT_TRUE(SameContent(shown, taken[i].after)) << "redone " << i;
    }
}

TEST(ProjectStep, AnAddJoinedWithItsConfirmationIsOneStepCaptionedWithTheName) {
    const Shown before{Project(), 1};
    const std::optional<ProjectStep> add = AddBranchStep(before.project, 1, Valve());
    Shown added = before;
    add->Redo(added.project, added.selected);
    TProject confirmed = added.project;
    confirmed.Branches[2].Name = u"Boiler room";
    // The page step begins exactly where the add ended, same project and same selection 2, so that
    // the two can be chained.
    const ProjectStep page(StepKind::BranchPage, 2, added.project, 2, confirmed, 2);
    Shown both = added;
    page.Redo(both.project, both.selected);

    // The joined step reaches from the state before the add to the one after the page. It keeps
    // the kind and number of the add but takes the name from the confirmed branch.
    const ProjectStep joined = add->JoinedWith(page, both.project);
    EXPECT_EQ(joined.Kind(), StepKind::AddBranch);
    EXPECT_EQ(ToUtf8(joined.Caption()), "Add branch 2: Boiler room");
    Shown shown = both;
    // One Undo goes back over both edits: the new branch is gone and branch 1 is selected again.
    joined.Undo(shown.project, shown.selected);
    EXPECT_TRUE(SameContent(shown, before));
    joined.Redo(shown.project, shown.selected);
    EXPECT_TRUE(SameContent(shown, both));
}

TEST(ProjectStep, CaptionsAreLookedUpWhenShown) {
    // Made in English, shown after the language changed.
    const std::optional<ProjectStep> step = DeleteBranchStep(Project(), 2);
    const ProjectStep page = PageStep(StepKind::ProjectPage, 0, [](TProject& p) { p.State = 2; });
    // Has to come after both steps are made: captions stored at that time would still be English
    // below.
    const test::German german;
    EXPECT_EQ(step->Caption(), u"Strang löschen 2: Riser B");
    EXPECT_EQ(page.Caption(), u"Projekt bearbeiten");
}

} // namespace
} // namespace tarvio
