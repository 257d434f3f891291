#pragma once

#include "core/common/text.h"

#include <QString>
#include <string_view>

namespace tarvio::print {

// The one place where the system's texts meet Qt's strings, for the windows and the printing.
QString ToQString(std::u16string_view text);
Text FromQString(const QString& text);

} // namespace tarvio::print
