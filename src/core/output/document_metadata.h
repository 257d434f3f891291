#pragma once

#include "core/common/text.h"

#include <ctime>
#include <string_view>

namespace tarvio {

// A document's title: its name (already looked up), then ": " and the name of the project or
// record it shows when that has one.
Text DocumentTitle(std::u16string_view document, std::u16string_view name);

// The author the program's workbooks and PDF files name: "Tarvio User Software" and the version.
Text DocumentAuthor();

// The creation time they carry: now, or the time SOURCE_DATE_EPOCH gives in seconds since 1970
// when it is set to such a number, so that the same input makes the same bytes (the convention
// of reproducible builds).
std::time_t DocumentCreationTime();

} // namespace tarvio
