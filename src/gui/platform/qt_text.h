#pragma once

#include "core/common/text.h"

#include <QString>

namespace tarvio::gui {

// The one place where the system's texts meet Qt's strings.
QString ToQString(std::u16string_view text);
Text FromQString(const QString& text);

} // namespace tarvio::gui
