// How the match grids show and sort the rows the core holds.
#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTableView>
#include <QToolTip>

#include "app/table/marked_cell_delegate.h"
#include "app/table/match_table_model.h"
#include "app/table/wrapped_hints.h"
#include "header_click.h"
#include "window_fixture.h"

namespace kavero::app::testing {
namespace {

// Only home, step1 and flag are set; every other field keeps MatchRow's default.
MatchRow Row(std::string home, double step1, int flag = 0) {
  MatchRow row;
  row.home = std::move(home);
  row.step1 = step1;
  row.flag = flag;
  return row;
}

// The window is opened against port 1 on the local host, so no line page loads and rows come only
// from TakeRows; grid_ starts as NextGrid1 and a test may point it at NextGrid2.
class MatchGridTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Open(Config("http://127.0.0.1:1/"));
    grid_ = Control<QTableView>("NextGrid1");
    // The results screen, shown as after a run.
    Control("pan1")->hide();
    Control("pan2")->show();
    window_->show();
  }
  void ClickHeader(int column) { testing::ClickHeader(grid_, column); }
  std::vector<std::string> Homes(const MatchTable& rows) {
    std::vector<std::string> homes;
    for (const MatchRow& row : rows) homes.push_back(row.home);
    return homes;
  }
  // Reads the core's rows, not the view, so the sort checks prove that the stored rows themselves
  // were reordered.
  std::vector<std::string> Homes() { return Homes(window_->Core().Rows(Grid::kAll)); }
  QVariant Data(int row, int column, int role = Qt::DisplayRole) {
    return grid_->model()->data(grid_->model()->index(row, column), role);
  }
  QTableView* grid_ = nullptr;
};

