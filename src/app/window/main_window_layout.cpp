// The window's controls at their layout places, in their initial states.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <string>

#include "app/table/flag_delegate.h"
#include "app/table/header_arrow_style.h"
#include "app/table/header_sort.h"
#include "app/table/match_table_model.h"
#include "app/table/wrapped_hints.h"
#include "app/texts/captions.h"
#include "app/texts/widget_text.h"
#include "app/window/detail_area.h"
#include "app/window/layout_parts.h"
#include "app/window/main_window.h"
#include "app/window/menu_items.h"
#include "app/window/start_pictures.h"
#include "base/cp1251_literal.h"
#include "line/flag_stems.h"

namespace kavero::app {

using namespace kavero::literals;

// Order matters here. The results panel comes first, so the grids and `pan2` exist before the
// start panel is stacked above it. The menus need `NextGrid1` and `NextGrid2` to hook their
// context-menu signals. `ApplyCaptions` must run last because it writes text into controls and
// menu items made by every earlier step.
void MainWindow::BuildLayout() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("KAVERO"));
  // With `CustomizeWindowHint`, Qt shows only the listed title-bar buttons, so the window gets
  // minimize and close but no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(ArialOfHeight(13));
  // The layout at its own size; FitToScreen scrolls it on a small screen.
  canvas_ = Make<QWidget>(this, "canvas");
  canvas_->setFixedSize(916, 627);
  // The filter routes the canvas's events through this window's `eventFilter`. `pan2` is given the
  // same filter below.
  canvas_->installEventFilter(this);

  BuildResultsPanel();
  BuildStartControls();
  BuildMenus();
  ApplyCaptions(LayoutCaptions());
}

