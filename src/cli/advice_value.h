#pragma once

#include "core/common/text.h"
#include "core/valves/presetting_advice.h"

namespace tarvio::cli {

// What the command line prints for an advice: the presetting as "%.4f", or the reason in the
// current language.
Text AdviceValue(const PresettingAdvice& advice);

} // namespace tarvio::cli
