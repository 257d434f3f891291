#pragma once

#include "core/common/text.h"
#include "core/valves/valve.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace tarvio {

// The fields of the property pages that a check can find at fault. On the project page
// Pressure is the input pressure.
enum class PageField {
    Name,
    Manufacturer,
    Type,
    Pressure,
    DisposalPressure,
    RequestedFlow,
    InitialFlow,
    Flow,
    InitialPresetting,
    Presetting,
};

// The first check of Ok that failed: its message (the English text, looked up when shown) and
// the field that gets the focus.
struct PageFault {
    std::u16string_view message;
    PageField field;

    bool operator==(const PageFault&) const = default;
};

// A field's text as it is shown now and as the page was filled from the model; no filled text
// when the page was not filled for what it edits (a new branch). A field left as it was filled
// passes its check and keeps the model's value: its text is rounded to the unit's decimals or
// stands for a value that is not set, and reading it back would store something else.
struct PageText {
    Text shown;
    std::optional<Text> filled;

    bool Changed() const { return !filled || shown != *filled; }
};

// A list's selected index now and when the page was filled; -1 when nothing is selected.
struct PageChoice {
    int32_t shown = -1;
    std::optional<int32_t> filled;

    bool Changed() const { return !filled || shown != *filled; }
};

// What the checks need of the page's valve. A valve given by its Kv has no presetting; its
// presetting field holds the Kv, within the same range.
struct PresettingRange {
    bool hasPresetting = false;
    double A01 = 0;
    double A02 = 0;
    bool kvInPresetting = false;
};
PresettingRange RangeOf(const TValve& valve);

// Loads the page's valve for the maker and valve file that Ok is about to store, and gives its
// range.
using PageValveLoader =
    std::function<PresettingRange(const Text& manufacturer, const Text& valveFile)>;

inline constexpr size_t kMaxNameLength = 22;

// A typed text as stored: TAB, CR and LF become blanks, as the project file can only hold them,
// so that the tree shows before saving what the file will hold.
Text StoredText(std::u16string_view typed);
// A typed name as stored: StoredText cut to 22 characters, never inside a surrogate pair.
Text StoredName(std::u16string_view typed);
// A typed date as stored: StoredText normalised to the user's short date form.
Text StoredDate(std::u16string_view typed);

// A maker, type or name field that leaves the slot without one: changed to an empty text, or
// left as filled over a slot that has none.
bool LeavesEmpty(const PageText& field, std::u16string_view model);

// The checks shared by both pages. Each gives the value to store, or nothing when the field is
// at fault. A changed text that no step of ParseNumber accepts is at fault as an empty one is.
// A pressure field: -200000..2000000 Pa, typed in the current pressure unit.
std::optional<double> CheckedPressure(const PageText& field, double model);
// A flow field: 0..10000000 l/h, typed in the current flow unit.
std::optional<double> CheckedFlow(const PageText& field, double model);
// The initial presetting: within [A01, A02] for a valve with presetting. An unchanged field keeps
// the model's value, checked against the range when the valve was changed. A valve without
// presetting, one given by its Kv too, stores it as not set, whatever its hidden field holds.
std::optional<double> CheckedInitialPresetting(const PageText& field, double model,
                                               const PresettingRange& valve, bool valveChanged);
// The presetting, or the Kv of a valve given by its Kv: as the initial presetting, but an empty
// text (and a model value that is not set) stands for one that is not set. A valve with neither
// stores it as not set.
std::optional<double> CheckedPresetting(const PageText& field, double model,
                                        const PresettingRange& valve, bool valveChanged);

} // namespace tarvio
