#pragma once

#include "core/common/text.h"

#include <QString>
#include <filesystem>

namespace tarvio::gui {

// The one place where the system's texts meet Qt's strings.
QString ToQString(std::u16string_view text);
Text FromQString(const QString& text);

// A file named as Qt names it (a file dialog, a dropped file), as the system spells its name: in
// the encoding Qt took the folder's names from, so that it names that same file.
std::filesystem::path SystemPath(const QString& name);

} // namespace tarvio::gui
