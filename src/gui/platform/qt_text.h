#pragma once

#include "core/common/text.h"
#include "print/qt_text.h"

#include <QString>
#include <filesystem>

namespace tarvio::gui {

using print::FromQString;
using print::ToQString;

// A file named as Qt names it (a file dialog, a dropped file), as the system spells its name: in
// the encoding Qt took the folder's names from, so that it names that same file.
std::filesystem::path SystemPath(const QString& name);

} // namespace tarvio::gui
