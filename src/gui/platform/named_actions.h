#pragma once

class QAction;
class QMenu;
class QObject;

namespace tarvio::gui {

// An action with the name the rest of the program and the tests know it by.
QAction* NamedAction(QObject* parent, const char* name);

// A menu item that runs an action and is enabled and visible as the action is.
QAction* LinkedItem(QMenu* menu, const char* name, QAction* action);

} // namespace tarvio::gui
