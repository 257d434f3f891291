#pragma once

#include "core/common/text.h"

#include <vector>

namespace tarvio {

// The makers of "Valves/manflist.xml" in document order, duplicates kept. False, with the
// list untouched, when the document cannot be opened or fails the header test.
bool LoadMakerList(std::vector<Text>& makers);

// The type names of a maker's valve files, in the order the catalogue's file system lists
// them. Empty for an empty or unsafe maker name and for a maker without a folder.
std::vector<Text> ListValveTypes(std::u16string_view maker);

} // namespace tarvio
