// The detail grids of one match as ShowMatchStats fills them.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <map>

#include "app/window/detail_area.h"
#include "header_click.h"
#include "window_fixture.h"

namespace kavero::app::testing {
namespace {

// The stats go straight to the detail area: SG1 shows the home results, SG2 the away results (left
// empty here), SG3 the meetings, TUR the league rows and TOT_COM the totals.
TEST_F(WindowTest, MatchStatsFillTheDetailGrids) {
  MainWindow& window = Open(Config("http://127.0.0.1:1/"));
  MatchStats stats;
  stats.home_recent = {{"01.12.25", W("Зенит - Спартак"), "2:1"}, {"24.11.25", "A - B", "0:0"}};
  stats.meetings = {{"01.05.25", "C - D", "1:1"}};
  // Only the first league row is filled; the second keeps its defaults and must still appear as a
  // row of empty cells.
  stats.league_rows[0].cells = {"1", W("Зенит"), "14", "9", "3", "2", "30 - 12", "30"};
  stats.totals[0].team = W("Зенит");
  // The seven numbers land in columns 1 to 7 after the team's name in column 0, so numbers[4] = 88
  // shows in column 5.
  stats.totals[0].numbers = {8, 7, 6, 4, 88, 75, 50};
  // The three flags colour only the three percentage columns, 5, 6 and 7: {true, false, true}
  // paints columns 5 and 7 green and leaves column 6 without a brush.
  stats.totals[0].green = {true, false, true};
  window.Details().ShowMatchStats(stats);

  auto* sg1 = Control<QTableWidget>("SG1");
  ASSERT_EQ(sg1->rowCount(), 2);
  EXPECT_EQ(sg1->item(0, 1)->text(), "Зенит - Спартак");
  EXPECT_EQ(sg1->item(1, 2)->text(), "0:0");
  EXPECT_EQ(Control<QTableWidget>("SG2")->rowCount(), 0);
  EXPECT_EQ(Control<QTableWidget>("SG3")->rowCount(), 1);

  auto* tur = Control<QTableWidget>("TUR");
  ASSERT_EQ(tur->rowCount(), 2);
  EXPECT_EQ(tur->item(0, 6)->text(), "30 - 12");
  EXPECT_TRUE(tur->item(0, 0)->font().bold());
  EXPECT_EQ(tur->item(1, 1)->text(), "") << "a fresh row";

  auto* totals = Control<QTableWidget>("TOT_COM");
  ASSERT_EQ(totals->rowCount(), 3);
  EXPECT_EQ(totals->item(0, 0)->text(), "Зенит");
  EXPECT_EQ(totals->item(0, 5)->text(), "88");
  EXPECT_EQ(totals->item(0, 5)->background().color(), QColor(0, 128, 0));
  EXPECT_EQ(totals->item(0, 6)->background().style(), Qt::NoBrush);
  EXPECT_EQ(totals->item(0, 7)->background().color(), QColor(0, 128, 0));
  EXPECT_EQ(totals->item(0, 4)->background().style(), Qt::NoBrush) << "only the percentages";
  // Totals rows that were never filled still show their numbers, as zeros.
  EXPECT_EQ(totals->item(2, 1)->text(), "0");

  // An empty MatchStats must clear both the rows and the colours that the earlier call left
  // behind.
  window.Details().ShowMatchStats(MatchStats{});
  EXPECT_EQ(sg1->rowCount(), 0) << "a later match replaces the rows";
  EXPECT_EQ(totals->item(0, 5)->background().style(), Qt::NoBrush);
}

// Sorted as text, "10", "100" and "9" would put 9 last; sorted as numbers, the first header click
// must give 9, 10, 100.
TEST_F(WindowTest, TotalsSortAsNumbers) {
  MainWindow& window = Open(Config("http://127.0.0.1:1/"));
  MatchStats stats;
  stats.totals[0].numbers[0] = 10;
  stats.totals[1].numbers[0] = 9;
  stats.totals[2].numbers[0] = 100;
  window.Details().ShowMatchStats(stats);
  auto* totals = Control<QTableWidget>("TOT_COM");
  ClickHeader(totals, 1);
  EXPECT_EQ(totals->item(0, 1)->text(), "9");
  EXPECT_EQ(totals->item(2, 1)->text(), "100");
}

// The results screen of a window, shown as after a run.
class DetailGridsTest : public WindowTest {
 protected:
  // The results panel pan2 replaces pan1, and the window is shown so that geometry and childAt
  // reflect the real layout.
  void SetUp() override {
    WindowTest::SetUp();
    Open(Config("http://127.0.0.1:1/"));
    Control("pan1")->hide();
    Control("pan2")->show();
    window_->show();
  }
  // Reads one column from top to bottom and expects an item in every cell of it.
  static QStringList Column(QTableWidget* grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) texts << grid->item(row, column)->text();
    return texts;
  }
};

// Each place is given in pan2's coordinates: mapTo turns the control's origin into panel
// coordinates, and the control's size is kept.
TEST_F(DetailGridsTest, KeepTheirPlacesOnThePanelAndLeaveTheOtherControlsTheirClicks) {
  QWidget* panel = Control("pan2");
  const struct {
    const char* name;
    QRect place;
  } places[] = {
      {"spSkinBevel1", {596, 5, 312, 464}},
      {"sh1", {664, 8, 75, 21}},
      {"sh2", {824, 8, 75, 21}},
      {"SG1", {600, 40, 305, 106}},
      {"SG2", {600, 161, 305, 106}},
      {"SG3", {600, 272, 307, 192}},
      {"TUR", {600, 480, 305, 56}},
      {"TOT_COM", {600, 544, 305, 75}},
      {"goals_line", {600, 147, 305, 13}},
      {"match_name", {600, 29, 305, 11}},
  };
  for (const auto& expected : places) {
    QWidget* control = Control(expected.name);
    const QRect on_panel(control->mapTo(panel, QPoint(0, 0)), control->size());
    EXPECT_EQ(on_panel, expected.place) << expected.name;
  }
  // The strip between "OK" and "It is found:" is the status line's.
  const int strip_left = Control("spSkinXFormButton3")->geometry().right();
  const int strip_right = Control("spSkinStdLabel2")->geometry().left();
  const QRect goals_line(Control("goals_line")->mapTo(panel, QPoint(0, 0)),
                         Control("goals_line")->size());
  // Fails only when goals_line overlaps the strip from side to side and also starts above y = 41.
  EXPECT_FALSE(goals_line.left() < strip_right && goals_line.right() > strip_left &&
               goals_line.top() < 41);
  // A click at each point reaches the control there, or a part of it.
  const struct {
    QPoint at;
    const char* name;
  } clicks[] = {{{300, 300}, "NextGrid1"}, {{60, 20}, "combo"},     {{550, 25}, "kol"},
                {{700, 100}, "SG1"},       {{700, 600}, "TOT_COM"}, {{700, 153}, "goals_line"},
                {{700, 34}, "match_name"}};
  // childAt returns the deepest widget under the point, such as a grid's viewport, so a click also
  // counts when it reaches a descendant of the named control.
  for (const auto& click : clicks) {
    QWidget* control = Control(click.name);
    QWidget* reached = panel->childAt(click.at);
    EXPECT_TRUE(reached == control || control->isAncestorOf(reached)) << click.name;
  }
}

// Each grid sorts on a header click: the first click on a column ascends and the second descends.
// Dates sort as text, so "01.12.25" < "17.11.25" < "24.11.25", which is not their order in time.
TEST_F(DetailGridsTest, RecentResultsHeadersSortBothWaysAndLoseTheirArrowWithTheNextMatch) {
  MatchStats stats;
  const RecentResults rows = {{"01.12.25", "B - X", "2:1 (1:0)"},
                              {"24.11.25", "A - Y", "0:0 (0:0)"},
                              {"17.11.25", "C - Z", "1:3 (0:1)"}};
  stats.home_recent = stats.away_recent = stats.meetings = rows;
  window_->Details().ShowMatchStats(stats);
  for (const char* name : {"SG1", "SG2", "SG3"}) {
    SCOPED_TRACE(name);
    auto* grid = Control<QTableWidget>(name);
    ClickHeader(grid, 1);
    EXPECT_EQ(Column(grid, 1), (QStringList{"A - Y", "B - X", "C - Z"}));
    ClickHeader(grid, 1);
    EXPECT_EQ(Column(grid, 1), (QStringList{"C - Z", "B - X", "A - Y"}));
    ClickHeader(grid, 0);
    EXPECT_EQ(Column(grid, 0), (QStringList{"01.12.25", "17.11.25", "24.11.25"}));
    EXPECT_TRUE(grid->horizontalHeader()->isSortIndicatorShown());
  }

  // The next match's rows come in page order, under no arrow.
  window_->Details().ShowMatchStats(stats);
  for (const char* name : {"SG1", "SG2", "SG3", "TUR", "TOT_COM"}) {
    SCOPED_TRACE(name);
    auto* grid = Control<QTableWidget>(name);
    EXPECT_FALSE(grid->horizontalHeader()->isSortIndicatorShown());
  }
  auto* sg1 = Control<QTableWidget>("SG1");
  EXPECT_EQ(Column(sg1, 1), (QStringList{"B - X", "A - Y", "C - Z"}));
  // Once the sort has been reset, a click sorts ascending again instead of flipping an older
  // direction.
  ClickHeader(sg1, 0);
  EXPECT_EQ(Column(sg1, 0), (QStringList{"01.12.25", "17.11.25", "24.11.25"}))
      << "the next click ascends";
}

// Each grid gets the A - B rows plus one very long last row. With 3 + 1 rows the column widths are
// checked without a scroll bar, and with 12 + 1 rows SG1 must show one.
TEST_F(DetailGridsTest, EveryScoreCanBeReadWhenTheRowsNeedAScrollBar) {
  const std::string long_names = "Borussia Moenchengladbach - Wolverhampton Wanderers";
  for (int rows : {3, 12}) {
    SCOPED_TRACE(rows);
    MatchStats stats;
    for (int i = 0; i < rows; ++i) stats.home_recent.push_back({"01.12.25", "A - B", "2:1 (1:0)"});
    stats.home_recent.push_back({"02.12.25", long_names, "10:10 (10:10)"});
    stats.away_recent = stats.meetings = stats.home_recent;
    window_->Details().ShowMatchStats(stats);
    // Lets the pending layout and resize work run before the columns are measured.
    QCoreApplication::processEvents();

    for (const char* name : {"SG1", "SG2", "SG3"}) {
      SCOPED_TRACE(name);
      auto* grid = Control<QTableWidget>(name);
      QHeaderView* header = grid->horizontalHeader();
      // "Score" ends inside what the scroll bar leaves of the table.
      EXPECT_LE(header->sectionViewportPosition(2) + header->sectionSize(2),
                grid->viewport()->width());
      // The date and score columns have fixed widths, with SG3's score column 2 pixels wider, as
      // SG3 itself is (307 against 305).
      EXPECT_EQ(header->sectionSize(0), 61);
      EXPECT_EQ(header->sectionSize(2), std::string_view(name) == "SG3" ? 57 : 55);
      // The name column is pinned only when there is no scroll bar: 61 + 186 + 55 = 302 for SG1
      // and SG2, 61 + 186 + 57 = 304 for SG3.
      if (!grid->verticalScrollBar()->isVisible()) {
        EXPECT_EQ(header->sectionSize(1), 186);
      }
      // A text cut by its column shows whole as the cell's hint, and only then.
      const QFontMetrics metrics(grid->font());
      // This allowance is two times the style's focus frame margin plus one, and it is taken as
      // the padding around a cell's text.
      const int margins =
          2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
      for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < 3; ++column) {
          QTableWidgetItem* item = grid->item(row, column);
          // A text fits when its width plus that padding is no wider than its column. It then gets
          // no hint; otherwise its hint must be the full text.
          const bool fits =
              metrics.horizontalAdvance(item->text()) + margins <= header->sectionSize(column);
          EXPECT_EQ(item->toolTip(), fits ? QString() : item->text()) << row << ", " << column;
        }
      }
      // Row index `rows` is the long-name row that was appended last, and its name column is
      // always cut.
      EXPECT_EQ(grid->item(rows, 1)->toolTip().toStdString(), long_names);
      EXPECT_EQ(grid->item(0, 1)->toolTip(), QString());
    }
  }
  EXPECT_TRUE(Control<QTableWidget>("SG1")->verticalScrollBar()->isVisible());
}

