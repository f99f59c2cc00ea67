// A click on a match row, and "Go Total All" over a table.
#include <gtest/gtest.h>

#include <string>

#include "analysis_fixture.h"

namespace kavero::testing {
namespace {

class ClickTest : public AnalysisTest {
 protected:
  // Each page is placed in site_ before Open(language), so every one of them is already being
  // served when the analysis opens.
  Analysis& OpenSite(Language language) {
    // "Q=A" moves A in the English history: the indicators must be computed
    // before the history is translated.
    site_.pages["/brr/basa.txt"] = InCp1251("Q=A\r\nArsenal=Арсенал\r\nChelsea=Челси\r\n");
    site_.pages["/stat/1.html"] = LopsidedPage();
    site_.pages["/stat/2.html"] = MiddlingPage();
    return Open(language);
  }
};

// One click case. step1 and step2 are the exact values expected in the row after the read, and
// step1_colour and step2_colour the colours expected on its cells.
struct Click {
  const char* name;
  Language language;
  Grid grid;
  const char* link;
  double step1, step2;
  CellColour step1_colour, step2_colour;
  const char* history;  // the home team's second recent match; none when nothing was read
};

class AClick : public ClickTest, public ::testing::WithParamInterface<Click> {};

// The click stores values rounded as the labels show them. The same stat/1.html gives 12.3 here
// but 12.34 under RecomputeAll. EXPECT_EQ on doubles therefore needs the exact rounded figure.
TEST_P(AClick, StoresItsIndicatorsRoundedAsTheLabelsAndColoursThem) {
  const Click& click = GetParam();
  Analysis& analysis = OpenSite(click.language);
  // TakeRows gives the grid a single row linked to click.link, and ReadRow then reads that row at
  // index 0.
  analysis.TakeRows(click.grid, {LinkedRow(click.link)});
  analysis.ReadRow(click.grid, 0);

  const MatchRow& row = analysis.Rows(click.grid)[0];
  EXPECT_EQ(row.step1, click.step1);
  EXPECT_EQ(row.step2, click.step2);
  EXPECT_EQ(row.step1_colour, click.step1_colour);
  EXPECT_EQ(row.step2_colour, click.step2_colour);
  // A null history means nothing was read, so the home team's recent list must stay empty.
  // Otherwise it must hold exactly four matches, and the second is checked.
  if (click.history) {
    ASSERT_EQ(analysis.Stats().home_recent.size(), 4u);
    EXPECT_EQ(analysis.Stats().home_recent[1].match, click.history);
  } else {
    EXPECT_TRUE(analysis.Stats().home_recent.empty());
  }
}

// English and Russian read the same page and expect the same indicators. Only the history differs:
// the English one shows "Q" where the Russian one shows "A". The cases also use different grids,
// kAll and kDay.
INSTANTIATE_TEST_SUITE_P(
    Clicks, AClick,
    ::testing::Values(Click{"English", Language::kEnglish, Grid::kAll, "stat/1.html", -9, 12.3,
                            CellColour::kRed, CellColour::kGreen, "X - Q"},
                      Click{"Russian", Language::kRussian, Grid::kDay, "stat/1.html", -9, 12.3,
                            CellColour::kRed, CellColour::kGreen, "X - A"},
                      // Nothing read: zero stored, and only Step2 is below its threshold.
                      Click{"WithoutStatistics", Language::kEnglish, Grid::kAll, "no-page", 0, 0,
                            CellColour::kNone, CellColour::kRed, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The first read leaves step1 -9 red and step2 12.3 green. The second read takes 4 and 2.53 from
// stat/2.html, and the test expects red and green to stay as they were.
TEST_F(ClickTest, AValueBetweenTheThresholdsKeepsBothColours) {
  Analysis& analysis = OpenSite(Language::kEnglish);
  analysis.TakeRows(Grid::kAll, {LinkedRow("stat/1.html")});
  analysis.ReadRow(Grid::kAll, 0);
  // This is a copy rather than a reference, because TakeRows replaces the grid's table with the
  // edited rows.
  MatchTable rows = analysis.Rows(Grid::kAll);
  rows[0].url = "stat/2.html";
  analysis.TakeRows(Grid::kAll, rows);
  analysis.ReadRow(Grid::kAll, 0);

  const MatchRow& row = analysis.Rows(Grid::kAll)[0];
  EXPECT_EQ(row.step1, 4);
  EXPECT_EQ(row.step2, 2.53);
  EXPECT_EQ(row.step1_colour, CellColour::kRed);
  EXPECT_EQ(row.step2_colour, CellColour::kGreen);
}

// RecomputeAll reads both rows, stat/2.html first. Its values are stored to two decimals, which is
// why row 1 holds 12.34 here, not the click's 12.3.
TEST_F(ClickTest, GoTotalAllStoresTwoDecimalsAndMovesTheGauge) {
  Analysis& analysis = OpenSite(Language::kEnglish);
  analysis.TakeRows(Grid::kAll, {LinkedRow("stat/2.html"), LinkedRow("stat/1.html")});
  analysis.RecomputeAll(Grid::kAll);

  const MatchTable& rows = analysis.Rows(Grid::kAll);
  EXPECT_EQ(rows[0].step1, 4);
  EXPECT_EQ(rows[0].step2, 2.53);
  EXPECT_EQ(rows[1].step1, -9);
  EXPECT_EQ(rows[1].step2, 12.34);
  EXPECT_EQ(rows[1].step2_colour, CellColour::kGreen);
  // The gauge's maximum is the row count, 2.
  EXPECT_EQ(gauge_.maximum, 2);
  EXPECT_EQ(gauge_.value, 1);
  // The last status reported while recomputing must count no row not read and no failed page.
  ASSERT_FALSE(observer_.statuses_.empty());
  EXPECT_EQ(observer_.statuses_.back().not_read, 0u);
  EXPECT_EQ(observer_.statuses_.back().pages, 0u);
}

// An empty day grid must not make any request under /stat/.
TEST_F(ClickTest, GoTotalAllOnAnEmptyTableReadsNothing) {
  Analysis& analysis = OpenSite(Language::kEnglish);
  analysis.RecomputeAll(Grid::kDay);
  EXPECT_FALSE(site_.Requested("/stat/"));
}

}  // namespace
}  // namespace kavero::testing