TEST_F(MatchGridTest, HeaderClickSortsTheRowsThemselvesAndASecondClickReverses) {
  window_->TakeRows(Grid::kAll,
                    {Row("b", 10), Row("a", 9), Row("c", 100), Row("d", -2.5), Row("e", 9)});

  // Column 9 is Step1: the values 10, 9, 100, -2.5 and 9 ascend as numbers to d, a, e, b, c, and a
  // and e, tied at 9, keep their input order.
  ClickHeader(9);
  EXPECT_EQ(Homes(), (std::vector<std::string>{"d", "a", "e", "b", "c"})) << "as numbers, stable";
  EXPECT_EQ(Data(0, 3).toString(), "d") << "the view follows the rows";
  // The second click descends to c, b, a, e, d: the tied a and e still keep their input order
  // instead of swapping.
  ClickHeader(9);
  EXPECT_EQ(Homes(), (std::vector<std::string>{"c", "b", "a", "e", "d"}));
  ClickHeader(9);
  EXPECT_EQ(Homes(), (std::vector<std::string>{"d", "a", "e", "b", "c"})) << "and back again";
  // A different column always starts ascending, whatever direction the previous column had.
  ClickHeader(3);
  EXPECT_EQ(Homes(), (std::vector<std::string>{"a", "b", "c", "d", "e"})) << "a new column ascends";
  ClickHeader(3);
  EXPECT_EQ(Homes(), (std::vector<std::string>{"e", "d", "c", "b", "a"}));
  QHeaderView* header = grid_->horizontalHeader();
  EXPECT_TRUE(header->isSortIndicatorShown());
  EXPECT_EQ(header->sortIndicatorSection(), 3);
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(MatchGridTest, TheFilteredTableSortsBothWaysAndLosesItsArrowWhenRebuilt) {
  MatchTable rows = {Row("b", 1), Row("a", -7), Row("c", 3)};
  // Every row gets the same date, so the day filter keeps all three.
  for (MatchRow& row : rows) row.date = "12.01.2026";
  window_->TakeRows(Grid::kAll, rows);
  window_->FillDateChoice();
  auto* combo = Control<QComboBox>("combo");
  combo->setCurrentIndex(combo->findText("12.01.2026"));
  // spSkinXFormButton3 fills the day table that NextGrid2 shows; grid_ is pointed there so that
  // the header clicks sort that table.
  Control<QAbstractButton>("spSkinXFormButton3")->click();
  grid_ = Control<QTableView>("NextGrid2");
  // This is a reference, so each check below sees the core's day rows as they are at that moment.
  const MatchTable& filtered = window_->Core().Rows(Grid::kDay);

  ClickHeader(9);
  EXPECT_EQ(Homes(filtered), (std::vector<std::string>{"a", "b", "c"}));
  ClickHeader(9);
  EXPECT_EQ(Homes(filtered), (std::vector<std::string>{"c", "b", "a"})) << "highest Step1 first";
  EXPECT_TRUE(grid_->horizontalHeader()->isSortIndicatorShown());

  // OK rebuilds the rows in the order of NextGrid1: no arrow may claim otherwise.
  Control<QAbstractButton>("spSkinXFormButton3")->click();
  // A second OK rebuilds the rows in NextGrid1's order b, a, c and clears the sort indicator, so
  // the next click on column 9 ascends again.
  EXPECT_EQ(Homes(filtered), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_FALSE(grid_->horizontalHeader()->isSortIndicatorShown());
  ClickHeader(9);
  EXPECT_EQ(Homes(filtered), (std::vector<std::string>{"a", "b", "c"})) << "the next click ascends";
}

TEST_F(MatchGridTest, TheSelectedRowKeepsItsMarks) {
  MatchRow marked = Row("a", 5);
  marked.step2 = 1;
  marked.step1_colour = CellColour::kGreen;
  marked.step2_colour = CellColour::kRed;
  window_->TakeRows(Grid::kAll, {marked, Row("b", 0)});
  grid_->selectRow(0);
  ASSERT_TRUE(grid_->selectionModel()->isRowSelected(0, {}));

  // The viewport is grabbed as drawn, so the colours are checked after painting and selection, not
  // only as model data.
  const QImage shot = grid_->viewport()->grab().toImage();
  const auto colour_inside = [&](int row, int column) {
    const QRect cell = grid_->visualRect(grid_->model()->index(row, column));
    // Beside the centred text and inside any selection frame.
    return shot.pixelColor(cell.left() + 5, cell.top() + 5);
  };
  // Step1 and Step2 keep their green (0,128,0) and red (255,0,0) over the selection, while column
  // 3 shows the highlight colour.
  EXPECT_EQ(colour_inside(0, 9), QColor(0, 128, 0));
  EXPECT_EQ(colour_inside(0, 10), QColor(255, 0, 0));
  EXPECT_EQ(colour_inside(0, 3), grid_->palette().color(QPalette::Highlight))
      << "the rest of the row shows the selection";
}

TEST_F(MatchGridTest, AMovedPriceGetsACornerMarkBesideItsText) {
  MatchRow row = Row("a", 0);
  row.under = "1.95";
  row.over = "1.80";
  window_->TakeRows(Grid::kAll, {row});
  auto* model = static_cast<MatchTableModel*>(grid_->model());
  bool moved = true;  // the over price went down
  // The callback is consulted each time the data is read, so changing `moved` later takes effect
  // without new rows; it answers nothing for the under side.
  model->SetPriceMove([&moved](const MatchRow&, bool under) -> std::optional<int> {
    if (under || !moved) return std::nullopt;
    return -1;
  });
  constexpr int kOver = 7;
  const auto corner = [&] {
    const QImage shot = grid_->viewport()->grab().toImage();
    const QRect cell = grid_->visualRect(grid_->model()->index(0, kOver));
    // The 7×6 pixel patch at the cell's top right, just inside the border, is where the mark is
    // drawn.
    return shot.copy(cell.right() - 7, cell.top() + 1, 7, 6);
  };
  const QImage marked = corner();
  EXPECT_EQ(Data(0, kOver).toString(), "1.80");  // the text is the price alone
  EXPECT_EQ(Data(0, kOver, kMoveRole).toInt(), -1);
  // Column 6, the under price, gets no move value because the callback returns nullopt for under.
  EXPECT_FALSE(Data(0, 6, kMoveRole).isValid());
  moved = false;
  // The patch changes once the move is gone, which shows the mark was drawn in that corner.
  EXPECT_NE(marked, corner());
  EXPECT_FALSE(Data(0, kOver, kMoveRole).isValid());
}

TEST_F(MatchGridTest, EveryHeaderExplainsItsColumnInTheInterfaceLanguage) {
  for (const char* name : {"NextGrid1", "NextGrid2"}) {
    SCOPED_TRACE(name);
    auto* model = Control<QTableView>(name)->model();
    const auto hint = [&](int column) {
      return model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    };
    for (int column = 0; column < MatchTableModel::kColumnCount; ++column) {
      EXPECT_FALSE(hint(column).isEmpty()) << column;
    }
    // The hints state the colour thresholds: Step1 at ±5 and Step2 at 2.7 and 2.
    EXPECT_TRUE(hint(9).startsWith("Step1: ")) << hint(9).toStdString();
    EXPECT_TRUE(hint(9).contains("green at 5 or more, red at -5 or less"));
    EXPECT_TRUE(hint(10).contains("green at 2.7 or more, red at 2 or less"));
  }
  // After R, both grids show Russian titles and hints, with a decimal comma in 2,7.
  Control<QAbstractButton>("R")->click();
  for (const char* name : {"NextGrid1", "NextGrid2"}) {
    SCOPED_TRACE(name);
    auto* model = Control<QTableView>(name)->model();
    EXPECT_EQ(model->headerData(9, Qt::Horizontal).toString(), "Шаг1");
    const QString hint = model->headerData(9, Qt::Horizontal, Qt::ToolTipRole).toString();
    EXPECT_TRUE(hint.startsWith("Шаг1: ")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("зелёный от 5 и выше, красный от -5 и ниже"));
    EXPECT_TRUE(model->headerData(10, Qt::Horizontal, Qt::ToolTipRole).toString().contains("2,7"));
  }
}

TEST_F(MatchGridTest, ALongHeaderHintWrapsToAReadableWidth) {
  Control<QAbstractButton>("R")->click();
  QHeaderView* header = grid_->horizontalHeader();
  const QString hint = grid_->model()->headerData(9, Qt::Horizontal, Qt::ToolTipRole).toString();
  // The hover point lies 5 pixels inside column 9's header section, so the help event shows that
  // column's hint.
  const QPoint at(header->sectionViewportPosition(9) + 5, 5);
  QHelpEvent hover(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
  QApplication::sendEvent(header->viewport(), &hover);
  QWidget* shown = nullptr;
  // The tooltip window is a top-level QTipLabel; the visible one is the hint just shown.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->inherits("QTipLabel") && top->isVisible()) shown = top;
  }
  ASSERT_NE(shown, nullptr);
  // The wrapped hint may be at most 90 average characters wide, yet taller than three lines, so
  // the long Russian hint was broken into lines.
  const int book_line = QFontMetrics(QToolTip::font()).averageCharWidth() * 90;
  EXPECT_LE(shown->width(), book_line);
  EXPECT_GT(shown->height(), 3 * QFontMetrics(QToolTip::font()).height());
  // A short hint stays as it is.
  EXPECT_EQ(WrappedHint(QStringLiteral("Date: the match day")), "Date: the match day");
  // A long hint is rewrapped with its text HTML-escaped, so its first line appears escaped inside
  // the result.
  EXPECT_TRUE(WrappedHint(hint).contains(hint.split('\n').front().toHtmlEscaped()));
  QToolTip::hideText();
}

TEST_F(MatchGridTest, TextColumnsSortByTheBytesOfThePageText) {
  window_->TakeRows(Grid::kAll,
                    {Row(W("Я"), 0), Row("Z", 0), Row(W("А"), 0), Row("10", 0), Row("9", 0)});
  // "10" comes before "9" because the first bytes are compared, '1' before '9', not the numbers;
  // both W strings sort after "Z".
  ClickHeader(3);
  EXPECT_EQ(Homes(), (std::vector<std::string>{"10", "9", "Z", W("А"), W("Я")}));
}

TEST_F(MatchGridTest, CellsShowTextsNumbersFlagsHintsAndColours) {
  MatchRow row = Row(W("Зенит"), 2.25, 30);
  row.step2 = 0;
  row.championship = W("Англия. Премьер-лига");
  row.step1_colour = CellColour::kGreen;
  row.step2_colour = CellColour::kRed;
  MatchRow unknown_flag = Row("x", 1e-6, 999);
  window_->TakeRows(Grid::kAll, {row, unknown_flag});

  EXPECT_EQ(Data(0, 3).toString(), "Зенит");
  // 2.25 is shown with a comma, 0 as "0" and 1e-6 as "1E-6".
  EXPECT_EQ(Data(0, 9).toString(), "2,25") << "the user's decimal separator";
  EXPECT_EQ(Data(0, 10).toString(), "0");
  EXPECT_EQ(Data(1, 9).toString(), "1E-6");
  EXPECT_EQ(Data(0, 0, Qt::ToolTipRole).toString(), "Англия. Премьер-лига");
  EXPECT_FALSE(Data(0, 0, Qt::DecorationRole).value<QPixmap>().isNull());
  // Flag 999 lies beyond the flag pictures, and the cell still gets a picture.
  EXPECT_FALSE(Data(1, 0, Qt::DecorationRole).value<QPixmap>().isNull())
      << "an index beyond the pictures shows picture 0";
  EXPECT_EQ(Data(0, 9, Qt::BackgroundRole).value<QColor>(), QColor(0, 128, 0));
  EXPECT_EQ(Data(0, 10, Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
  // A row with no colour set gives no background value, so the view paints the cell with its own
  // palette.
  EXPECT_FALSE(Data(1, 9, Qt::BackgroundRole).isValid());
  EXPECT_FALSE(grid_->model()->flags(grid_->model()->index(0, 3)) & Qt::ItemIsEditable);
}

TEST_F(MatchGridTest, TheViewFollowsTheCoreGrowingAndShrinkingTheRows) {
  QSignalSpy inserted(grid_->model(), &QAbstractItemModel::rowsInserted);
  QSignalSpy reset(grid_->model(), &QAbstractItemModel::modelReset);
  QSignalSpy removed(grid_->model(), &QAbstractItemModel::rowsRemoved);
  window_->TakeRows(Grid::kAll, {Row("a", 0), Row("b", 0), Row("c", 0)});
  EXPECT_EQ(grid_->model()->rowCount(), 3);
  // Growing from 0 to 3 rows emits one rowsInserted; shrinking from 3 to 1 emits one modelReset;
  // emptying emits one rowsRemoved.
  EXPECT_EQ(inserted.count(), 1);
  window_->TakeRows(Grid::kAll, {Row("d", 0)});
  EXPECT_EQ(grid_->model()->rowCount(), 1);
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(Data(0, 3).toString(), "d");
  EXPECT_FALSE(Data(2, 3).isValid()) << "no row beyond the table";
  window_->TakeRows(Grid::kAll, {});
  EXPECT_EQ(grid_->model()->rowCount(), 0);
  EXPECT_EQ(removed.count(), 1);
}

}  // namespace
}  // namespace kavero::app::testing