// The language buttons and the help button sit on the canvas, not on `pan1`, so hiding `pan1`
// leaves them up. `RunAnalysis` and `LineRead` hide them separately. The Start button's geometry
// is reused later by `BuildStopControls`, so this must run before it.
void MainWindow::BuildStartControls() {
  spSkinStdLabel3 = Make<QLabel>(canvas_, "spSkinStdLabel3");
  spSkinStdLabel3->setText(QStringLiteral("Language / Язык:"));
  spSkinStdLabel3->setGeometry(168, 104, 90, 13);

  E = Make<QPushButton>(canvas_, "E");
  E->setGeometry(136, 120, 81, 33);
  E->setText(QStringLiteral("English"));
  E->setEnabled(false);
  R = Make<QPushButton>(canvas_, "R");
  R->setGeometry(224, 120, 81, 33);
  R->setText(QStringLiteral("Русский"));
  // `at` throws if the index is not inside `flag_pictures_`, and a negative index cast to `size_t`
  // is out of range too. So `flag_pictures_` must already hold the pictures for these stems when
  // the layout is built.
  E->setIcon(
      flag_pictures_.at(static_cast<std::size_t>(FlagIndex("Великобритан"_w1251, FlagStems()))));
  R->setIcon(flag_pictures_.at(static_cast<std::size_t>(FlagIndex("Росси"_w1251, FlagStems()))));

  spSkinXFormButton2 = Make<QPushButton>(canvas_, "spSkinXFormButton2");
  spSkinXFormButton2->setGeometry(696, 120, 79, 33);
  spSkinXFormButton2->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));

  pan1 = Make<QFrame>(canvas_, "pan1");
  pan1->setGeometry(136, 156, 640, 265);
  pan1->setFrameShape(QFrame::StyledPanel);
  pan1->setAutoFillBackground(true);
  pan1->setFont(PanelFont());

  Image1 = Make<QLabel>(pan1, "Image1");
  Image1->setGeometry(9, 16, 403, 141);
  Image1->setPixmap(DrawPitchPicture(Image1->size()));
  Image2 = Make<QLabel>(pan1, "Image2");
  Image2->setGeometry(424, 8, 209, 225);
  Image2->setPixmap(DrawTotalsPicture(Image2->size()));

  // The address is HTML-escaped for both the href and the shown text, so characters such as `&` or
  // `<` in it appear literally. External links are not opened by Qt itself, so a click only emits
  // the label's link signal.
  const QString home_page = QString::fromStdString(config_.home_page);
  spSkinLinkLabel1 = Make<QLabel>(pan1, "spSkinLinkLabel1");
  spSkinLinkLabel1->setTextFormat(Qt::RichText);
  spSkinLinkLabel1->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                .arg(home_page.toHtmlEscaped(), home_page.toHtmlEscaped()));
  spSkinLinkLabel1->setOpenExternalLinks(false);
  spSkinLinkLabel1->setCursor(Qt::PointingHandCursor);
  spSkinLinkLabel1->setGeometry(488, 240, 83, 14);
  spSkinLinkLabel1->setToolTip(home_page);  // the whole address, where the label cuts it

  // Its text and position are set in `ApplyCaptions`, where `PlaceFitting` places it after the
  // caption is known.
  spSkinShadowLabel3 = Make<QLabel>(pan1, "spSkinShadowLabel3");
  spSkinShadowLabel3->setFont(BoldFont(PanelFont()));
  spSkinShadowLabel3->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));

  // Starts at 0 of 100 with no text. `BuildStopControls` later gives it a "value / maximum"
  // format.
  pr = Make<QProgressBar>(pan1, "pr");
  pr->setGeometry(16, 232, 390, 20);
  pr->setRange(0, 100);
  pr->setValue(0);
  pr->setTextVisible(false);

  // As the default button it is triggered by Enter while the start panel has focus.
  spSkinXFormButton1 = Make<QPushButton>(pan1, "spSkinXFormButton1");
  spSkinXFormButton1->setGeometry(128, 200, 169, 25);
  spSkinXFormButton1->setDefault(true);

  // `RunAnalysis` passes `!ch->isChecked()` to `ReadLine`, so with this initial tick the first run
  // calls `ReadLine(false)`.
  ch = Make<QCheckBox>(pan1, "ch");
  ch->setGeometry(8, 170, 249, 25);
  ch->setChecked(true);

  pan1->raise();  // above pan2 whenever both are shown
}

// `pan2` covers the whole canvas and stays hidden until `RunAnalysis` swaps it in for `pan1`.
// `kol` later shows the row count of `Grid::kAll`. `BuildMatchGrids` must run before the
// `DetailArea` and the flag list are made, and before `BuildMenus` uses the grids.
void MainWindow::BuildResultsPanel() {
  pan2 = Make<QWidget>(canvas_, "pan2");
  pan2->setGeometry(0, 0, 913, 628);
  pan2->setFont(PanelFont());
  pan2->setAutoFillBackground(true);
  pan2->hide();
  pan2->installEventFilter(this);

  spSkinStdLabel1 = Make<QLabel>(pan2, "spSkinStdLabel1");
  combo = Make<QComboBox>(pan2, "combo");
  combo->setGeometry(48, 13, 97, 20);
  spSkinXFormButton3 = Make<QPushButton>(pan2, "spSkinXFormButton3");
  spSkinXFormButton3->setGeometry(152, 11, 49, 25);
  spSkinXFormButton3->setText(QStringLiteral("OK"));
  spSkinStdLabel2 = Make<QLabel>(pan2, "spSkinStdLabel2");
  kol = MakeFramedValue(pan2, "kol", QRect(528, 16, 65, 21));

  BuildMatchGrids();
  detail_area_ = new DetailArea(pan2, config_.regional.decimal_separator);

  flay = Make<QListWidget>(pan2, "flay");
  flay->setGeometry(24, 80, 105, 329);
  // One entry per stem, in `FlagStems()` order, shown through `Shown`.
  for (std::string_view stem : FlagStems()) {
    flay->addItem(Shown(stem));
  }
  flay->hide();
}

