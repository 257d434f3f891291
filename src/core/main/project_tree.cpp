#include "core/main/project_tree.h"

#include "core/lang/translate.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/valves/valve_names.h"

#include <algorithm>

namespace tarvio {

namespace {

class TreeBuilder {
public:
    // The nodes added from now on belong to branch n (0 for the project).
    void ForBranch(int32_t n) { branch_ = n; }
    void Group(int level, const Text& text) { lines_.push_back({text, level, true, branch_}); }
    void Line(int level, std::u16string_view label, const Text& value) {
        lines_.push_back({TranslateColon(label) + value, level, false, branch_});
    }
    void Pressure(int level, std::u16string_view label, double pascal) {
        Line(level, label, PressureText(pascal) + u" " + PressureUnitName(CurrentPressure));
    }
    void Flow(int level, std::u16string_view label, double litresPerHour) {
        Line(level, label, FlowText(litresPerHour) + u" " + FlowUnitName(CurrentFlow));
    }
    void Presettings(int level, const TBranch& slot) {
        Line(level, Translatable(u"Initial presetting"), PresettingText(slot.Init_Presetting));
        Line(level, Translatable(u"Presetting"), PresettingText(slot.Presetting));
    }
    std::vector<TreeLine> Lines() { return std::move(lines_); }

private:
    std::vector<TreeLine> lines_;
    int32_t branch_ = 0;
};

void AddCommonValve(TreeBuilder& tree, const TBranch& slot) {
    tree.Group(1, Translate(u"Common valve"));
    tree.Line(2, Translatable(u"Manufacturer"), slot.Manufacturer);
    tree.Line(2, Translatable(u"Type"), StoredTypeName(slot.Valve));
    if (slot.ValveOk)
        tree.Presettings(2, slot);
}

void AddBranch(TreeBuilder& tree, int32_t n, const TBranch& branch) {
    tree.ForBranch(n);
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
    int32_t n = 0;
    for (const TBranch& branch : project.LiveBranches())
        AddBranch(tree, ++n, branch);
    return tree.Lines();
}

int32_t BranchOfNode(const std::vector<TreeLine>& lines, int index) {
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return 0;
    return lines[static_cast<size_t>(index)].branch;
}

int NodeOfBranch(const std::vector<TreeLine>& lines, int32_t branch) {
    // A branch's group is its first node, as the root is the project's.
    const auto node = std::find_if(lines.begin(), lines.end(), [branch](const TreeLine& line) {
        return line.branch == branch;
    });
    return node == lines.end() ? 0 : static_cast<int>(node - lines.begin());
}

} // namespace tarvio
