#pragma once

#include "core/common/text.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace tarvio {

// The valve catalogue on disk, found as on the file system it was made for: names compared
// without regard to case, files listed in that file system's order.

// The order in which that file system lists names: UTF-16 units after mapping a-z to A-Z,
// ties by the raw units.
bool CatalogueNameLess(std::u16string_view a, std::u16string_view b);
bool CatalogueNamesMatch(std::u16string_view a, std::u16string_view b);

// The program's "Valves" folder.
std::filesystem::path CatalogueFolder();
// The folder of a maker; none when the name is not safe or no such folder exists.
std::optional<std::filesystem::path> MakerFolder(std::u16string_view maker);
// The names of a maker's files ending in ".xml" (any case), in the file system's order.
std::vector<Text> MakerValveFiles(std::u16string_view maker);
// The document of a maker's valve file; none when a name is not safe or no file matches.
std::optional<std::filesystem::path> ValveDocumentPath(std::u16string_view maker,
                                                       std::u16string_view fileName);

} // namespace tarvio
