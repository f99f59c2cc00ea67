// Each way a page can fail or not be understood gives its reason in the
// report, while what is read from the page stays what it always was.
#include <gtest/gtest.h>

#include <chrono>

#include "base/cp1251_literal.h"
#include "base/encoding.h"
#include "hostile_answers.h"
#include "line/line_download.h"
#include "marks/step_indicators.h"
#include "stats/load_match_stats.h"
#include "stats/team_page.h"
#include "web/curl/curl_http_client.h"

namespace kavero::testing::hostile {
namespace {

using namespace kavero::literals;
using namespace std::chrono_literals;

// Re-encodes CP1251 literals with Cp1251ToUtf8, so the pages served below carry their Cyrillic
// markers in UTF-8 while the `_w1251` literals stay in CP1251.
std::string U(std::string_view cp1251) {
  return Cp1251ToUtf8(cp1251);
}

// The worked example of the indicators: Step1 2.5 for the names A and B.
std::string StatisticsPage(std::string_view recent = "Последние"_w1251) {
  // Builds two tables, A's then B's. Each is led by the `recent` marker and two filler rows, then
  // has four match rows of a date cell, a match cell and a score cell. Passing another word in
  // place of the marker gives the page without its recent results.
  std::string page = "<html>";
  // Each entry is "match|score", split at its one '|': "A - X|2:1 (1:0)" becomes the cells "A - X"
  // and "2:1 (1:0)".
  const char* rows[2][4] = {
      {"A - X|2:1 (1:0)", "Y - A|0:0 (0:0)", "A - Z|1:1 (0:1)", "W - A|3:0 (2:0)"},
      {"B - X|1:2 (0:1)", "Y - B|2:2 (1:1)", "B - Z|0:1 (0:0)", "W - B|4:1 (2:1)"}};
  for (const auto& table : rows) {
    page += U(recent) + " <table><tr><td>t</td></tr><tr><td>h</td></tr>";
    // Restarted for each table, so both tables carry the same four date cells, numbered 1 to 4 in
    // the day part.
    int day = 1;
    for (std::string_view row : table) {
      const auto bar = row.find('|');
      page += "<tr><td>0" + std::to_string(day++) + ".12.2026</td><td>" +
              std::string(row.substr(0, bar)) + "</td><td>" + std::string(row.substr(bar + 1)) +
              "</td></tr>";
    }
    page += "</table>";
  }
  return page + "</html>";
}

// 200 with a "Location" header.
Handler LocatedAnswer() {
  // Ignores the request and the stop flag and answers a complete 200 with a two-byte body; only
  // the Location header makes it a fault, which the cases expect as kRedirect.
  return [](int connection, const std::string&, const std::atomic<bool>&) {
    RawListener::SendAll(connection,
                         "HTTP/1.1 200 OK\r\nLocation: /x\r\nContent-Length: 2\r\n\r\nok");
  };
}

// One hostile variant of the statistics download, with what must come out of it. The defaults of
// sg1_rows and step1 are what the healthy StatisticsPage gives, so only the cases that damage that
// page override them.
struct StatisticsCase {
  std::string name;
  Handler statistics_page;
  Handler team_page;
  std::vector<PageFault> faults;  // statistics page first, then A's team page
  std::string first_path;         // the page of the first problem
  // Status stored with the first problem: the HTTP code when an answer came, and 0 for the
  // time-out and, in the cases below, for pages that arrived but could not be read.
  int status = 0;
  std::size_t sg1_rows = 4;
  double step1 = 2.5;
};

// Lets gtest print a failing case by its name instead of dumping the handlers' bytes.
void PrintTo(const StatisticsCase& c, std::ostream* out) {
  *out << c.name;
}

class StatisticsFaults : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(StatisticsFaults, AreReportedWithoutChangingTheValues) {
  const StatisticsCase& c = GetParam();
  // Serves the statistics page and A's team page from separate handlers, so each case can break
  // one page and keep the other.
  RawListener site(Routes({{"/stat/1.html", c.statistics_page}, {"/team/a.html", c.team_page}}));
  HttpLimits limits = ShortLimits();
  // One second keeps the Silent case short while it still ends in kTimeOut.
  limits.stall_timeout = 1s;
  // A 64 KiB body cap gives EndlessBody a limit to cross, which is reported as kTooLarge.
  limits.max_body = std::size_t{64} * 1024;
  CurlHttpClient client(limits);
  // Field line "name>>address>>" that ties team A to its team page; B has no entry.
  const std::vector<std::string> team_pages{"A>>" + site.base() + "team/a.html>>"};
  MatchRow row;
  row.home = "A";
  row.away = "B";
  // Relative address joined to site.base(), which is why the first problem's address is compared
  // with the base plus first_path.
  row.url = "stat/1.html";

