/*
 * Helpers for the hand-built layout: they size controls at fixed positions, make framed value
 * labels and Arial fonts sized by line height, and give every grid one fixed look with 20-pixel
 * rows and header.
 */
#include "app/window/layout_parts.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "app/table/marked_cell_delegate.h"

namespace kavero::app {
namespace {

constexpr int kRowHeight = 20;
constexpr int kHeaderHeight = 20;

}  // namespace

void PlaceFitting(QWidget* widget, int left, int top) {
  // adjustSize comes before move, so the control takes its size hint while its top-left stays
  // where the layout puts it.
  widget->adjustSize();
  widget->move(left, top);
}

QLabel* MakeFramedValue(QWidget* parent, const char* name, QRect place) {
  auto* label = Make<QLabel>(parent, name);
  label->setGeometry(place);
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  label->setText(QStringLiteral("0"));
  return label;
}

QFont ArialOfHeight(int line_height) {
  QFont font(QStringLiteral("Arial"));
  // Example: a 14-pixel line gives 14 * 6 / 7 = 12 pixels; the integer division rounds down, so 20
  // gives 17.
  font.setPixelSize(line_height * 6 / 7);
  return font;
}

QFont PanelFont() {
  return ArialOfHeight(14);
}

QFont BoldFont(QFont font) {
  font.setBold(true);
  return font;
}

void StyleGrid(QTableView* grid) {
  // The grid is the delegate's parent and owns it, so each call on the same grid adds another
  // delegate.
  grid->setItemDelegate(new MarkedCellDelegate(grid));
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setAlternatingRowColors(true);
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideNone);  // the layout's narrow columns cut, never hide, digits
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->horizontalHeader()->setFixedHeight(kHeaderHeight);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void SetWidths(QTableView* grid, std::initializer_list<int> widths) {
  int column = 0;
  // Widths go to columns 0, 1, 2 and onwards in list order; columns past the list keep their
  // width.
  for (int width : widths) grid->setColumnWidth(column++, width);
}

}  // namespace kavero::app
