#pragma once

#include "core/common/text.h"

namespace tarvio {

// The title of the records window's charts made from the record's place: trailing blanks cut
// (unless the text is all blanks), then every run of n blanks thinned to n/2, rounded up.
Text ChartTitle(std::u16string_view place);

} // namespace tarvio