  MatchStats stats;
  LoadMatchStats(row, client, site.base(), team_pages, stats);
  std::vector<PageFault> faults;
  // Faults are compared as an ordered list; address and status are checked for the first problem
  // only.
  for (const PageProblem& problem : stats.problems) faults.push_back(problem.fault);
  EXPECT_EQ(faults, c.faults);
  ASSERT_FALSE(stats.problems.empty());
  EXPECT_EQ(stats.problems.front().address, site.base() + c.first_path);
  EXPECT_EQ(stats.problems.front().status, c.status);
  // Faults declared at or before kFailed in PageFault mark the statistics download as failed; a
  // first problem on the team page never does.
  const bool failed = c.first_path.starts_with("stat") && c.faults.front() <= PageFault::kFailed;
  EXPECT_EQ(stats.statistics_failure.has_value(), failed);
  // Failed downloads leave no rows, while the page without its marker still yields A's four rows.
  EXPECT_EQ(stats.home_recent.size(), c.sg1_rows);
  // Exact comparison holds because each expected value is either the full worked example or zero.
  EXPECT_EQ(ComputeStep1(stats.home_recent, stats.away_recent), c.step1);
  EXPECT_EQ(stats.league_rows[0].cells[0], "0");  // no league row on A's page
}

// Every failing statistics page is followed by kTeamRowNotFound, so A's team page is still fetched
// and read, and "<b>A</b>" holds no table row for A. The last two cases keep the statistics page
// healthy, so its four rows and 2.5 survive a bad team page. Positional fields are: name, both
// handlers, faults, first path, status, rows and Step1.
INSTANTIATE_TEST_SUITE_P(
    Pages, StatisticsFaults,
    ::testing::Values(StatisticsCase{"status 404",
                                     Answer("", 404),
                                     Answer("<b>A</b>"),
                                     {PageFault::kStatus, PageFault::kTeamRowNotFound},
                                     "stat/1.html",
                                     404,
                                     0,
                                     0},
                      StatisticsCase{"302",
                                     RedirectLoop(),
                                     Answer("<b>A</b>"),
                                     {PageFault::kStatus, PageFault::kTeamRowNotFound},
                                     "stat/1.html",
                                     302,
                                     0,
                                     0},
                      StatisticsCase{"200 with Location",
                                     LocatedAnswer(),
                                     Answer("<b>A</b>"),
                                     {PageFault::kRedirect, PageFault::kTeamRowNotFound},
                                     "stat/1.html",
                                     200,
                                     0,
                                     0},
                      StatisticsCase{"time-out",
                                     Silent(),
                                     Answer("<b>A</b>"),
                                     {PageFault::kTimeOut, PageFault::kTeamRowNotFound},
                                     "stat/1.html",
                                     0,
                                     0,
                                     0},
                      StatisticsCase{"too large",
                                     EndlessBody(),
                                     Answer("<b>A</b>"),
                                     {PageFault::kTooLarge, PageFault::kTeamRowNotFound},
                                     "stat/1.html",
                                     200,
                                     0,
                                     0},
                      StatisticsCase{"cut off",
                                     ShortBody(false),
                                     Answer("<b>A</b>"),
                                     {PageFault::kCutOff, PageFault::kTeamRowNotFound},
                                     "stat/1.html",
                                     200,
                                     0,
                                     0},
                      // Without "Последние" the first table still lands in SG1, and in SG2:
                      // A's four matches twice add up to 0.
                      StatisticsCase{"no recent results",
                                     Answer(StatisticsPage("Прежние"_w1251)),
                                     Answer("<b>A</b>"),
                                     {PageFault::kNoRecentResults, PageFault::kTeamRowNotFound},
                                     "stat/1.html",
                                     0,
                                     4,
                                     0},
                      StatisticsCase{"team page not UTF-8",
                                     Answer(StatisticsPage()),
                                     Answer("<b>A</b>\xC0"),
                                     {PageFault::kTeamPageNotUtf8},
                                     "team/a.html",
                                     0,
                                     4,
                                     2.5},
                      StatisticsCase{"team page refused",
                                     Answer(StatisticsPage()),
                                     Answer("", 403),
                                     {PageFault::kStatus},
                                     "team/a.html",
                                     403,
                                     4,
                                     2.5}),
    [](const auto& info) {
      // Builds a name gtest accepts by turning every non-alphanumeric character into '_': "200
      // with Location" becomes "200_with_Location".
      std::string name;
      for (char ch : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// A team page with a row holding A and the closing marker, together with the healthy statistics
// page, must leave the report empty.
TEST(StatisticsFaultsTest, AHealthyMatchReportsNothing) {
  const std::string team_page =
      U("<table><tr><td>1</td><td><b>A</b></td></tr>") + "</table>" + U("Матчи с участием"_w1251);
  RawListener site(
      Routes({{"/stat/1.html", Answer(StatisticsPage())}, {"/team/a.html", Answer(team_page)}}));
  CurlHttpClient client(ShortLimits());
  MatchRow row;
  row.home = "A";
  // Home and away are both A, so the one team page route answers for both teams.
  row.away = "A";
  row.url = "stat/1.html";
  MatchStats stats;
  LoadMatchStats(row, client, site.base(), {"A>>" + site.base() + "team/a.html>>"}, stats);
  EXPECT_TRUE(stats.problems.empty());
  EXPECT_FALSE(stats.statistics_failure.has_value());
}

// Nothing listens on loopback port 1, so the first request is refused.
TEST(StatisticsFaultsTest, ARefusedConnectionIsSaidSo) {
  CurlHttpClient client(ShortLimits());
  MatchRow row;
  row.url = "stat/1.html";
  MatchStats stats;
  LoadMatchStats(row, client, "http://127.0.0.1:1/", {}, stats);
  ASSERT_TRUE(stats.statistics_failure.has_value());
  EXPECT_EQ(stats.statistics_failure->fault, PageFault::kRefused);
  // With no team pages listed, the statistics failure is the whole report.
  EXPECT_EQ(stats.problems, PageReport{*stats.statistics_failure});
}

// One variant of the line download; its faults list the menu's problems before the line page's.
struct LineCase {
  std::string name;
  Handler menu;
  Handler line_page;
  std::vector<PageFault> faults;  // menu, then line page
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

class LineFaults : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineFaults, AreReportedWithoutChangingTheLine) {
  const LineCase& c = GetParam();
  const std::string menu_path = "/bets/bets.php?line_id[]=1";
  // The line page answers both the query carrying the menu's id 7 and the bare query that selects
  // nothing, so the same handler is reached whichever query the menu yields.
  RawListener site(Routes({{menu_path, c.menu},
                           {"/bets/bets2.php?line_id[]=7&", c.line_page},
                           {"/bets/bets2.php?", c.line_page}}));
  CurlHttpClient client(ShortLimits());
  PageReport report;
  const std::string line = DownloadLine(client, site.base(), {}, &report);
  std::vector<PageFault> faults;
  for (const PageProblem& problem : report) faults.push_back(problem.fault);
  EXPECT_EQ(faults, c.faults);
  // A second download without a report must give the same line, so reporting never changes what is
  // read.
  EXPECT_EQ(line, DownloadLine(client, site.base(), {}));
}

// A football heading, one checkbox with id 7 and the long-term marker, all in CP1251.
const std::string kMenu =
    "<html>Футбол<br><input type=checkbox value=\"7\">Футбол. Англия<br>долгосрочные"_w1251s;

// The UTF-8 case reports kUtf8LinePage once per page. An empty menu still leads to a line-page
// request, whose 500 comes out as kStatus.
INSTANTIATE_TEST_SUITE_P(
    Pages, LineFaults,
    ::testing::Values(
        LineCase{"menu and line page in UTF-8",
                 Answer(U(kMenu)),
                 Answer(U("Футбол. Англия:<table></table>name=cc"_w1251)),
                 {PageFault::kUtf8LinePage, PageFault::kUtf8LinePage}},
        LineCase{"no championship heading",
                 Answer(kMenu),
                 Answer("<table></table>name=cc"),
                 {PageFault::kNoChampionshipHeading}},
        LineCase{"no football sections",
                 Answer("<html></html>"),
                 Answer("", 500),
                 {PageFault::kNoFootballSections, PageFault::kStatus}},
        LineCase{"line page cut off", Answer(kMenu), ShortBody(false), {PageFault::kCutOff}}),
    [](const auto& info) {
      // Same name cleaning as for the statistics cases.
      std::string name;
      for (char ch : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
}  // namespace kavero::testing::hostile
