/*
 * Checks the project page and stores it in one step, working on a copy of the project that
 * replaces it after the last check. The common valve lives in slot 0 of the branch table, and its
 * maker, type and presettings are read from the page just while the box is checked. The valve is
 * loaded on either path, because the flags of slot 0 are set from it at the end.
 */
#include "core/main/project_page_rules.h"

#include "core/lang/translate.h"
#include "core/valves/valve_names.h"

namespace tarvio {

namespace {

constexpr PageFault kFillName{Translatable(u"Please fill name"), PageField::Name};
constexpr PageFault kValidPressure{Translatable(u"Please fill valid pressure"),
                                   PageField::Pressure};
constexpr PageFault kSelectManufacturer{Translatable(u"Please select manufacturer"),
                                        PageField::Manufacturer};
constexpr PageFault kSelectType{Translatable(u"Please select type"), PageField::Type};
constexpr PageFault kValidInitialPresetting{Translatable(u"Please fill valid presetting"),
                                            PageField::InitialPresetting};
constexpr PageFault kValidPresetting{Translatable(u"Please fill valid presetting"),
                                     PageField::Presetting};

// The field read as shown, as if the user had just typed it.
PageText AsTyped(const PageText& field) {
    // Without a filled text Changed() is true, so an empty list is a fault even over a slot that
    // has a value, and a shown text is stored.
    return {field.shown, std::nullopt};
}

} // namespace

std::optional<PageFault> ConfirmProjectPage(const ProjectPage& page,
                                            const PageValveLoader& loadValve, TProject& project) {
    TProject stored = project;
    // Refers into the copy, so what is written to slot 0 reaches the project with the final move
    // and must be written before it.
    TBranch& common = stored.Branches[0];

    // A name left as it was filled is not tested, even an empty one; the branch page, in contrast,
    // refuses it.
    if (page.name.Changed()) {
        if (page.name.shown.empty())
            return kFillName;
        stored.Name = StoredName(page.name.shown);
    }

    const auto inputPressure = CheckedPressure(page.inputPressure, project.Input_Pressure);
    if (!inputPressure)
        return kValidPressure;
    stored.Input_Pressure = *inputPressure;
    // Checking the box asks for a maker and a type, whatever the lists showed before.
    const bool boxChanged = page.commonValve != project.Use_Main_Valve;
    stored.Use_Main_Valve = page.commonValve;

    PresettingRange valve;
    if (page.commonValve) {
        // When the box has just been checked, the shown maker counts as newly typed; otherwise a
        // list left alone keeps the maker of slot 0.
        const PageText maker = boxChanged ? AsTyped(page.manufacturer) : page.manufacturer;
        if (LeavesEmpty(maker, common.Manufacturer))
            return kSelectManufacturer;
        if (maker.Changed())
            common.Manufacturer = maker.shown;
        const PageText type = boxChanged ? AsTyped(page.type) : page.type;
        if (LeavesEmpty(type, common.Valve))
            return kSelectType;
        if (type.Changed())
            common.Valve = FileFromTypeName(type.shown);
        valve = loadValve(common.Manufacturer, common.Valve);
        // Also true when the box has just been checked, since both texts then count as changed.
        // Presettings left as filled are therefore tested against the range: a stored 9.00 is a
        // fault for a valve of 0 to 8.
        const bool valveChanged = maker.Changed() || type.Changed();
        const auto initial = CheckedInitialPresetting(page.initialPresetting,
                                                      common.Init_Presetting, valve, valveChanged);
        if (!initial)
            return kValidInitialPresetting;
        common.Init_Presetting = *initial;
        const auto presetting =
            CheckedPresetting(page.presetting, common.Presetting, valve, valveChanged);
        if (!presetting)
            return kValidPresetting;
        common.Presetting = *presetting;
    } else {
        // The box is off, so edits in the lists and presetting fields are dropped and slot 0 keeps
        // its own; its valve is still loaded for the two flags below.
        valve = loadValve(common.Manufacturer, common.Valve);
    }

    if (page.date.Changed())
        common.Date = StoredDate(page.date.shown);
    common.ValveOk = valve.hasPresetting;
    common.KvInPresetting = valve.kvInPresetting;
    if (page.state.Changed())
        stored.State = page.state.shown;
    // From here on the copy has been moved from, and the reference to its slot 0 with it.
    project = std::move(stored);
    return std::nullopt;
}

} // namespace tarvio
