/*
 * Deletes any dialog of the same object name among the owner's children, then makes a new one that
 * deletes itself when closed.
 */
#include "app/dialogs/fresh_dialog.h"

#include <QDialog>

namespace kavero::app {

QDialog* FreshDialog(QWidget* owner, const QString& name, const QString& title) {
  if (auto* open = owner->findChild<QDialog*>(name)) {
    open->close();
    // Deleted at once, rather than later on close, so it can no longer be found as the owner's
    // child.
    delete open;
  }
  auto* dialog = new QDialog(owner);
  dialog->setObjectName(name);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(title);
  return dialog;
}

}  // namespace kavero::app