// Each model reads its grid's rows from `core_.Rows(grid)` and is handed a callback that forwards
// a row order to `core_.Reorder` for that grid. Only the all-matches model gets `bold_total`. Both
// share `flag_pictures_` and the regional decimal separator.
void MainWindow::BuildMatchGrids() {
  const char separator = config_.regional.decimal_separator;
  const auto make_model = [this, separator](Grid grid, bool bold_total) {
    return new MatchTableModel(
        core_.Rows(grid),
        [this, grid](const std::vector<std::size_t>& order) { core_.Reorder(grid, order); },
        flag_pictures_, separator, bold_total, this);
  };
  next_grid1_model_ = make_model(Grid::kAll, true);
  next_grid2_model_ = make_model(Grid::kDay, false);
  // Only grid 1's URL column gets a header here, and the column is hidden in both views.
  // `ApplyCaptions` skips this column when setting headers.
  next_grid1_model_->SetHeader(MatchTableModel::kUrlColumn, QStringLiteral("URL"));

  const auto make = [this](const char* name, QRect place, MatchTableModel* model) {
    auto* grid = Make<QTableView>(pan2, name);
    grid->setGeometry(place);
    grid->setModel(model);
    StyleGrid(grid);
    grid->setItemDelegateForColumn(0, new FlagDelegate(grid));
    // Eleven widths, one per shown column from column 0. Column 0 is drawn by the `FlagDelegate`
    // set just above.
    SetWidths(grid, {27, 66, 47, 113, 116, 33, 39, 37, 165, 41, 43});
    grid->setColumnHidden(MatchTableModel::kUrlColumn, true);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    PutSortArrowAboveText(grid->horizontalHeader());
    WrapHeaderHints(grid->horizontalHeader());
    // A header click sorts through the model rather than the view's own sorting, so the model sees
    // every reordering.
    SortOnHeaderClick(grid->horizontalHeader(),
                      [model](int column, Qt::SortOrder order) { model->sort(column, order); });
    return grid;
  };
  // The two tables occupy nearly the same rectangle, so only one is visible at a time.
  // `StartAgainClick` shows grid 1 and hides grid 2.
  NextGrid1 = make("NextGrid1", QRect(8, 41, 585, 582), next_grid1_model_);
  NextGrid2 = make("NextGrid2", QRect(8, 40, 585, 582), next_grid2_model_);
  NextGrid2->hide();
}

