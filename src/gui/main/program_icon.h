#pragma once

#include <QIcon>

namespace tarvio::gui {

// The program's mark, a valve on its pipe under a pressure gauge, drawn from the icon the
// desktop shows, at the sizes windows and task bars ask for (each drawn at build time).
QIcon ProgramIcon();

} // namespace tarvio::gui
