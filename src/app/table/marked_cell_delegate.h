#pragma once
// Paints the cells of a table so that the selected row keeps its marks: a cell
// with a colour of its own (the red and green marks) keeps that colour and its
// text colour, and the selection shows on it as a frame. A cell that says how
// its value moved gets a small mark in its corner, apart from its text.
#include <QStyledItemDelegate>

namespace kavero::app {

// A cell's move, for its corner mark: 1 up, -1 down, 0 moved otherwise (a
// price whose total changed); no value, no mark.
inline constexpr int kMoveRole = Qt::UserRole + 1;

class MarkedCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  void PaintCell(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const;
};

}  // namespace kavero::app
