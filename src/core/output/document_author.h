#pragma once

#include "core/common/text.h"

namespace tarvio {

// The author the program's workbooks and PDF files name: "Tarvio User Software" and the version.
Text DocumentAuthor();

} // namespace tarvio
