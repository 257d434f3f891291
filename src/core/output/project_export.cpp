#include "core/output/project_export.h"

#include "core/lang/translate.h"
#include "core/output/csv_writer.h"
#include "core/output/html_writer.h"
#include "core/output/xls_writer.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/valves/valve_names.h"

#include <algorithm>
#include <array>

namespace tarvio {

namespace {

constexpr int kProjectRows = 2;
constexpr int kHtmlProjectColumns = 9;
constexpr int kHtmlBranchColumns = 11;
constexpr int kBranchHeadingRow = 3;

void SetRow(TextTable& table, int row, const std::array<Text, kProjectExportColumns>& cells) {
    for (int column = 0; column < kProjectExportColumns; ++column)
        table.SetCell(column, row, cells[static_cast<size_t>(column)]);
}

Text PressureHeading(std::u16string_view translated) {
    return Text(translated) + PressureUnitSuffix(CurrentPressure);
}

Text FlowHeading(std::u16string_view translated) {
    return Text(translated) + FlowUnitSuffix(CurrentFlow);
}

// The presetting column's heading names a presetting, so a Kv is captioned in its cell.
Text PresettingCell(const TBranch& slot) {
    const Text text = PresettingText(slot.Presetting);
    if (!slot.KvInPresetting || text.empty())
        return text;
    return PresettingCaption(true) + u": " + text;
}

void SetProjectBlock(TextTable& table, const TProject& project) {
    SetRow(table, 0,
           {Translate(u"Project name"), Translate(u"Project state"),
            Translate(u"Date of acquisition"), PressureHeading(Translate(u"Input pressure")),
            Translate(u"Common valve"), Translate(u"Manufacturer"), Translate(u"Type"),
            Translate(u"Initial presetting"), Translate(u"Presetting")});
    const TBranch& common = project.Branches[0];
    const bool withCommon = project.Use_Main_Valve;
    SetRow(table, 1,
           {project.Name, TranslateUnlessEmpty(ProjectStateText(project.State)), common.Date,
            PressureText(project.Input_Pressure), withCommon ? Translate(u"Yes") : Translate(u"No"),
            withCommon ? common.Manufacturer : Text(),
            withCommon ? StoredTypeName(common.Valve) : Text(),
            withCommon ? PresettingText(common.Init_Presetting) : Text(),
            withCommon ? PresettingCell(common) : Text()});
}

void SetBranchHeadings(TextTable& table) {
    SetRow(table, kBranchHeadingRow,
           {Translate(u"Branch name"), Translate(u"Branch state"), Translate(u"Manufacturer"),
            Translate(u"Type"), PressureHeading(Translate(u"Differential pressure across valve")),
            PressureHeading(Translate(u"Disposal pressure")),
            FlowHeading(Translate(u"Initial flow")), FlowHeading(Translate(u"Requested flow")),
            FlowHeading(Translate(u"Flow")), Translate(u"Initial presetting"),
            Translate(u"Presetting"), Translate(u"Date of acquisition")});
}

void SetBranchRow(TextTable& table, int row, const TBranch& branch) {
    SetRow(table, row,
           {branch.Name, TranslateUnlessEmpty(BranchStateText(branch.State)), branch.Manufacturer,
            StoredTypeName(branch.Valve), PressureText(branch.Pressure),
            PressureText(branch.Close_Pressure), FlowText(branch.Init_Flow),
            FlowText(branch.Request_Flow), FlowText(branch.Flow),
            PresettingText(branch.Init_Presetting), PresettingCell(branch), branch.Date});
}

} // namespace

TextTable ProjectExportTable(const TProject& project) {
    const int branchCount = std::clamp(project.Branch_Count, 0, kMaxBranches);
    TextTable table(kProjectExportColumns, kBranchHeadingRow + 1 + branchCount);
    SetProjectBlock(table, project);
    SetBranchHeadings(table);
    for (int slot = 1; slot <= branchCount; ++slot)
        SetBranchRow(table, kBranchHeadingRow + slot, project.Branches[static_cast<size_t>(slot)]);
    return table;
}

bool SaveProjectExport(const TextTable& table, const std::filesystem::path& fileName,
                       ExportFormat format) {
    switch (format) {
    case ExportFormat::Xls:
        return SaveGridAsXls(table, fileName);
    case ExportFormat::Html:
        return SaveGridAsHtmlTwoTables(table, fileName, kHtmlProjectColumns, kProjectRows,
                                       kHtmlBranchColumns);
    case ExportFormat::Csv:
        break;
    }
    return SaveGridAsCsv(table, fileName, false);
}

} // namespace tarvio
