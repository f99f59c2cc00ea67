/*
 * Shows the user's bets in a nine-column read-only table, with a period choice, a summary line and
 * a note on closing-line value. A shared BetBook and a shared vector of the bets as last shown tie
 * the pieces together. `fill` reloads that vector from the book for the chosen period and rebuilds
 * the table and summary. Edit, Delete and Export all read from the same vector. Edits and
 * deletions go through the book, report a failing status with `show_error`, and refill only on
 * success.
 */
#include "app/dialogs/my_bets_dialog.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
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
#include <memory>

#include "app/dialogs/bet_terms_dialog.h"
#include "app/dialogs/figure_text.h"
#include "app/dialogs/fresh_dialog.h"
#include "app/dialogs/my_record_dialog.h"
#include "app/texts/pick.h"
#include "backtest/user_bets_csv.h"
#include "base/encoding.h"
#include "results/replace_file.h"

namespace kavero::app {
namespace {

// Team names arrive in the pages' Windows-1251 text and are turned into UTF-8 before Qt reads
// them.
QString FromPage(const std::string& text) {
  return QString::fromStdString(Cp1251ToUtf8(text));
}

QString MatchText(const UserBet& bet) {
  return FromPage(bet.home) + QStringLiteral(" – ") + FromPage(bet.away);
}

// Side, then goals line: Over with a total of 2.5 and a comma separator gives "Over 2,5".
QString SideText(const BetTerms& terms, Language language, char decimal_separator) {
  const QString total = GoalsLineText(terms.total, decimal_separator);
  return terms.side == BetSide::kOver ? Pick(language, "Over ", "Больше ") + total
                                      : Pick(language, "Under ", "Меньше ") + total;
}

QString OutcomeText(const UserBet& bet, Language language) {
  // Each listed outcome has a text; a value outside them leaves the switch and yields an empty
  // string.
  switch (bet.outcome) {
    case UserBetOutcome::kOpen:
      return Pick(language, "open", "не сыграна");
    case UserBetOutcome::kWon:
      return Pick(language, "won", "выигрыш");
    case UserBetOutcome::kLost:
      return Pick(language, "lost", "проигрыш");
    case UserBetOutcome::kVoid:
      return Pick(language, "void", "возврат");
    case UserBetOutcome::kHalfWon:
      return Pick(language, "half won", "половина выиграна");
    case UserBetOutcome::kHalfLost:
      return Pick(language, "half lost", "половина проиграна");
    case UserBetOutcome::kConflict:
      return Pick(language, "scores differ", "счета расходятся");
  }
  return {};
}

// Proposed export file in the user's documents folder, named after today's date in ISO form.
QString SuggestedPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(folder).filePath(
      QStringLiteral("kavero-bets-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
}

// "+1.2 % (−0.4 … +2.8 %)", or without the interval when there is none.
QString WithInterval(double mean, const std::optional<Interval>& interval, char decimal_separator) {
  // Both the mean and the interval are signed, so a positive return reads with a leading "+".
  QString text = PercentText(mean, decimal_separator, true);
  if (interval)
    text +=
        QStringLiteral(" (") + IntervalText(*interval, decimal_separator, true) + QLatin1Char(')');
  return text;
}

}  // namespace

// Cells follow the header's column order in ShowMyBets: date, match, side, price, stake, closing
// price, CLV, result, return. A dash stands in for a missing closing price, CLV or profit.
QStringList UserBetCells(const UserBet& bet, Language language, char decimal_separator) {
  const QString none = QStringLiteral("–");
  return {QString::fromStdString(bet.day) + QLatin1Char(' ') + QString::fromStdString(bet.kickoff),
          MatchText(bet),
          SideText(bet.terms, language, decimal_separator),
          FigureText(bet.terms.price, 2, decimal_separator),
          FigureText(bet.terms.stake, 2, decimal_separator),
          bet.closing ? FigureText(bet.closing->price, 2, decimal_separator) : none,
          bet.clv ? PercentText(*bet.clv, decimal_separator, true) : none,
          OutcomeText(bet, language),
          bet.profit ? FigureText(*bet.profit, 2, decimal_separator, true) : none};
}

QString UserBetsSummaryText(const UserBetsSummary& summary, Language language,
                            char decimal_separator) {
  // Counts come first; the return part appears only when there is a mean return, and the CLV part
  // only when at least one bet has CLV.
  QString text = Pick(language, "Bets: %1, settled: %2", "Ставок: %1, сыграно: %2")
                     .arg(summary.bets)
                     .arg(summary.settled);
  if (summary.return_mean) {
    text += Pick(language, "; return per unit staked ", "; доход на единицу ставки ") +
            WithInterval(*summary.return_mean, summary.return_interval, decimal_separator);
  }
  const ClvRecord& clv = summary.clv;
  if (clv.bets > 0) {
    text += Pick(language, "; average CLV ", "; средний CLV ") +
            WithInterval(clv.mean, clv.interval, decimal_separator) +
            Pick(language, ", beat the close: ", ", лучше закрытия: ") +
            PercentText(clv.beat_share, decimal_separator);
  }
  // The note on intervals is added once, when either figure shown came without its interval.
  if ((summary.return_mean && !summary.return_interval) || (clv.bets > 0 && !clv.interval)) {
    text += Pick(language, " (95 % intervals from 30 bets on)", " (интервалы 95 % — от 30 ставок)");
  }
  // For example, "Bets: 12, settled: 9." when neither figure is known.
  return text + QLatin1Char('.');
}

QWidget* ShowMyBets(QWidget* owner, BetBook book, Language language, char decimal_separator,
                    const std::function<QString(const QString& suggested)>& choose_csv_path,
                    const std::function<void(const QString&)>& show_error) {
  QDialog* dialog =
      FreshDialog(owner, QStringLiteral("MyBets"), Pick(language, "My bets", "Мои ставки"));
  dialog->resize(900, 400);
  auto* layout = new QVBoxLayout(dialog);

  auto* period_row = new QHBoxLayout;
  period_row->addWidget(new QLabel(Pick(language, "Bets on matches of:", "Ставки на матчи за:")));
  auto* period = new QComboBox(dialog);
  period->setObjectName(QStringLiteral("MyBetsPeriod"));
  period->addItem(Pick(language, "the last 30 days", "последние 30 дней"));
  period->addItem(Pick(language, "all time", "всё время"));
  period_row->addWidget(period);
  period_row->addStretch();
  layout->addLayout(period_row);

  // Nine columns, one for each cell UserBetCells gives.
  auto* table = new QTableWidget(0, 9, dialog);
  table->setObjectName(QStringLiteral("MyBetsTable"));
  table->setHorizontalHeaderLabels(
      {Pick(language, "Date", "Дата"), Pick(language, "Match", "Матч"),
       Pick(language, "Side", "Сторона"), Pick(language, "Price", "Коэфф."),
       Pick(language, "Stake", "Ставка"), Pick(language, "Closing price", "Коэфф. закрытия"),
       QStringLiteral("CLV"), Pick(language, "Result", "Итог"), Pick(language, "Return", "Доход")});
  // Cells cannot be edited in place; changes go through the Edit form and the book.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One row at a time, since Edit and Delete act on the current row.
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->hide();
  layout->addWidget(table);
  auto* summary = new QLabel(dialog);
  summary->setObjectName(QStringLiteral("MyBetsSummary"));
  summary->setWordWrap(true);
  layout->addWidget(summary);
  auto* note = new QLabel(
      Pick(language,
           "CLV: the price taken × the side's fair chance at the close (the last sighting "
           "before kick-off, its margin removed) − 1. Beating the closing price is what tells "
           "skill from luck in about a hundred bets: on 36,000 real matches, bets that beat "
           "Pinnacle's close returned +5 to +10 %.",
           "CLV: взятый коэффициент × честный шанс стороны при закрытии (последний замер до "
           "начала, без маржи) − 1. Только превосходство над коэффициентом закрытия отличает "
           "умение от везения уже примерно на сотне ставок: на 36 000 реальных матчей ставки, "
           "бившие закрытие Pinnacle, приносили +5…+10 %."),
      dialog);
  note->setWordWrap(true);
  layout->addWidget(note);

  // The book moves into a shared pointer so that every lambda, all of which outlive this call,
  // works on the same book.
  auto shared_book = std::make_shared<BetBook>(std::move(book));
  auto bets = std::make_shared<std::vector<UserBet>>();  // as shown, for the buttons and export
  const auto fill = [shared_book, table, period, summary, language, decimal_separator, bets] {
    // Index 0 limits the list to the default record span of days; index 1, "all time", passes no
    // limit.
    const std::optional<int> days =
        period->currentIndex() == 0 ? std::optional<int>(kRecordDefaultDays) : std::nullopt;
    *bets = shared_book->bets(days);
    // Each fill replaces every row with new items, which the table takes ownership of.
    table->setRowCount(static_cast<int>(bets->size()));
    for (int r = 0; r < table->rowCount(); ++r) {
      const QStringList cells =
          UserBetCells((*bets)[static_cast<std::size_t>(r)], language, decimal_separator);
      for (int c = 0; c < cells.size(); ++c) table->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    table->resizeColumnsToContents();
    // The summary is worked out over the bets shown, so it follows the chosen period.
    summary->setText(UserBetsSummaryText(SummariseUserBets(*bets), language, decimal_separator));
  };
  fill();
  // The copy of `fill` connected here shares the same pointers as the one called above.
  QObject::connect(period, &QComboBox::currentIndexChanged, dialog, fill);

  // Returns the bet behind the current row, or null when no row is current; the pointer points
  // into `bets` and lasts only until the next fill.
  const auto selected = [table, bets]() -> const UserBet* {
    const int row = table->currentRow();
    if (row < 0 || row >= static_cast<int>(bets->size())) return nullptr;
    return &(*bets)[static_cast<std::size_t>(row)];
  };
  // Turns a failing status into an error message carrying the store's detail, and answers whether
  // the change went through.
  const auto said = [show_error, language](const history::Status& status) {
    if (status.ok()) return true;
    show_error(Pick(language, "The bet could not be changed: ", "Ставку не удалось изменить: ") +
               QString::fromStdString(status.detail));
    return false;
  };

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  auto* edit_button =
      buttons->addButton(Pick(language, "Edit…", "Изменить…"), QDialogButtonBox::ActionRole);
  edit_button->setObjectName(QStringLiteral("MyBetsEdit"));
  QObject::connect(edit_button, &QPushButton::clicked, dialog,
                   [dialog, selected, shared_book, fill, said, language, decimal_separator] {
                     const UserBet* bet = selected();
                     if (bet == nullptr) return;
                     // No odds for either side, so switching side in the edit form keeps the price
                     // shown.
                     const BetForm form{QStringLiteral("EditBet"),
                                        Pick(language, "Edit bet", "Изменить ставку"),
                                        MatchText(*bet),
                                        bet->terms,
                                        std::nullopt,
                                        std::nullopt};
                     ShowBetForm(dialog, form, language, decimal_separator,
                                 [id = bet->id, shared_book, fill, said](const BetTerms& terms) {
                                   // A refused edit shows the error and keeps the form open; a
                                   // kept one refills the list before the form closes.
                                   if (!said(shared_book->edit(id, terms))) return false;
                                   fill();
                                   return true;
                                 });
                   });
  auto* delete_button =
      buttons->addButton(Pick(language, "Delete", "Удалить"), QDialogButtonBox::ActionRole);
  delete_button->setObjectName(QStringLiteral("MyBetsDelete"));
  QObject::connect(delete_button, &QPushButton::clicked, dialog,
                   [selected, shared_book, fill, said] {
                     const UserBet* bet = selected();
                     if (bet == nullptr) return;
                     // Only a successful removal refills; on failure the row stays as it was.
                     if (said(shared_book->remove(bet->id))) fill();
                   });
  auto* export_button = buttons->addButton(Pick(language, "Export CSV…", "Экспорт CSV…"),
                                           QDialogButtonBox::ActionRole);
  export_button->setObjectName(QStringLiteral("MyBetsExport"));
  QObject::connect(export_button, &QPushButton::clicked, dialog,
                   [bets, decimal_separator, choose_csv_path, show_error] {
                     const QString path = choose_csv_path(SuggestedPath());
                     // An empty path from the chooser stops the export.
                     if (path.isEmpty()) return;
                     try {
                       // Writes the bets as currently shown, for the chosen period and with the
                       // table's separator, to the path in the file system's encoding; any
                       // exception is shown as its message.
                       ReplaceFile(QFile::encodeName(path).toStdString(),
                                   UserBetsCsv(*bets, decimal_separator));
                     } catch (const std::exception& error) {
                       show_error(QString::fromUtf8(error.what()));
                     }
                   });
  // The Close button has the reject role, so it closes the dialog, which then deletes itself.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  layout->addWidget(buttons);
  dialog->show();
  return dialog;
}

}  // namespace kavero::app
