#pragma once

class QAction;
class QMenu;
class QObject;

namespace tarvio::gui {

// A control or action just made, given the name the rest of the program and the tests know it
// by: Named(new QLabel(parent), "labelPrjName").
template <class Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(name);
    return control;
}

// An action with its name.
QAction* NamedAction(QObject* parent, const char* name);

// A disabled menu item with a text of its own that stands as a heading or a separator line.
QAction* MenuLine(QMenu* menu, const char* name, const char* text);

// A menu item that runs an action and is enabled and visible as the action is.
QAction* LinkedItem(QMenu* menu, const char* name, QAction* action);

} // namespace tarvio::gui
