/*
 * Tests LoadRecentResults, which fetches a match's statistics page through a page source and fills
 * the home, away and head-to-head grids of MatchStats from its three tables. The fixture serves
 * each page at the site joined with the link and pre-fills every grid with a stale row, so each
 * test shows what is replaced and what is emptied.
 */
#include "stats/recent_results.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "fake_page_source.h"
#include "page_fixtures.h"

namespace kavero {

// Lets gtest print a RecentResult on a failed comparison; it sits in kavero so argument-dependent
// lookup finds it.
void PrintTo(const RecentResult& row, std::ostream* out) {
  *out << '{' << row.date << " | " << row.match << " | " << row.score << '}';
}

namespace {

using testing::FakePageSource;
using testing::RecentResultsHtml;
using testing::Row;
using testing::StatisticsPage;

constexpr std::string_view kSite = "http://site/";
constexpr std::string_view kLink = "stat/match/1";

RecentResult Past(std::string date, std::string match, std::string score) {
  return {std::move(date), std::move(match), std::move(score)};
}

class RecentResultsTest : public ::testing::Test {
 protected:
  MatchStats Load(const std::string& page, std::string_view link = kLink) {
    pages.Serve(std::string(kSite) + std::string(link), page);
    MatchStats stats;
    // A grid that LoadRecentResults left untouched would still show this stale row.
    stats.home_recent = stats.away_recent = stats.meetings = {Past("stale", "stale", "stale")};
    LoadRecentResults(pages, kSite, link, stats);
    return stats;
  }

  FakePageSource pages;
};

TEST_F(RecentResultsTest, ReadsTheThreeSectionsIntoTheirGrids) {
  const auto stats = Load(StatisticsPage(
      Row({"01.03.2011", "<b>A</b> - X", "2:1 (1:0)"}),
      Row({"02.03.2011", "Y - <b>B</b>", "0:0 (0:0)"}) + Row({"03.03.2011", "B - Z", "1:3 (0:1)"}),
      Row({"04.03.2010", "A - B", "2:2 (1:1)"})));
  // Exactly one request, to the site joined with the link.
  EXPECT_EQ(pages.requests, std::vector<std::string>{"http://site/stat/match/1"});
  // Bold tags are stripped from the match cell, and the caption and header rows of each table give
  // no row.
  EXPECT_EQ(stats.home_recent, RecentResults{Past("01.03.2011", "A - X", "2:1 (1:0)")});
  EXPECT_EQ(stats.away_recent, (RecentResults{Past("02.03.2011", "Y - B", "0:0 (0:0)"),
                                              Past("03.03.2011", "B - Z", "1:3 (0:1)")}));
  EXPECT_EQ(stats.meetings, RecentResults{Past("04.03.2010", "A - B", "2:2 (1:1)")});
}

TEST_F(RecentResultsTest, CellsAreCleanedTheWayThePageNeeds) {
  const std::string rows =
      "<tr><td class=\"d\">05.03.2011</td><td> <a href=\"/m\">A - X</a> "
      "</td><td>&nbsp;</td></tr>\n" +
      Row({"Итого", "3 матча", "5:4"}) +                  // no date: left out
      Row({" 06.03.2011 ", "<<b>b>A</b> - X", " 1:0 "});  // the date keeps its spaces
  const auto stats = Load(StatisticsPage(rows, "", ""));
  // The link text keeps neither its tag nor its outer spaces, a blank score cell reads "0", the
  // broken nesting <<b>b> still leaves A - X, and the score loses its spaces.
  EXPECT_EQ(stats.home_recent, (RecentResults{Past("05.03.2011", "A - X", "0"),
                                              Past(" 06.03.2011 ", "A - X", "1:0")}));
}

TEST_F(RecentResultsTest, LinkWithoutStatAsksForNothingAndEmptiesTheGrids) {
  const auto stats = Load(StatisticsPage(Row({"01.03.2011", "A - X", "2:1"}), "", ""), "match/1");
  // The link holds no "stat", so nothing is asked, yet every stale grid is emptied.
  EXPECT_TRUE(pages.requests.empty());
  EXPECT_TRUE(stats.home_recent.empty());
  EXPECT_TRUE(stats.away_recent.empty());
  EXPECT_TRUE(stats.meetings.empty());
}

TEST_F(RecentResultsTest, SinglePageSectionsFallBackAsTheCutsGive) {
  const auto table = RecentResultsHtml(Row({"01.03.2011", "A - X", "2:1"}));
  const RecentResults one_row{Past("01.03.2011", "A - X", "2:1")};

  // Only one recent-results section: the second grid repeats the first table.
  auto stats = Load("<h2>Последние игры</h2>" + table + "<h2>Очные встречи</h2>" +
                    RecentResultsHtml(Row({"02.02.2010", "A - B", "0:1"})));
  EXPECT_EQ(stats.home_recent, one_row);
  EXPECT_EQ(stats.away_recent, one_row);
  EXPECT_EQ(stats.meetings, RecentResults{Past("02.02.2010", "A - B", "0:1")});

  // No section words at all: the first table still lands in the first two grids.
  stats = Load("<html>" + table);
  EXPECT_EQ(stats.home_recent, one_row);
  EXPECT_EQ(stats.away_recent, one_row);
  EXPECT_TRUE(stats.meetings.empty());
}

TEST_F(RecentResultsTest, PageThatIsNotUtf8IsReadAsWindows1251) {
  const auto page = StatisticsPage(Row({"01.03.2011", "Зенит - X", "2:1"}), "", "");
  const auto stats = Load(*Utf8ToCp1251(page));
  ASSERT_EQ(stats.home_recent.size(), 1u);
  // The grid holds the page's own cp1251 bytes, so it is converted back before comparing.
  EXPECT_EQ(Cp1251ToUtf8(stats.home_recent[0].match), "Зенит - X");
}

TEST_F(RecentResultsTest, FailedRequestReadsWhatArrived) {
  const auto page = StatisticsPage(Row({"01.03.2011", "A - X", "2:1"}), "", "");
  // The third argument marks the request as failed; only the home section arrived.
  pages.Serve("http://site/stat/1", page.substr(0, page.find("<h2>Последние игры гостей")), false);
  MatchStats stats;
  LoadRecentResults(pages, kSite, "stat/1", stats);
  EXPECT_EQ(stats.home_recent, RecentResults{Past("01.03.2011", "A - X", "2:1")});

  // An address never served empties the grid the earlier call had filled.
  LoadRecentResults(pages, kSite, "stat/unknown", stats);
  EXPECT_TRUE(stats.home_recent.empty());
}

TEST_F(RecentResultsTest, CellWithoutClosingTagEndsTheTableCleanly) {
  const auto stats = Load(StatisticsPage(
      Row({"01.03.2011", "A - X", "2:1"}) + "<tr><td>02.03.2011<td>A - Y<td>1:1", "", ""));
  EXPECT_EQ(stats.home_recent, RecentResults{Past("01.03.2011", "A - X", "2:1")});
}

}  // namespace
}  // namespace kavero
