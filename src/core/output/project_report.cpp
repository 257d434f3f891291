#include "core/output/project_report.h"

#include "core/common/number.h"
#include "core/common/text.h"
#include "core/lang/translate.h"
#include "core/output/ansi_code_page.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/valves/valve_names.h"

#include <algorithm>

namespace tarvio {

namespace {

const Text kDashLine(83, u'-');

Text ValveText(const TBranch& slot) {
    return Text(Trimmed(slot.Manufacturer, IsBlankOrControl)) + u" " +
           Text(Trimmed(StoredTypeName(slot.Valve), IsBlankOrControl));
}

Text PressureWithUnit(double pascal) {
    return PressureText(pascal) + u" " + PressureUnitName(CurrentPressure);
}

Text FlowWithUnit(double litresPerHour) {
    return FlowText(litresPerHour) + u" " + FlowUnitName(CurrentFlow);
}

void AddPair(ReportLines& report, std::u16string_view label, std::u16string_view value) {
    report.AddLabel(label);
    report.AddLeftColumn(value);
}

void AddPageHead(ReportLines& report, const TProject& project, std::u16string_view stateText,
                 int page) {
    report.AddReportLine(u" ");
    report.AddReportLine(u" ");
    AddPair(report, Translate(u"Project"), project.Name);
    report.AddLeftColumn(u" ");
    report.AddLeftColumn(u" ");
    report.AddLeftColumn(Translate(u"Page") + u" " + FormatInt(page));
    report.FlushReportLine();
    report.AddReportLine(kDashLine);
    if (project.Use_Main_Valve) {
        const TBranch& common = project.Branches[0];
        AddPair(report, Translate(u"Common valve"), ValveText(common));
        report.FlushReportLine();
        AddPair(report, Translate(u"Initial presetting"), PresettingText(common.Init_Presetting));
        report.FlushReportLine();
        AddPair(report, PresettingCaption(common.KvInPresetting),
                PresettingText(common.Presetting));
        report.FlushReportLine();
    }
    AddPair(report, Translate(u"Input pressure"), PressureWithUnit(project.Input_Pressure));
    report.FlushReportLine();
    AddPair(report, Translate(u"State of Project"), stateText);
    report.FlushReportLine();
}

void AddBranch(ReportLines& report, const TBranch& branch) {
    report.AddReportLine(kDashLine);
    AddPair(report, Translate(u"Branch"), branch.Name);
    report.FlushReportLine();
    report.AddLabel(Translate(u"Valve"));
    // Shown as the code page holds it, as the printer font's character set does.
    report.AddRightColumn(FromAnsiCodePage(ToAnsiCodePage(ValveText(branch))));
    report.FlushReportLine();
    AddPair(report, Translate(u"Pressure"), PressureWithUnit(branch.Pressure) + u"  ");
    AddPair(report, Translate(u"Disposal pressure"),
            PressureWithUnit(branch.Close_Pressure) + u"  ");
    AddPair(report, Translate(u"Initial flow"), FlowWithUnit(branch.Init_Flow) + u"  ");
    report.FlushReportLine();
    AddPair(report, Translate(u"Requested flow"), FlowWithUnit(branch.Request_Flow) + u"  ");
    AddPair(report, Translate(u"Flow"), FlowWithUnit(branch.Flow) + u"  ");
    report.FlushReportLine();
    AddPair(report, Translate(u"Initial presetting"), PresettingText(branch.Init_Presetting));
    AddPair(report, PresettingCaption(branch.KvInPresetting), PresettingText(branch.Presetting));
    report.FlushReportLine();
    if (!branch.Date.empty()) {
        AddPair(report, Translate(u"Date of acquisition"), branch.Date);
        report.FlushReportLine();
    }
}

} // namespace

ReportLines ProjectReport(const TProject& project, std::u16string_view stateText) {
    const int branchCount = std::clamp(project.Branch_Count, 0, kMaxBranches);
    ReportLines report;
    report.AddReportLine(u" ");
    for (int first = 1, page = 1;; first += kReportBranchesPerPage, ++page) {
        AddPageHead(report, project, stateText, page);
        const int last = std::min(first + kReportBranchesPerPage - 1, branchCount);
        for (int slot = first; slot <= last; ++slot)
            AddBranch(report, project.Branches[static_cast<size_t>(slot)]);
        if (last >= branchCount)
            break;
        report.AddPageBreak();
    }
    return report;
}

} // namespace tarvio
