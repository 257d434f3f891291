/*
 * Supplies the texts shown for project and branch states and for presettings, and resets a branch
 * slot to a fresh state. State texts come from tables indexed by the state number and are returned
 * as untranslated keys, while presetting texts and captions come back ready to show.
 */
#include "core/project/project.h"

#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/lang/translate.h"

#include <array>
#include <string_view>

namespace tarvio {

namespace {

// The position is the state number, so inserting or reordering entries would change the text of
// existing states.
constexpr std::array<std::u16string_view, 5> kProjectStates = {
    Translatable(u"New project"), Translatable(u"Measured project"),
    Translatable(u"Balanced project"), Translatable(u"Not balanced project"),
    Translatable(u"Checked project")};

// 5 and 6 have no text; 7 and 8 arrive only from files.
constexpr std::array<std::u16string_view, 9> kBranchStates = {
    Translatable(u"New branch"),
    Translatable(u"Measured branch"),
    Translatable(u"Balanced branch"),
    Translatable(u"Not balanced branch"),
    Translatable(u"Checked branch"),
    u"",
    u"",
    Translatable(u"Error input pressure low minimal P"),
    Translatable(u"Proportional measured branch")};

template <size_t N> Text StateText(const std::array<std::u16string_view, N>& texts, int32_t state) {
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (state < 0 || static_cast<size_t>(state) >= N)
        return {};
    return Text(texts[static_cast<size_t>(state)]);
}

} // namespace

Text ProjectStateText(int32_t state) {
    return StateText(kProjectStates, state);
}

Text BranchStateText(int32_t state) {
    return StateText(kBranchStates, state);
}

Text PresettingText(double presetting) {
    // Exact comparison works because both markers are whole numbers that a double holds exactly.
    // They must be caught before formatting, or an unset presetting would show as -1000.00.
    if (presetting == kPresettingNotSet)
        return {};
    if (presetting == kNoPresetting)
        return Translate(u"None");
    return FormatFixed(presetting, 2, CurrentLocale().decimalSeparator);
}

Text PresettingCaption(bool kvInPresetting) {
    return kvInPresetting ? Translate(u"Kv [m3/h]") : Translate(u"Presetting");
}

void InitialiseBranch(TBranch& branch, const ValveSelection& valve) {
    branch.Name.clear();
    branch.Manufacturer = valve.Manufacturer;
    branch.Valve = valve.Valve;
    branch.Request_Flow = 0;
    branch.Pressure = 0;
    branch.Close_Pressure = 0;
    // The valve's presetting becomes the initial one only; the current one starts unset and shows
    // as empty text.
    branch.Init_Presetting = valve.Presetting;
    branch.Init_Flow = 0;
    branch.Presetting = kPresettingNotSet;
    branch.Flow = 0;
    branch.Date.clear();
    // KvInPresetting, like ValveOk, is not touched, so both must be worked out again for the new
    // valve.
    branch.State = 0;
}

void MarkModified(TProject& project) {
    project.Modified = true;
}

} // namespace tarvio
