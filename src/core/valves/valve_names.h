#pragma once

#include "core/common/text.h"

#include <vector>

namespace tarvio {

// In valve file names "/" is written as "_" and "\" as "#"; the lists show the type names.

// The type name a list shows for a valve file: "_" as "/", "#" as "\", ".xml" cut.
Text TypeNameFromFile(std::u16string_view fileName);
// The file name stored for a type chosen in a list: "/" as "_", "\" as "#", ".xml" appended.
Text FileFromTypeName(std::u16string_view typeName);
// The name a loaded valve shows (default name, record windows): "#" as a double quote,
// "_" as "/", ".xml" cut.
Text DisplayName(std::u16string_view fileName);
// The name the project tree, report and export show for a stored file name: "_" as "/",
// ".xml" cut, "#" kept.
Text StoredTypeName(std::u16string_view fileName);

// The item a list selects for a text: the first equal one (exact, case-sensitive), else item 0.
int SelectByText(const std::vector<Text>& items, std::u16string_view text);

} // namespace tarvio
