/*
 * Installs on the view an event filter, parented to the view so that it is deleted with it. The
 * filter turns Return, Enter and Space into a call of `activate` with the current index.
 */
#include "app/table/row_keys.h"

#include <QEvent>
#include <QKeyEvent>

namespace kavero::app {
namespace {

class RowKeys : public QObject {
 public:
  RowKeys(QAbstractItemView* grid, std::function<void(const QModelIndex&)> activate)
      : QObject(grid), grid_(grid), activate_(std::move(activate)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != grid_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
    const QModelIndex current = grid_->currentIndex();
    // Without a current cell the key goes on to the view as usual.
    if (!current.isValid()) return false;
    activate_(current);
    // The key is consumed, so the view does not also act on it.
    return true;
  }

 private:
  QAbstractItemView* grid_;
  std::function<void(const QModelIndex&)> activate_;
};

}  // namespace

void ActivateRowsByKeys(QAbstractItemView* grid, std::function<void(const QModelIndex&)> activate) {
  grid->installEventFilter(new RowKeys(grid, std::move(activate)));
}

}  // namespace kavero::app
