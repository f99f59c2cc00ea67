/*
 * Sizes the middle column of a recent-results grid to the room left beside columns 0 and 2, less
 * the vertical scroll bar's width when the rows overflow. It then gives each cell whose text is
 * wider than its column a tooltip with the whole text, and clears the tooltip elsewhere.
 */
#include "app/table/recent_results_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace kavero::app {

void FitRecentResultsGrid(QTableWidget* grid) {
  const int frames = 2 * grid->frameWidth();
  const int rows_height = grid->rowCount() * grid->verticalHeader()->defaultSectionSize();
  const int room_height = grid->height() - frames - grid->horizontalHeader()->height();
  // Rows taller than the room mean the bar will show and take its width out of the grid.
  const int scroll_bar = rows_height > room_height
                             ? grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                          grid->verticalScrollBar())
                             : 0;
  const int room = grid->width() - frames - scroll_bar;
  // Column 1 can shrink below its layout width but never grows past it.
  grid->setColumnWidth(
      1, std::min(kRecentResultsMatchWidth, room - grid->columnWidth(0) - grid->columnWidth(2)));

  // The item views leave this much room beside a cell's text on either side.
  const int margins =
      2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
  for (int row = 0; row < grid->rowCount(); ++row) {
    for (int column = 0; column < grid->columnCount(); ++column) {
      QTableWidgetItem* item = grid->item(row, column);
      if (!item) continue;
      const QFontMetrics metrics(item->data(Qt::FontRole).isValid() ? item->font() : grid->font());
      const bool cut =
          metrics.horizontalAdvance(item->text()) + margins > grid->columnWidth(column);
      // The empty text clears a hint left over from an earlier fit.
      item->setToolTip(cut ? item->text() : QString());
    }
  }
}

}  // namespace kavero::app
