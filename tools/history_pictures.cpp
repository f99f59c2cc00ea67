/*
 * Takes documentation pictures from a main window: the first moved row is clicked, its moved Over
 * or Under cell is scrolled to the centre, the window is grabbed, and that cell's hint is painted
 * onto the grab before saving. The hint is a separate top-level window, so it has to be found and
 * drawn in by hand. Two dialogs are then saved, each with its table sized to show every row and
 * column, and only if the dialog is open.
 */
#include "history_pictures.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QTableWidget>
#include <QToolTip>

#include "app/window/main_window.h"

namespace kavero::tools {
namespace {

// The hint the cell shows under the mouse, drawn where it would open.
void DrawHint(QPixmap& picture, const QWidget& window, QTableView& grid, const QModelIndex& cell) {
  const QRect rect = grid.visualRect(cell);
  const QPoint under_mouse = grid.viewport()->mapToGlobal(rect.center());
  // Passing `rect` ties the hint to the cell; processEvents lets it open before searching for it.
  QToolTip::showText(under_mouse, cell.data(Qt::ToolTipRole).toString(), grid.viewport(), rect);
  QApplication::processEvents();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->inherits("QTipLabel") || !widget->isVisible()) continue;
    // The hint is drawn 4 px right of and 12 px below the cell centre in window coordinates; x is
    // clamped so the hint stays in the picture with a 4 px margin.
    const QPoint at = grid.viewport()->mapTo(&window, rect.center()) + QPoint(4, 12);
    QPainter painter(&picture);
    painter.drawPixmap(std::min(at.x(), picture.width() - widget->width() - 4), at.y(),
                       widget->grab());
  }
  QToolTip::hideText();
}

// The open dialog `name`, its table `table_name` shown whole.
void SaveDialog(const QWidget& window, const QString& name, const QString& table_name,
                const QString& path) {
  auto* dialog = window.findChild<QDialog*>(name);
  if (dialog == nullptr) return;
  auto* table = dialog->findChild<QTableWidget*>(table_name);
  // The fixed size is the header lengths plus both frames, so every cell shows without scroll
  // bars; adjustSize then grows the dialog to fit.
  table->resizeColumnsToContents();
  table->setFixedSize(table->horizontalHeader()->length() + 2 * table->frameWidth(),
                      table->horizontalHeader()->height() + table->verticalHeader()->length() +
                          2 * table->frameWidth());
  dialog->adjustSize();
  QApplication::processEvents();
  dialog->grab().save(path);
}

}  // namespace

QModelIndex MovedOddsCell(const QAbstractItemModel& model, int row) {
  constexpr int kUnderColumn = 6;
  constexpr int kOverColumn = 7;
  // The Over column is tried before the Under column; a hint containing "→" marks a moved price.
  for (const int column : {kOverColumn, kUnderColumn}) {
    const QModelIndex cell = model.index(row, column);
    if (cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("→"))) return cell;
  }
  return {};
}

void SaveHistoryPictures(app::MainWindow& window, const std::vector<int>& moved_rows,
                         const QDir& out) {
  auto* grid = window.findChild<QTableView*>(QStringLiteral("NextGrid1"));
  if (!moved_rows.empty()) {
    const int row = moved_rows.front();
    // Clicking the row fills its detail area before the window is grabbed.
    window.NextGrid1CellClick(0, row);
    const QModelIndex cell = MovedOddsCell(*grid->model(), row);
    // Centring keeps the hinted cell inside the visible grid, so the grab and the hint position
    // agree.
    grid->scrollTo(cell, QAbstractItemView::PositionAtCenter);
    QApplication::processEvents();
    QPixmap picture = window.grab();
    DrawHint(picture, window, *grid, cell);
    picture.save(out.filePath(QStringLiteral("history-movement.png")));
  }
  SaveDialog(window, QStringLiteral("MyRecord"), QStringLiteral("MyRecordTable"),
             out.filePath(QStringLiteral("history-record.png")));
  SaveDialog(window, QStringLiteral("MyBets"), QStringLiteral("MyBetsTable"),
             out.filePath(QStringLiteral("my-bets.png")));
}

}  // namespace kavero::tools
