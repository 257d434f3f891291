#pragma once

#include "core/common/text.h"

namespace tarvio {

// The program's version as shown at the end of start-up: major.minor.release.
Text VersionText();

} // namespace tarvio
