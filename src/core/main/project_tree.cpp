/*
 * Lays a project out as a flat list of tree nodes and translates between node indexes and branch
 * numbers. ProjectTreeLines writes the nodes through TreeBuilder; BranchOfNode and NodeOfBranch
 * then find a branch by counting groups, as a node stores no branch number. Both rely on the order
 * root, common valve group if used, then the branches by number. The useMainValve they are given
 * therefore has to match the project's Use_Main_Valve at the time the lines were built.
 */
#include "core/main/project_tree.h"

#include "core/lang/translate.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/valves/valve_names.h"

#include <algorithm>

namespace tarvio {

namespace {

// Appends nodes in the order of the calls, with the level given by the caller. Group marks its
// node as having children before any are added, and the searches below count these marks, so
// another group ahead of the branches would shift the branch numbers.
class TreeBuilder {
public:
    void Group(int level, const Text& text) { lines_.push_back({text, level, true}); }
    void Line(int level, std::u16string_view label, const Text& value) {
        lines_.push_back({TranslateColon(label) + value, level, false});
    }
    void Pressure(int level, std::u16string_view label, double pascal) {
        // The number and its unit become plain text here, so the lines have to be built again
        // after a change of units.
        Line(level, label, PressureText(pascal) + u" " + PressureUnitName(CurrentPressure));
    }
    void Flow(int level, std::u16string_view label, double litresPerHour) {
        Line(level, label, FlowText(litresPerHour) + u" " + FlowUnitName(CurrentFlow));
    }
    void Presettings(int level, const TBranch& slot) {
        Line(level, Translatable(u"Initial presetting"), PresettingText(slot.Init_Presetting));
        Line(level, Translatable(u"Presetting"), PresettingText(slot.Presetting));
    }
    // Moves the lines out, so it is the last call on a builder.
    std::vector<TreeLine> Lines() { return std::move(lines_); }

private:
    std::vector<TreeLine> lines_;
};

void AddCommonValve(TreeBuilder& tree, const TBranch& slot) {
    tree.Group(1, Translate(u"Common valve"));
    tree.Line(2, Translatable(u"Manufacturer"), slot.Manufacturer);
    tree.Line(2, Translatable(u"Type"), StoredTypeName(slot.Valve));
    if (slot.ValveOk)
        tree.Presettings(2, slot);
}

void AddBranch(TreeBuilder& tree, const TBranch& branch) {
    tree.Group(1, TranslateColon(u"Branch") + branch.Name + u" (" +
                      TranslateUnlessEmpty(BranchStateText(branch.State)) + u")");
    tree.Line(2, Translatable(u"Valve"), branch.Manufacturer);
    tree.Line(2, Translatable(u"Type"), StoredTypeName(branch.Valve));
    tree.Pressure(2, Translatable(u"Pressure"), branch.Pressure);
    tree.Pressure(2, Translatable(u"Disposal pressure"), branch.Close_Pressure);
    tree.Flow(2, Translatable(u"Requested flow"), branch.Request_Flow);
    tree.Flow(2, Translatable(u"Initial flow"), branch.Init_Flow);
    tree.Flow(2, Translatable(u"Flow"), branch.Flow);
    if (branch.ValveOk)
        tree.Presettings(2, branch);
    if (!branch.Date.empty())
        tree.Line(2, Translatable(u"Date"), branch.Date);
}

// The group a node belongs to: the node itself when it has children, else its parent.
int GroupOf(const std::vector<TreeLine>& lines, int index) {
    if (lines[index].hasChildren)
        return index;
    // A parent stands before its children, so the nearest earlier node of a lower level is the
    // parent: from a level 2 line the walk passes its level 2 siblings and stops at the level 1
    // group.
    for (int i = index - 1; i >= 0; --i)
        if (lines[i].level < lines[index].level)
            return i;
    return index;
}

} // namespace

std::vector<TreeLine> ProjectTreeLines(const TProject& project) {
    const TBranch& common = project.Branches[0];
    TreeBuilder tree;
    tree.Group(0, Translate(u"Project"));
    tree.Line(1, Translatable(u"Project name"), project.Name);
    tree.Line(1, Translatable(u"Project state"),
              TranslateUnlessEmpty(ProjectStateText(project.State)));
    tree.Pressure(1, Translatable(u"Input pressure"), project.Input_Pressure);
    if (!common.Date.empty())
        tree.Line(1, Translatable(u"Date of acquisition"), common.Date);
    if (project.Use_Main_Valve)
        AddCommonValve(tree, common);
    // Keeps a count outside the range from indexing past the branch slots; slot n is branch n, and
    // slot 0 is the common valve.
    const int32_t count = std::clamp(project.Branch_Count, 0, kMaxBranches);
    for (int32_t n = 1; n <= count; ++n)
        AddBranch(tree, project.Branches[n]);
    return tree.Lines();
}

int32_t BranchOfNode(const std::vector<TreeLine>& lines, int index, bool useMainValve) {
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return 0;
    const int group = GroupOf(lines, index);
    // Counting the groups met: the root (or, when it is skipped, the common valve group)
    // brings the count to 1 just before the first branch group.
    int32_t branch = 0;
    for (int i = useMainValve ? 1 : 0; i < static_cast<int>(lines.size()); ++i) {
        // The root or the common valve group is never met with a count above 0, so a click there,
        // or on one of their lines, runs through the loop and ends at 0.
        if (i == group && branch > 0)
            return branch;
        if (lines[i].hasChildren)
            ++branch;
    }
    return 0;
}

int NodeOfBranch(const std::vector<TreeLine>& lines, int32_t branch, bool useMainValve) {
    if (branch <= 0)
        return 0;
    // The same count as a click's: the group reached with the count at the branch is its own.
    int32_t counted = 0;
    for (int i = useMainValve ? 1 : 0; i < static_cast<int>(lines.size()); ++i) {
        if (!lines[i].hasChildren)
            continue;
        // Compared before counting: without a common valve and for branch 2, the root brings the
        // count to 1, the first branch group to 2, and the next group is returned.
        if (counted == branch)
            return i;
        ++counted;
    }
    return 0;
}

} // namespace tarvio
