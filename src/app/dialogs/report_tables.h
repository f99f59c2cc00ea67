#pragma once
// The backtest's report as the tables of "Check on past seasons…", straight
// from its figures: each cell its text and the number it sorts by.
#include <QString>
#include <QStringList>
#include <vector>

#include "backtest/backtest_report.h"
#include "base/language.h"

class QTableWidget;
class QWidget;

namespace kavero::app {

struct FigureCell {
  QString text;
  double order = 0;  // what the column sorts by; a text column sorts by its text
};

struct FigureTable {
  QStringList header;
  std::vector<std::vector<FigureCell>> rows;
};

// One row per mark: matches, how often its side won, what the market
// expected and the return, with their 95 % intervals; with closing prices,
// the mean closing-line value, its interval and the share of bets that beat
// the close.
FigureTable MarksTable(const BacktestReport& report, Language language);
// What was read and evaluated, on three lines; the error's sentence where
// there is nothing to report.
QString ReportSummary(const BacktestReport& report, Language language);
// One row per 5-point bucket of the window's chance, then of the market's.
FigureTable CalibrationTable(const BacktestReport& report, Language language);
// The Brier score and log loss of the window's chance, the market's and the base rate.
FigureTable ScoresTable(const BacktestReport& report, Language language);

// A read-only grid of rows, sortable by any column, whose menu item `copy`
// and Ctrl+C copy the selected rows (every row without a selection) with the
// header as tab-separated lines.
QTableWidget* MakeFigureGrid(QWidget* parent, const char* name, const QString& copy);
// Puts `table` in a grid of MakeFigureGrid, in the table's own order.
void ShowFigureTable(QTableWidget* grid, const FigureTable& table);

}  // namespace kavero::app
