/*
 * Turns a BacktestReport into FigureTables whose cells carry a display text and a number to sort
 * by, with words and decimal point taken from the language's ReportWords. MakeFigureGrid builds a
 * read-only grid with a copy action, and ShowFigureTable fills it with FigureItems. Those items
 * sort the first column by text and every other column by the stored number, so formatted figures
 * and intervals still sort by value. Copying writes the header and the chosen rows in the grid's
 * current order as tab-separated lines.
 */
#include "app/dialogs/report_tables.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <set>

#include "app/dialogs/figure_text.h"
#include "app/texts/pick.h"
#include "backtest/report_text.h"
#include "backtest/report_words.h"

namespace kavero::app {
namespace {

const ReportWords& WordsOf(Language language) {
  return language == Language::kRussian ? RussianReportWords() : EnglishReportWords();
}

// Order 0: these cells sit in column 0, which sorts by text.
FigureCell Text(const std::string& text) {
  return {QString::fromStdString(text), 0};
}

// The text gets the language's digit grouping while the order keeps the plain count, so 1 234
// sorts above 999.
FigureCell Count(int value, Language language) {
  return {
      QLocale(language == Language::kRussian ? QLocale::Russian : QLocale::English).toString(value),
      static_cast<double>(value)};
}

// A cell that sorts by its number and shows it as the figures' texts do.
class FigureItem : public QTableWidgetItem {
 public:
  // The cell's order goes into Qt::UserRole, where operator< reads it back.
  FigureItem(const FigureCell& cell, bool number) : QTableWidgetItem(cell.text), number_(number) {
    setData(Qt::UserRole, cell.order);
    setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  // Both items must carry the order; percentages sort by their value and intervals by their lower
  // bound.
  bool operator<(const QTableWidgetItem& other) const override {
    if (!number_) return QTableWidgetItem::operator<(other);
    return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
  }

 private:
  bool number_;
};

// A set gathers the rows once each, however many cells of a row are selected.
QString SelectedText(const QTableWidget& grid) {
  std::set<int> rows;
  for (const QModelIndex& index : grid.selectionModel()->selectedIndexes())
    rows.insert(index.row());
  QStringList lines;
  QStringList header;
  // A header of two lines copies as one.
  for (int c = 0; c < grid.columnCount(); ++c) {
    header << grid.horizontalHeaderItem(c)->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
  }
  lines << header.join(QLatin1Char('\t'));
  for (int r = 0; r < grid.rowCount(); ++r) {
    // An empty selection copies every row; otherwise rows go out in the grid's shown order, not
    // the order of selection.
    if (!rows.empty() && rows.count(r) == 0) continue;
    QStringList cells;
    for (int c = 0; c < grid.columnCount(); ++c) cells << grid.item(r, c)->text();
    lines << cells.join(QLatin1Char('\t'));
  }
  // The text ends with a newline, so each line, the last included, pastes as a complete row.
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

// The row's width follows the header: 7 columns, or 10 when the report has closing prices. A mark
// with no bets keeps only its label and matches and fills the rest with dashes. For example,
// without closing prices such a row is label, matches, then five dashes.
FigureTable MarksTable(const BacktestReport& report, Language language) {
  const ReportWords& words = WordsOf(language);
  const char point = words.decimal_point;
  FigureTable table;
  // The longer headers on two lines, so that the table with its CLV fits the dialog.
  table.header = {Pick(language, "Mark, side bet", "Отметка, ставка"),
                  Pick(language, "Matches", "Матчи"),
                  Pick(language, "Side won", "Сторона\nпрошла"),
                  Pick(language, "95 % interval", "Интервал 95 %"),
                  Pick(language, "Market\nexpected", "Рынок\nожидал"),
                  Pick(language, "Return", "Доход"),
                  Pick(language, "95 % interval", "Интервал 95 %")};
  // The closing-line value, as the command's report gives it where it has closing prices.
  const bool clv = !report.close.empty();
  if (clv) {
    table.header << QStringLiteral("CLV") << Pick(language, "95 % interval", "Интервал 95 %")
                 << Pick(language, "Beat the\nclose", "Лучше\nзакрытия");
  }
  const FigureCell none{QStringLiteral("–"), 0};
  for (const MarkSummary& summary : report.marks) {
    const MarkRecord& record = summary.record;
    std::vector<FigureCell> row{
        Text(MarkLabel(summary.mark, words, summary.threshold, report.fair)),
        Count(summary.matches, language)};
    if (record.bets == 0) {
      row.resize(static_cast<std::size_t>(table.header.size()), none);
      table.rows.push_back(std::move(row));
      continue;
    }
    row.push_back({PercentText(record.won_share, point), record.won_share});
    row.push_back({IntervalText(record.won_interval, point), record.won_interval.low});
    row.push_back({PercentText(record.fair_mean, point), record.fair_mean});
    row.push_back({PercentText(record.return_mean, point, true), record.return_mean});
    row.push_back({IntervalText(record.return_interval, point, true), record.return_interval.low});
    const ClvRecord& closing = summary.clv;
    // Without closing bets the three CLV cells are dashes, so the row still spans the header.
    if (clv && closing.bets == 0) row.insert(row.end(), 3, none);
    if (clv && closing.bets > 0) {
      row.push_back({PercentText(closing.mean, point, true), closing.mean});
      // An interval the record lacks shows the too-few text and sorts as 0.
      row.push_back(closing.interval ? FigureCell{IntervalText(*closing.interval, point, true),
                                                  closing.interval->low}
                                     : FigureCell{QString::fromUtf8(words.too_few), 0});
      row.push_back({PercentText(closing.beat_share, point), closing.beat_share});
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

QString ReportSummary(const BacktestReport& report, Language language) {
  const ReportWords& words = WordsOf(language);
  // An error gives its sentence alone, without the three figure lines.
  if (report.error != BacktestError::kNone) return QString::fromStdString(ErrorText(report, words));
  const QLocale locale(language == Language::kRussian ? QLocale::Russian : QLocale::English);
  const auto count = [&locale](int value) { return locale.toString(value).toStdString(); };
  QStringList lines;
  lines << QString::fromStdString(
      Fill(words.read, {count(report.files), count(report.matches_read)}));
  lines << QString::fromStdString(
      Fill(words.evaluated, {count(report.evaluated), count(report.too_early)}));
  lines << QString::fromStdString(Fill(
      words.priced,
      {count(report.priced), PercentText(report.over_rate, words.decimal_point).toStdString()}));
  return lines.join(QLatin1Char('\n'));
}

FigureTable CalibrationTable(const BacktestReport& report, Language language) {
  const ReportWords& words = WordsOf(language);
  const char point = words.decimal_point;
  FigureTable table;
  table.header = {Pick(language, "Chance of", "Чей шанс"),
                  Pick(language, "Chance shown", "Показанный шанс"),
                  Pick(language, "Predicted", "Предсказано"),
                  Pick(language, "Went over", "Было больше"),
                  Pick(language, "95 % interval", "Интервал 95 %"),
                  Pick(language, "Matches", "Матчи")};
  // Each bucket becomes one row whose range reads from its bounds times 100, e.g. 0.05 to 0.1
  // reads 5–10 % and sorts by 0.05; the observed interval sorts by its lower bound.
  const auto add = [&](const std::vector<CalibrationBucket>& buckets, std::string_view whose) {
    for (const CalibrationBucket& bucket : buckets) {
      table.rows.push_back(
          {Text(std::string(whose)),
           {FigureText(bucket.from * 100, 0, point) + QStringLiteral("–") +
                FigureText(bucket.to * 100, 0, point) + QStringLiteral("\u00A0%"),
            bucket.from},
           {PercentText(bucket.predicted, point), bucket.predicted},
           {PercentText(bucket.observed, point), bucket.observed},
           {IntervalText(bucket.observed_interval, point), bucket.observed_interval.low},
           Count(bucket.matches, language)});
    }
  };
  // The model's buckets come first and the market's after, told apart by the first column's words.
  add(report.model_calibration, words.model_chance);
  add(report.market_calibration, words.market_chance);
  return table;
}

FigureTable ScoresTable(const BacktestReport& report, Language language) {
  const ReportWords& words = WordsOf(language);
  const char point = words.decimal_point;
  FigureTable table;
  // The second and third headers come from score_columns entries 1 and 2, matching the Brier and
  // log-loss cells each row puts there.
  table.header = {Pick(language, "Chance", "Шанс"), QString::fromUtf8(words.score_columns[1]),
                  QString::fromUtf8(words.score_columns[2])};
  const auto add = [&](const std::string& name, const Scores& scores) {
    table.rows.push_back({Text(name),
                          {FigureText(scores.brier, 4, point), scores.brier},
                          {FigureText(scores.log_loss, 4, point), scores.log_loss}});
  };
  add(std::string(words.model_chance), report.model);
  add(std::string(words.market_chance), report.market);
  // The base-rate row's label carries the share that went over, filled into the words' pattern.
  add(Fill(words.base_rate, {PercentText(report.over_rate, point).toStdString()}),
      report.base_rate);
  return table;
}

QTableWidget* MakeFigureGrid(QWidget* parent, const char* name, const QString& copy) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setAlternatingRowColors(true);
  grid->verticalHeader()->hide();
  // With ActionsContextMenu the grid's own actions form its right-click menu, so the copy item
  // appears there.
  grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* action = new QAction(copy, grid);
  action->setShortcut(QKeySequence::Copy);
  // WidgetShortcut keeps Ctrl+C to the grid that has focus, so the dialog's several grids don't
  // share one shortcut.
  action->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(action, &QAction::triggered, grid,
                   [grid] { QApplication::clipboard()->setText(SelectedText(*grid)); });
  grid->addAction(action);
  return grid;
}

void ShowFigureTable(QTableWidget* grid, const FigureTable& table) {
  // Sorting is off while items are set; with it on, each setItem could re-sort the rows and move
  // them under the indexes being filled.
  grid->setSortingEnabled(false);
  grid->clear();
  grid->setColumnCount(static_cast<int>(table.header.size()));
  grid->setHorizontalHeaderLabels(table.header);
  grid->setRowCount(static_cast<int>(table.rows.size()));
  int r = 0;
  for (const auto& row : table.rows) {
    int c = 0;
    for (const FigureCell& cell : row) {
      // Column 0 gets text sorting; every other column sorts by its number.
      grid->setItem(r, c, new FigureItem(cell, c > 0));
      ++c;
    }
    ++r;
  }
  grid->resizeColumnsToContents();
  // Unsorted until a header is clicked.
  grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  // With the indicator at -1, enabling sorting leaves the rows in the table's own order.
  grid->setSortingEnabled(true);
}

}  // namespace kavero::app
