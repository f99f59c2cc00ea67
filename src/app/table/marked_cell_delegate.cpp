/*
 * Paints each cell through the base delegate, with two additions. A selected cell that has its own
 * background is painted as if unselected, then framed in the highlight colour. A cell with a
 * kMoveRole value then gets a small mark drawn over its top right corner.
 */
#include "app/table/marked_cell_delegate.h"

#include <QPainter>
#include <QPen>

namespace kavero::app {

namespace {

// A small triangle in the cell's top right corner, pointing the way the value
// moved, or a dot where it moved otherwise.
void PaintMove(QPainter& painter, const QRect& cell, int move, const QColor& colour) {
  constexpr int kSize = 5;
  // One pixel in from the right and top edges, so the mark stays inside the cell; the triangle
  // reaches kSize (5) pixels left of and below this point.
  const QPointF corner(cell.right() - 1, cell.top() + 1);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  if (move == 0) {
    painter.drawEllipse(QRectF(corner.x() - 3, corner.y(), 3, 3));
  } else {
    // For a positive move the tip sits at the top and the base 5 pixels lower, pointing up; a
    // negative move swaps them. Every positive value draws the same as 1.
    const double tip = move > 0 ? corner.y() : corner.y() + kSize;
    const double base = move > 0 ? corner.y() + kSize : corner.y();
    const QPointF points[] = {
        {corner.x() - kSize / 2.0, tip}, {corner.x() - kSize, base}, {corner.x(), base}};
    painter.drawPolygon(points, 3);
  }
  painter.restore();
}

}  // namespace

void MarkedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  PaintCell(painter, option, index);
  const QVariant move = index.data(kMoveRole);
  if (move.isValid()) {
    PaintMove(*painter, option.rect, move.toInt(), option.palette.color(QPalette::Text));
  }
}

void MarkedCellDelegate::PaintCell(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  // Cells without a background of their own keep the standard selected look.
  if (!selected || !index.data(Qt::BackgroundRole).isValid()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem unselected = option;
  unselected.state &= ~QStyle::State_Selected;
  QStyledItemDelegate::paint(painter, unselected, index);

  constexpr int kFrame = 2;
  painter->save();
  painter->setPen(QPen(option.palette.color(QPalette::Highlight), kFrame));
  painter->setBrush(Qt::NoBrush);
  // A pen is centred on the rectangle's edge, so each side is pulled in by half the 2-pixel width
  // to keep the whole frame inside the cell.
  painter->drawRect(
      QRectF(option.rect).adjusted(kFrame / 2.0, kFrame / 2.0, -kFrame / 2.0, -kFrame / 2.0));
  painter->restore();
}

}  // namespace kavero::app
