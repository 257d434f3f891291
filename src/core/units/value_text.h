#pragma once

#include "core/common/text.h"

namespace tarvio {

// Fixed-point text of value * factor with the given decimals and the user's decimal separator:
// the product rounded to 10 significant digits, then to the decimals, halves away from zero;
// a result of zero has no minus sign.
Text ScaledValueText(double value, double factor, int decimals);

} // namespace tarvio
