/*
 * Builds the "My record" dialog: a period choice, a table with one row per mark, a line counting
 * the marks whose closing price is known, an explanatory note and an export button. A `fill`
 * lambda asks `marked_bets` for the chosen period, keeps the result in a shared vector, summarises
 * it with SummariseMarks and writes each summary's cells into the table. It runs once when the
 * dialog opens and again on every period change. The export writes that same shared vector as CSV,
 * so it always lists the bets of the period last shown.
 */
#include "app/dialogs/my_record_dialog.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <optional>

#include "app/dialogs/fresh_dialog.h"
#include "app/texts/pick.h"
#include "backtest/marked_bets_csv.h"
#include "results/replace_file.h"

namespace kavero::app {
namespace {

// With `sign`, "+" or a minus sign (as the window's other figures), after rounding.
QString Number(double value, int decimals, char decimal_separator, bool sign = false) {
  // A signed figure formats the magnitude and adds its own sign, so negatives get the typographic
  // "−" rather than '-'.
  QString text = QString::number(sign ? std::abs(value) : value, 'f', decimals);
  text.replace(QLatin1Char('.'), QLatin1Char(decimal_separator));
  if (!sign) return text;
  // The sign follows the value rounded to `decimals`, so a value that shows as zero gets "+". For
  // example, −0.0004 at one decimal gives round(−0.004), which is not below zero, so the result is
  // "+0.0" and never "−0.0".
  const bool negative = std::round(value * std::pow(10, decimals)) < 0;
  return (negative ? QStringLiteral("−") : QStringLiteral("+")) + text;
}

// `share` is a fraction: 0.123 gives "12.3 %". The non-breaking space keeps the number and the
// sign on one line.
QString Percent(double share, char decimal_separator) {
  return Number(share * 100, 1, decimal_separator) + QStringLiteral("\u00A0%");
}

// The bounds are fractions shown as percents with one decimal and no "%". For example, {−0.004,
// 0.028} signed gives "−0.4 … +2.8".
QString Range(const Interval& interval, char decimal_separator, bool sign) {
  return Number(interval.low * 100, 1, decimal_separator, sign) + QStringLiteral(" … ") +
         Number(interval.high * 100, 1, decimal_separator, sign);
}

// Shows "–" when the record has no bets. Otherwise, for example, a mean of 0.012 gives "+1.2 %
// (−0.4 … +2.8)".
QString Return(const MarkRecord& record, char decimal_separator) {
  if (record.bets == 0) return QStringLiteral("–");
  return Number(record.return_mean * 100, 1, decimal_separator, true) +
         QStringLiteral("\u00A0% (") + Range(record.return_interval, decimal_separator, true) +
         QLatin1Char(')');
}

// "+1.2 % (−0.4 … +2.8)", without the interval below 30 marks.
QString Clv(const ClvRecord& clv, char decimal_separator) {
  if (clv.bets == 0) return QStringLiteral("–");
  QString text = Number(clv.mean * 100, 1, decimal_separator, true) + QStringLiteral("\u00A0%");
  if (clv.interval) {
    text += QStringLiteral(" (") + Range(*clv.interval, decimal_separator, true) + QLatin1Char(')');
  }
  return text;
}

// One label per MarkRow case, in the chosen language. A value outside these cases falls through to
// an empty string.
QString MarkName(MarkRow row, Language language) {
  switch (row) {
    case MarkRow::kStep1Green:
      return Pick(language, "Step1 green", "Шаг1 зелёный");
    case MarkRow::kStep1Red:
      return Pick(language, "Step1 red", "Шаг1 красный");
    case MarkRow::kStep2Green:
      return Pick(language, "Step2 green", "Шаг2 зелёный");
    case MarkRow::kStep2Red:
      return Pick(language, "Step2 red", "Шаг2 красный");
    case MarkRow::kValue:
      return Pick(language, "Value mark", "Отметка перевеса");
  }
  return {};
}

// Proposes a file in the user's documents folder, named with today's date in ISO form
// (year-month-day).
QString SuggestedPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(folder).filePath(
      QStringLiteral("kavero-record-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
}

}  // namespace

// Nine titles. Their order must match the cells of MarkRecordCells and the nine columns the table
// is created with.
QStringList MarkRecordHeader(Language language) {
  return {Pick(language, "Mark", "Отметка"),
          Pick(language, "Matches", "Матчей"),
          Pick(language, "Side won", "Сторона прошла"),
          Pick(language, "95 % interval", "Интервал 95 %"),
          Pick(language, "Chance implied for that side", "Шанс стороны по ценам"),
          Pick(language, "Return at first price", "Доход по первой цене"),
          Pick(language, "Return at closing price", "Доход по цене закрытия"),
          Pick(language, "CLV of the first price", "CLV первой цены"),
          Pick(language, "Beat the close", "Лучше закрытия")};
}

QStringList MarkRecordCells(const MarkRecordSummary& summary, Language language,
                            char decimal_separator) {
  // With no matches, the side-won share and its interval show "–" instead of figures computed from
  // nothing. The implied chance, the returns, the CLV and the beat share each have their own
  // guard: an empty optional, or a zero bet count.
  const bool any = summary.matches > 0;
  const QString none = QStringLiteral("–");
  return {
      MarkName(summary.row, language),
      QString::number(summary.matches),
      any ? Percent(summary.side_won_share, decimal_separator) : none,
      any ? Range(summary.side_won_interval, decimal_separator, false) + QStringLiteral("\u00A0%")
          : none,
      summary.implied_side ? Percent(*summary.implied_side, decimal_separator) : none,
      Return(summary.at_first, decimal_separator),
      Return(summary.at_closing, decimal_separator),
      Clv(summary.clv, decimal_separator),
      summary.clv.bets > 0 ? Percent(summary.clv.beat_share, decimal_separator) : none};
}

QString ClosingKnownText(std::span<const MarkRecordSummary> summaries, Language language) {
  // Sums over every row, so rows with 5 of 10 and 7 of 30 known give "12 of 40".
  int known = 0, marks = 0;
  for (const MarkRecordSummary& summary : summaries) {
    known += summary.with_closing;
    marks += summary.matches;
  }
  return Pick(language, "Closing price known for %1 of %2 marks.",
              "Цена закрытия известна для отметок: %1 из %2.")
      .arg(known)
      .arg(marks);
}

QWidget* ShowMyRecord(QWidget* owner, MarkedBetsQuery marked_bets, Language language,
                      char decimal_separator,
                      const std::function<QString(const QString& suggested)>& choose_csv_path,
                      const std::function<void(const QString&)>& show_error) {
  QDialog* dialog =
      FreshDialog(owner, QStringLiteral("MyRecord"), Pick(language, "My record", "Мои результаты"));
  dialog->resize(1000, 340);
  auto* layout = new QVBoxLayout(dialog);

  auto* period_row = new QHBoxLayout;
  period_row->addWidget(new QLabel(Pick(language, "Settled matches of:", "Сыгранные матчи за:")));
  auto* period = new QComboBox(dialog);
  period->setObjectName(QStringLiteral("MyRecordPeriod"));
  period->addItem(Pick(language, "the last 30 days", "последние 30 дней"));
  period->addItem(Pick(language, "all time", "всё время"));
  period_row->addWidget(period);
  period_row->addStretch();
  layout->addLayout(period_row);

  // One row per entry of kMarkRows and nine columns, one per header title. `fill` writes summary r
  // into row r.
  auto* table = new QTableWidget(static_cast<int>(kMarkRows.size()), 9, dialog);
  table->setObjectName(QStringLiteral("MyRecordTable"));
  table->setHorizontalHeaderLabels(MarkRecordHeader(language));
  // The figures are read-only.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  layout->addWidget(table);
  auto* closing_known = new QLabel(dialog);
  closing_known->setObjectName(QStringLiteral("MyRecordClosingKnown"));
  layout->addWidget(closing_known);
  auto* note = new QLabel(Pick(language,
                               "Each row bets its mark's own side (the value mark: the side it "
                               "marked). Returns per unit staked, with their 95 % interval (on "
                               "fewer than 30 bets, from the win rate's Wilson interval); matches "
                               "with one recorded score only. The closing price is the last seen "
                               "before kick-off, known where the line gave the kick-off as a time. "
                               "CLV: the first price × the side's fair chance at the close (its "
                               "margin removed) − 1, on the closing total only, with its interval "
                               "from 30 marks on. The export lists every bet.",
                               "Каждая строка ставит на сторону своей отметки (отметка перевеса — "
                               "на отмеченную сторону). Доход на единицу ставки, с интервалом 95 % "
                               "(меньше 30 ставок — по интервалу Уилсона доли выигрышей); только "
                               "матчи с одним записанным счётом. Цена закрытия — последняя до "
                               "начала матча, известна, где линия дала время начала. CLV: первая "
                               "цена × честный шанс стороны при закрытии (без маржи) − 1, только "
                               "на тотале закрытия, с интервалом от 30 отметок. Экспорт "
                               "перечисляет каждую ставку."),
                          dialog);
  note->setWordWrap(true);
  layout->addWidget(note);

  // The bets shown, for the export.
  auto bets = std::make_shared<std::vector<MarkedBet>>();
  // `bets` is a shared_ptr captured both here and by the export lambda, so both see the same
  // vector. `marked_bets` is moved into the lambda, which then owns the query.
  const auto fill = [marked_bets = std::move(marked_bets), table, closing_known, period, language,
                     decimal_separator, bets] {
    // Index 0 is "the last 30 days" and passes kRecordDefaultDays. Index 1, "all time", passes
    // nullopt, which asks for every bet.
    const std::optional<int> days =
        period->currentIndex() == 0 ? std::optional<int>(kRecordDefaultDays) : std::nullopt;
    *bets = marked_bets(days);
    const auto summaries = SummariseMarks(*bets);
    int r = 0;
    for (const MarkRecordSummary& summary : summaries) {
      const QStringList cells = MarkRecordCells(summary, language, decimal_separator);
      // setItem replaces the item already in a cell, so a refill after a period change overwrites
      // the previous figures instead of adding to them.
      for (int c = 0; c < cells.size(); ++c) table->setItem(r, c, new QTableWidgetItem(cells[c]));
      ++r;
    }
    // Columns are resized after each fill because the width of the figures changes with the
    // period.
    table->resizeColumnsToContents();
    closing_known->setText(ClosingKnownText(summaries, language));
  };
  // Fills once before connecting, so the table is never empty when first shown.
  fill();
  // Using `dialog` as the context ends the connection together with the dialog.
  QObject::connect(period, &QComboBox::currentIndexChanged, dialog, fill);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  auto* export_button = buttons->addButton(Pick(language, "Export CSV…", "Экспорт CSV…"),
                                           QDialogButtonBox::ActionRole);
  export_button->setObjectName(QStringLiteral("MyRecordExport"));
  // The lambda copies `choose_csv_path` and `show_error`, because the references passed in may not
  // outlive this call.
  QObject::connect(export_button, &QPushButton::clicked, dialog,
                   [bets, decimal_separator, choose_csv_path, show_error] {
                     const QString path = choose_csv_path(SuggestedPath());
                     // An empty path means the user cancelled, and nothing is written.
                     if (path.isEmpty()) return;
                     try {
                       // encodeName converts the path to the local file-name encoding. Any
                       // std::exception from building or writing the CSV is reported through
                       // `show_error` instead of escaping the slot.
                       ReplaceFile(QFile::encodeName(path).toStdString(),
                                   MarkedBetsCsv(*bets, decimal_separator));
                     } catch (const std::exception& error) {
                       show_error(QString::fromUtf8(error.what()));
                     }
                   });
  // The Close button emits `rejected`, which closes the dialog.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  layout->addWidget(buttons);
  dialog->show();
  return dialog;
}

}  // namespace kavero::app
