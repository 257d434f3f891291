/*
 * Makes actions that carry an object name and belong to the parent or menu given, which deletes
 * them.
 */
#include "gui/platform/named_actions.h"

#include <QAction>
#include <QMenu>

namespace tarvio::gui {

QAction* NamedAction(QObject* parent, const char* name) {
    return Named(new QAction(parent), name);
}

QAction* MenuLine(QMenu* menu, const char* name, const char* text) {
    QAction* line = NamedAction(menu, name);
    line->setText(text);
    line->setEnabled(false);
    menu->addAction(line);
    return line;
}

QAction* LinkedItem(QMenu* menu, const char* name, QAction* action) {
    QAction* item = NamedAction(menu, name);
    menu->addAction(item);
    // Commands go from the item to the action, whose own slots do the work; the state comes back
    // the other way through changed. The item's text is not copied.
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, item, [item, action] {
        item->setEnabled(action->isEnabled());
        item->setVisible(action->isVisible());
    });
    return item;
}

} // namespace tarvio::gui
