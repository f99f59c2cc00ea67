/*
 * Places a new context-menu action at a chosen spot among a menu's existing actions, by inserting
 * it before whatever follows the given action or appending it at the end.
 */
#include "app/window/menu_items.h"

namespace kavero::app {

// The insertion point is worked out from a snapshot of the menu's actions, separators included. A
// null or absent `previous` gives an index of -1, so the item is appended. With actions [Save,
// Recompute, Export], `previous` = Save (index 0) inserts before Recompute. `previous` = Export
// (index 2) fails 3 < 3 and appends, because `insertAction` with a null `before` adds at the end.
QAction* InsertMenuItemAfter(QMenu* menu, QAction* previous, const QIcon& icon, const char* name) {
  auto* action = new QAction(icon, QString(), menu);
  action->setObjectName(QString::fromLatin1(name));
  const QList<QAction*> actions = menu->actions();
  const qsizetype at = actions.indexOf(previous);
  menu->insertAction(at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr, action);
  return action;
}

}  // namespace kavero::app