// Each `make_item` call passes a null `previous`, so items are appended in call order: Save,
// Recompute, Export. `BuildPastSeasonsItems` then inserts after Export, so it must come after the
// Export items exist. Items made here are not connected to handlers in this function, unlike those
// from `AddToBothMenus`.
void MainWindow::BuildMenus() {
  const QIcon save_icon = style()->standardIcon(QStyle::SP_DialogSaveButton);
  const QIcon recompute_icon = style()->standardIcon(QStyle::SP_BrowserReload);
  const auto make_menu = [this](const char* name, QTableView* grid) {
    auto* menu = Make<QMenu>(this, name);
    // `customContextMenuRequested` reports a point in viewport coordinates, so it is mapped from
    // the viewport to place the menu under the cursor.
    connect(grid, &QWidget::customContextMenuRequested, menu,
            [grid, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    return menu;
  };
  const auto make_item = [](QMenu* menu, const char* name, const QIcon& icon) {
    return InsertMenuItemAfter(menu, nullptr, icon, name);
  };
  spSkinPopupMenu1 = make_menu("spSkinPopupMenu1", NextGrid1);
  Save1 = make_item(spSkinPopupMenu1, "Save1", save_icon);
  GoTotalAll1 = make_item(spSkinPopupMenu1, "GoTotalAll1", recompute_icon);
  spSkinPopupMenu2 = make_menu("spSkinPopupMenu2", NextGrid2);
  SAVE2 = make_item(spSkinPopupMenu2, "SAVE2", save_icon);
  GoTotalAll2 = make_item(spSkinPopupMenu2, "GoTotalAll2", recompute_icon);
  const QIcon export_icon = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  ExportCsv1 = make_item(spSkinPopupMenu1, "ExportCsv1", export_icon);
  ExportCsv2 = make_item(spSkinPopupMenu2, "ExportCsv2", export_icon);
  BuildPastSeasonsItems();
  BuildMyRecordItems();
}

// The two `add` calls run left to right, because a braced initializer list fixes that order. The
// `std::string` temporary lives until the end of the full expression, so its `c_str()` stays valid
// for the insertion call. For "StartAgain" the names become "StartAgain1" and "StartAgain2".
std::pair<QAction*, QAction*> MainWindow::AddToBothMenus(const QIcon& icon, const char* name,
                                                         QAction* after1, QAction* after2,
                                                         void (MainWindow::*handler)()) {
  const auto add = [&](QMenu* menu, QAction* after, const char* number) {
    QAction* action = InsertMenuItemAfter(menu, after, icon, (std::string(name) + number).c_str());
    connect(action, &QAction::triggered, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    return action;
  };
  return {add(spSkinPopupMenu1, after1, "1"), add(spSkinPopupMenu2, after2, "2")};
}

// Headers are set from column 1 on, skipping the URL column, so column 0 and the URL header keep
// what they had. Hints cover every column, including 0. `captions_language_` records the language
// for later readers such as the past-seasons dialog. Every menu item written here must already
// exist.
void MainWindow::ApplyCaptions(const Captions& captions) {
  spSkinShadowLabel3->setText(captions.free_ware);
  PlaceFitting(spSkinShadowLabel3, 544, 216);
  spSkinXFormButton2->setText(captions.help);
  for (int column = 1; column < MatchTableModel::kColumnCount; ++column) {
    if (column == MatchTableModel::kUrlColumn) continue;
    const QString& header = captions.match_headers[static_cast<std::size_t>(column)];
    next_grid1_model_->SetHeader(column, header);
    next_grid2_model_->SetHeader(column, header);
  }
  for (int column = 0; column < MatchTableModel::kColumnCount; ++column) {
    const QString& hint = captions.match_hints[static_cast<std::size_t>(column)];
    next_grid1_model_->SetHeaderHint(column, hint);
    next_grid2_model_->SetHeaderHint(column, hint);
  }
  detail_area_->ApplyCaptions(captions);
  spSkinStdLabel1->setText(captions.date_label);
  PlaceFitting(spSkinStdLabel1, 16, 16);
  ch->setText(captions.without_totals);
  // Keeps the layout width of 249 unless the caption needs more, so a longer translation widens
  // the box rather than clipping it.
  ch->resize(std::max(249, ch->sizeHint().width()), 25);
  spSkinStdLabel2->setText(captions.found_label);
  PlaceFitting(spSkinStdLabel2, 474, 20);
  spSkinXFormButton1->setText(captions.start);
  SAVE2->setText(captions.save2);
  GoTotalAll2->setText(captions.go_total_all2);
  Save1->setText(captions.save1);
  GoTotalAll1->setText(captions.go_total_all1);
  ExportCsv1->setText(captions.export_csv);
  ExportCsv2->setText(captions.export_csv);
  PastSeasons1->setText(captions.past_seasons);
  PastSeasons2->setText(captions.past_seasons);
  MyRecord1->setText(captions.my_record);
  MyRecord2->setText(captions.my_record);
  for (QAction* item : {RecordBet1, RecordBet2}) item->setText(captions.record_bet);
  for (QAction* item : {MyBets1, MyBets2}) item->setText(captions.my_bets);
  captions_language_ = captions.language;
  next_grid1_model_->SetHintLanguage(captions.language);
  next_grid2_model_->SetHintLanguage(captions.language);
}

}  // namespace kavero::app