// Collects the tooltip of each horizontal header section. In English none may be empty; after the
// click on "R", each must be non-empty and differ from its English text, while the header captions
// stay as they were.
TEST_F(DetailGridsTest, EveryHeaderExplainsItsColumnInTheInterfaceLanguage) {
  const auto hints = [this](const char* name) {
    auto* grid = Control<QTableWidget>(name);
    QStringList texts;
    for (int column = 0; column < grid->columnCount(); ++column) {
      texts << grid->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    }
    return texts;
  };
  const char* const grids[] = {"SG1", "SG2", "SG3", "TUR", "TOT_COM"};
  std::map<std::string, QStringList> english;
  for (const char* name : grids) {
    english[name] = hints(name);
    for (const QString& hint : english[name]) EXPECT_FALSE(hint.isEmpty()) << name;
  }
  EXPECT_EQ(english["TOT_COM"][1], "И: matches played");
  EXPECT_TRUE(english["TOT_COM"][5].startsWith("0,5 %: share of matches with more than 0.5 goals"));
  EXPECT_TRUE(english["TUR"][6].startsWith("З - П: "));

  Control<QAbstractButton>("R")->click();
  for (const char* name : grids) {
    SCOPED_TRACE(name);
    const QStringList russian = hints(name);
    // The two languages must give the same number of hints, or the comparison by column below
    // would go out of range.
    ASSERT_EQ(russian.size(), english[name].size());
    for (int column = 0; column < russian.size(); ++column) {
      EXPECT_FALSE(russian[column].isEmpty());
      EXPECT_NE(russian[column], english[name][column]) << column;
    }
  }
  EXPECT_EQ(hints("TOT_COM")[1], "И: сыграно матчей");
  auto* totals = Control<QTableWidget>("TOT_COM");
  EXPECT_EQ(totals->horizontalHeaderItem(1)->text(), "И") << "the headers stay";
  EXPECT_EQ(Control<QTableWidget>("SG3")->horizontalHeaderItem(2)->text(), "Счет");
}

}  // namespace
}  // namespace kavero::app::testing
