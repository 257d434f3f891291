/*
 * Checks the branch page and stores it as one step: the edits go into a copy of the branch, and
 * the copy replaces the branch only after the last check has passed. Maker and type come early
 * because the valve loaded for them gives the range that both presettings are tested against. The
 * checks shared with the project page do the reading of the fields; here they get their order and
 * their faults.
 */
#include "core/main/branch_page_rules.h"

#include "core/lang/translate.h"
#include "core/valves/valve_names.h"

#include <utility>

namespace tarvio {

namespace {

constexpr PageFault kFillName{Translatable(u"Please fill name"), PageField::Name};
constexpr PageFault kSelectManufacturer{Translatable(u"Select manufacturer"),
                                        PageField::Manufacturer};
constexpr PageFault kSelectType{Translatable(u"Select type"), PageField::Type};
constexpr std::u16string_view kValidPressure = Translatable(u"Please fill valid pressure");
constexpr std::u16string_view kValidFlow = Translatable(u"Please fill valid flow");
constexpr std::u16string_view kValidPresetting = Translatable(u"Please fill valid presetting");

} // namespace

std::optional<PageFault> ConfirmBranchPage(const BranchPage& page, const PageValveLoader& loadValve,
                                           TBranch& branch) {
    // Each early return below drops this copy, which is what leaves the caller's branch untouched
    // on a fault.
    TBranch stored = branch;

    // A new branch has neither name nor valve until the user gives them.
    if (LeavesEmpty(page.name, branch.Name))
        return kFillName;
    if (page.name.Changed())
        stored.Name = StoredName(page.name.shown);
    if (page.state.Changed())
        stored.State = page.state.shown;

    if (LeavesEmpty(page.manufacturer, branch.Manufacturer))
        return kSelectManufacturer;
    const bool makerChanged = page.manufacturer.Changed();
    if (makerChanged)
        stored.Manufacturer = page.manufacturer.shown;
    if (LeavesEmpty(page.type, branch.Valve))
        return kSelectType;
    const bool typeChanged = page.type.Changed();
    if (typeChanged)
        stored.Valve = FileFromTypeName(page.type.shown);
    // Loaded from the copy, so a list left alone contributes the branch's own maker or file; it
    // must follow both assignments above.
    const PresettingRange valve = loadValve(stored.Manufacturer, stored.Valve);

    // One number field: the reference to its value points into the copy, so the loop both passes
    // the old value to the check and writes the new one back.
    struct Value {
        const PageText& field;
        double& value;
        std::optional<double> (*check)(const PageText&, double);
        PageFault fault;
    };
    // The order of the rows is the order of the faults: with a bad pressure and a bad flow, the
    // pressure is reported.
    const Value values[] = {
        {page.pressure, stored.Pressure, CheckedPressure, {kValidPressure, PageField::Pressure}},
        {page.disposalPressure,
         stored.Close_Pressure,
         CheckedPressure,
         {kValidPressure, PageField::DisposalPressure}},
        {page.requestedFlow,
         stored.Request_Flow,
         CheckedFlow,
         {kValidFlow, PageField::RequestedFlow}},
        {page.initialFlow, stored.Init_Flow, CheckedFlow, {kValidFlow, PageField::InitialFlow}},
        {page.flow, stored.Flow, CheckedFlow, {kValidFlow, PageField::Flow}},
    };
    for (const Value& entry : values) {
        const auto checked = entry.check(entry.field, entry.value);
        if (!checked)
            return entry.fault;
        entry.value = *checked;
    }

    // A presetting the user did not touch was accepted for the earlier valve, so a new one makes
    // it subject to the range again: 6.00 left as filled is a fault once the new valve ends at
    // 5.00.
    const bool valveChanged = makerChanged || typeChanged;
    const auto initial = CheckedInitialPresetting(page.initialPresetting, stored.Init_Presetting,
                                                  valve, valveChanged);
    if (!initial)
        return PageFault{kValidPresetting, PageField::InitialPresetting};
    stored.Init_Presetting = *initial;
    const auto presetting =
        CheckedPresetting(page.presetting, stored.Presetting, valve, valveChanged);
    if (!presetting)
        return PageFault{kValidPresetting, PageField::Presetting};
    stored.Presetting = *presetting;

    if (page.date.Changed())
        stored.Date = StoredDate(page.date.shown);
    // Both flags follow the valve just loaded, even when no field of the page was changed.
    stored.ValveOk = valve.hasPresetting;
    stored.KvInPresetting = valve.kvInPresetting;
    branch = std::move(stored);
    return std::nullopt;
}

} // namespace tarvio
