#pragma once

#include "core/common/text.h"

namespace tarvio {

bool IsValidTemperature(double celsius);
// One decimal, or "-----" outside -50..150 °C.
Text TemperatureText(double celsius);

} // namespace tarvio
