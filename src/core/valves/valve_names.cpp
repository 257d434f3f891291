/*
 * Turns valve file names into the names shown and back by swapping single characters and cutting
 * or adding ".xml", and finds a text's place in a list.
 */
#include "core/valves/valve_names.h"

#include <algorithm>

namespace tarvio {

namespace {

constexpr std::u16string_view kEnding = u".xml";

Text Replaced(std::u16string_view name, char16_t from, char16_t to) {
    Text result(name);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

// A name holding ".xml" anywhere loses its last four characters, as the lists always did.
Text WithoutEnding(Text name) {
    // A match means at least four characters, so the erase cannot start before the front.
    if (name.find(kEnding) != Text::npos)
        name.erase(name.size() - kEnding.size());
    return name;
}

} // namespace

Text TypeNameFromFile(std::u16string_view fileName) {
    return WithoutEnding(Replaced(Replaced(fileName, u'_', u'/'), u'#', u'"'));
}

Text FileFromTypeName(std::u16string_view typeName) {
    // Both the double quote and the backslash become "#": 1/2" is stored as 1_2#.xml.
    return Replaced(Replaced(Replaced(typeName, u'/', u'_'), u'"', u'#'), u'\\', u'#') +
           Text(kEnding);
}

Text DisplayName(std::u16string_view fileName) {
    return TypeNameFromFile(fileName);
}

Text StoredTypeName(std::u16string_view fileName) {
    return WithoutEnding(Replaced(fileName, u'_', u'/'));
}

// 0 also comes back for an empty list, so the caller cannot take it as proof that an item exists.
int SelectByText(const std::vector<Text>& items, std::u16string_view text) {
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

} // namespace tarvio
