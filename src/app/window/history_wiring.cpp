// The history in the window: "My record…", "Record bet…" and "My bets…" in
// both tables' menus, the line's movement in the odds cells' hints and
// corner marks.
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <tuple>

#include "app/dialogs/bet_terms_dialog.h"
#include "app/dialogs/my_bets_dialog.h"
#include "app/dialogs/my_record_dialog.h"
#include "app/table/match_table_model.h"
#include "app/texts/history_texts.h"
#include "app/texts/pick.h"
#include "app/window/main_window.h"
#include "app/window/menu_items.h"
#include "base/encoding.h"
#include "base/scores.h"

namespace kavero::app {

void MainWindow::BuildHistoryHints() {
  // Both tables' models share this hint maker. The bool picks the under or the over side of the
  // row's movement, and CurrentLanguage is read inside the lambda, so each hint uses the language
  // current when it is asked for.
  const auto hint = [this](const MatchRow& row, bool under) {
    return CellHint(core_.MovementOf(row), under ? BetSide::kUnder : BetSide::kOver,
                    core_.CurrentLanguage(), config_.regional.decimal_separator);
  };
  next_grid1_model_->SetMovementHint(hint);
  next_grid2_model_->SetMovementHint(hint);
  // The corner marks come from the same movement, read afresh each time a cell asks for one.
  const auto move = [this](const MatchRow& row, bool under) {
    return PriceMove(core_.MovementOf(row), under ? BetSide::kUnder : BetSide::kOver);
  };
  next_grid1_model_->SetPriceMove(move);
  next_grid2_model_->SetPriceMove(move);
}

void MainWindow::BuildMyRecordItems() {
  // Right after "Check on past seasons…", in both tables.
  std::tie(MyRecord1, MyRecord2) =
      AddToBothMenus(style()->standardIcon(QStyle::SP_FileDialogInfoView), "MyRecord", PastSeasons1,
                     PastSeasons2, &MainWindow::MyRecordClick);
  // Next "Record bet…", on the row the menu was opened on, or by its key on
  // the table's selected row.
  const QIcon bet_icon = style()->standardIcon(QStyle::SP_FileDialogNewFolder);
  // Each item is also added to its table's view, so Ctrl+B, with a widget shortcut context, fires
  // only while that table has focus; the same item serves the menu and the key.
  const auto add_record_bet = [&](QMenu* menu, QAction* after, const char* name, Grid grid) {
    QAction* item = InsertMenuItemAfter(menu, after, bet_icon, name);
    connect(item, &QAction::triggered, this,
            [this, grid] { Guarded([this, grid] { RecordBet(grid); }); });
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    item->setShortcutContext(Qt::WidgetShortcut);
    (grid == Grid::kAll ? NextGrid1 : NextGrid2)->addAction(item);
    return item;
  };
  // The order of these calls matters: each bet item is placed after MyRecord1 or MyRecord2, and
  // the bet items in turn anchor "My bets…".
  RecordBet1 = add_record_bet(spSkinPopupMenu1, MyRecord1, "RecordBet1", Grid::kAll);
  RecordBet2 = add_record_bet(spSkinPopupMenu2, MyRecord2, "RecordBet2", Grid::kDay);
  std::tie(MyBets1, MyBets2) =
      AddToBothMenus(style()->standardIcon(QStyle::SP_FileDialogListView), "MyBets", RecordBet1,
                     RecordBet2, &MainWindow::MyBetsClick);
}

void MainWindow::MyRecordClick() {
  ShowMyRecord(
      this, [this](std::optional<int> last_days) { return core_.MarkedBets(last_days); },
      core_.CurrentLanguage(), config_.regional.decimal_separator, choose_csv_path, show_error);
}

void MainWindow::RecordBet(Grid grid) {
  const QTableView* view = grid == Grid::kAll ? NextGrid1 : NextGrid2;
  // Works on the view's current row; with no current row this is -1, and the range check below
  // returns without a word.
  const int row = view->currentIndex().row();
  const MatchTable& rows = core_.Rows(grid);
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  const MatchRow& match = rows[static_cast<std::size_t>(row)];
  const Language language = core_.CurrentLanguage();
  const QString unknown = Pick(language,
                               "The history does not know this match: a bet is kept only on a "
                               "match the last run saved in the history.",
                               "В истории нет этого матча: ставка записывается только на матч, "
                               "сохранённый в истории последним запуском.");
  // A match without movement in the history is reported before the form opens, so the user never
  // fills in terms that could not be stored.
  if (core_.MovementOf(match) == nullptr) {
    show_information(unknown);
    return;
  }
  BetForm form{QStringLiteral("RecordBet"),
               Pick(language, "Record bet", "Записать ставку"),
               QString::fromStdString(Cp1251ToUtf8(match.home)) + QStringLiteral(" – ") +
                   QString::fromStdString(Cp1251ToUtf8(match.away)),
               {},
               ReadDecimal(match.under),
               ReadDecimal(match.over)};
  // An unreadable total keeps the form's default. The form opens on the under side, so the price
  // starts at the under price, or at 2 when that cell cannot be read.
  form.terms.total = ReadDecimal(match.total).value_or(form.terms.total);
  form.terms.side = BetSide::kUnder;
  form.terms.price = form.under_price.value_or(2);
  // The callback's result tells the form whether the bet was kept. kNotFound gets the same note as
  // above; any other failure gets an error box with its detail. The row index is captured now, so
  // the bet goes to whatever row sits at that index when the form is confirmed.
  ShowBetForm(this, form, language, config_.regional.decimal_separator,
              [this, grid, row, language, unknown](const BetTerms& terms) {
                const history::BetSaved saved =
                    core_.RecordBet(grid, static_cast<std::size_t>(row), terms);
                if (saved.status.problem == history::Problem::kNotFound) {
                  show_information(unknown);
                } else if (!saved.status.ok()) {
                  show_error(Pick(language, "The bet was not kept: ", "Ставка не записана: ") +
                             QString::fromStdString(saved.status.detail));
                }
                return saved.status.ok();
              });
}

void MainWindow::MyBetsClick() {
  // The dialog reads, edits and deletes bets only through these three callbacks, each of which
  // goes to core_.
  BetBook book{[this](std::optional<int> last_days) { return core_.Bets(last_days); },
               [this](std::int64_t id, const BetTerms& terms) { return core_.EditBet(id, terms); },
               [this](std::int64_t id) { return core_.DeleteBet(id); }};
  ShowMyBets(this, std::move(book), core_.CurrentLanguage(), config_.regional.decimal_separator,
             choose_csv_path, show_error);
}

}  // namespace kavero::app
