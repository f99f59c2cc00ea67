/*
 * Draws each cell with its background and selection but without its picture, then draws the
 * DecorationRole pixmap centred in the cell.
 */
#include "app/table/flag_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace kavero::app {

void FlagDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  QStyleOptionViewItem background = option;
  initStyleOption(&background, index);
  // With the icon and the decoration flag cleared, the style draws no picture at the cell's left.
  background.icon = QIcon();
  background.features &= ~QStyleOptionViewItem::HasDecoration;
  const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

  const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
  if (picture.isNull()) return;
  // The logical size keeps a high-density pixmap at its intended size when centred.
  const QRect place = QStyle::alignedRect(option.direction, Qt::AlignCenter,
                                          picture.deviceIndependentSize().toSize(), option.rect);
  painter->drawPixmap(place, picture);
}

}  // namespace kavero::app
