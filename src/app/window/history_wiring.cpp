// The history in the window: "My record…" in both tables' menus, the line's
// movement in the odds cells' hints and corner marks.
#include <QStyle>
#include <tuple>

#include "app/dialogs/my_record_dialog.h"
#include "app/table/match_table_model.h"
#include "app/texts/history_texts.h"
#include "app/window/main_window.h"

namespace kavero::app {

void MainWindow::BuildHistoryHints() {
  const auto hint = [this](const MatchRow& row, bool under) {
    return CellHint(core_.MovementOf(row),
                    under ? history::OddsSide::kUnder : history::OddsSide::kOver,
                    core_.CurrentLanguage(), config_.regional.decimal_separator);
  };
  next_grid1_model_->SetMovementHint(hint);
  next_grid2_model_->SetMovementHint(hint);
  const auto move = [this](const MatchRow& row, bool under) {
    return PriceMove(core_.MovementOf(row),
                     under ? history::OddsSide::kUnder : history::OddsSide::kOver);
  };
  next_grid1_model_->SetPriceMove(move);
  next_grid2_model_->SetPriceMove(move);
}

void MainWindow::BuildMyRecordItems() {
  // Right after "Check on past seasons…", in both tables.
  std::tie(MyRecord1, MyRecord2) =
      AddToBothMenus(style()->standardIcon(QStyle::SP_FileDialogInfoView), "MyRecord", PastSeasons1,
                     PastSeasons2, &MainWindow::MyRecordClick);
}

void MainWindow::MyRecordClick() {
  ShowMyRecord(
      this, [this](std::optional<int> last_days) { return core_.MarkedBets(last_days); },
      core_.CurrentLanguage(), config_.regional.decimal_separator, choose_csv_path, show_error);
}

}  // namespace kavero::app
