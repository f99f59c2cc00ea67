/*
 * Checks that a pass read through ReadAhead gives exactly what LoadMatchStats and the two step
 * indicators give when every page is read one by one. ReadAhead fetches ahead the pages PlanPass
 * lists for each match row. ReadAheadOrderTest serves the same bodies to a FakePageBatch and a
 * FakePageSource, so start order, window, byte budget and pages given back can be counted exactly.
 * ReadAheadTest serves pages from a loopback HTTP server whose answers site_rule and hold_while
 * can reshape, and drives CurlHttpClient through a MultiFetcher. Every pass calls WaitForRow(i)
 * before loading row i, with the ReadAhead itself as the page source.
 */
#include "stats/read_ahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

#include "base/encoding.h"
#include "base/run_hooks.h"
#include "fake_page_batch.h"
#include "fake_page_source.h"
#include "marks/step_indicators.h"
#include "page_fixtures.h"
#include "stats/load_match_stats.h"
#include "support/loopback_server.h"
#include "web/curl/curl_http_client.h"
#include "web/curl/multi_fetcher.h"

namespace kavero {
namespace {

using namespace std::chrono_literals;
using testing::FakePageBatch;
using testing::FakePageSource;
using testing::LeagueRowHtml;
using testing::LoopbackServer;
using testing::Row;
using testing::StatisticsPage;
using testing::TeamPage;

TEST(PagesOfRow, ListsWhatLoadMatchStatsAsksFor) {
  // Entries read name>>address>>; the list holds an empty address, a lowercase duplicate of Home
  // and a second Home entry.
  const std::vector<std::string> list{"Home>>http://t/home>>", "Away>>http://t/away>>", "Blank>>>>",
                                      "home>>http://t/lower>>", "Home>>http://t/second>>"};
  struct Case {
    const char* home;
    const char* away;
    const char* url;
    std::vector<std::string> pages;
  };
  // A link containing "stat" is joined onto the site and comes first, then the home and away team
  // pages. A link without it, or an empty one, gives only team pages. An unlisted team or an empty
  // address gives none, and a team playing itself is listed twice. Home takes the first Home
  // entry's address, and names match only exactly, so "Home " and "HOME" find nothing.
  const Case cases[] = {
      {"Home",
       "Away",
       "bets/stat.php?id=1",
       {"http://site/bets/stat.php?id=1", "http://t/home", "http://t/away"}},
      {"Home", "Away", "bets/match.php?id=1", {"http://t/home", "http://t/away"}},
      {"Unknown", "Blank", "stat/2", {"http://site/stat/2"}},
      {"Away", "Away", "", {"http://t/away", "http://t/away"}},
      {"Home ", "HOME", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.home) + " - " + c.away + " " + c.url);
    MatchRow row;
    row.home = c.home;
    row.away = c.away;
    row.url = c.url;
    EXPECT_EQ(PagesOfRow(row, "http://site/", list), c.pages);
  }
}

// Four dated results per side and one head-to-head match, so that both
// indicators come out non-zero.
std::string FullStatisticsPage(const std::string& home, const std::string& away) {
  // The home team heads each home row and the away team ends each away row, so each side's results
  // name its own team.
  std::string home_rows, away_rows;
  for (const char* score : {"2:1 (1:0)", "0:0 (0:0)", "3:2 (1:1)", "1:1 (0:1)"}) {
    home_rows += Row({"01.03.2011", home + " - X", score});
    away_rows += Row({"02.03.2011", "Y - " + away, score});
  }
  return StatisticsPage(home_rows, away_rows, Row({"03.03.2010", home + " - " + away, "1:0"}));
}

// One league row, third with 25 points, and four played scores.
std::string FullTeamPage(const std::string& team) {
  return TeamPage(LeagueRowHtml("3", team, "25"), {"2:1", "0:0", "4:2", "1:0"});
}

// What one row yields: the statistics as filled and the two step indicators computed from its
// recent results.
struct RowOutcome {
  MatchStats stats;
  double step1 = 0;
  double step2 = 0;
};

// Compares two passes row by row on everything LoadMatchStats fills and on both indicators; a size
// mismatch stops the check before any row is indexed. The indicators are compared exactly, since
// both sides compute them by the same calls from the same pages.
void ExpectSame(const std::vector<RowOutcome>& got, const std::vector<RowOutcome>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const auto& a = got[i];
    const auto& b = expected[i];
    EXPECT_EQ(a.stats.home_recent, b.stats.home_recent);
    EXPECT_EQ(a.stats.away_recent, b.stats.away_recent);
    EXPECT_EQ(a.stats.meetings, b.stats.meetings);
    for (std::size_t side = 0; side < 2; ++side) {
      EXPECT_EQ(a.stats.league_rows[side].cells, b.stats.league_rows[side].cells);
    }
    for (std::size_t r = 0; r < 3; ++r) {
      EXPECT_EQ(a.stats.totals[r].team, b.stats.totals[r].team);
      EXPECT_EQ(a.stats.totals[r].numbers, b.stats.totals[r].numbers);
      EXPECT_EQ(a.stats.totals[r].green, b.stats.totals[r].green);
    }
    EXPECT_EQ(a.step1, b.step1);
    EXPECT_EQ(a.step2, b.step2);
  }
}

// The same passes over pages in memory, where what the pass starts, holds and
// gives back is seen exactly.
class ReadAheadOrderTest : public ::testing::Test {
 protected:
  static constexpr const char* kSite = "http://site/";

  // Matches H<i> - A<i> with their statistics and team pages; `pad` makes
  // each statistics page that long.
  MatchTable ServeMatches(std::size_t count, bool teams, std::size_t pad = 0) {
    MatchTable table;
    for (std::size_t i = 0; i < count; ++i) {
      const std::string home = "H" + std::to_string(i);
      const std::string away = "A" + std::to_string(i);
      std::string page = FullStatisticsPage(home, away);
      // The comment wrapper adds 7 characters, so the page ends exactly pad long: a 1000-byte page
      // with pad 65536 gets 64529 x's. Pages already that long are left as they are.
      if (page.size() + 7 < pad) page += "<!--" + std::string(pad - page.size() - 7, 'x') + "-->";
      Serve(std::string(kSite) + "stat/" + std::to_string(i), page);
      if (teams) {
        // Each team is listed as name>>address>> and given its own page, so every row plans three
        // distinct pages.
        for (const auto& team : {home, away}) {
          const std::string address = "http://teams/" + team;
          team_page_list.push_back(team);
          team_page_list.back().append(">>").append(address).append(">>");
          Serve(address, FullTeamPage(team));
        }
      }
      MatchRow row;
      row.home = home;
      row.away = away;
      row.url = "stat/" + std::to_string(i);
      table.push_back(row);
    }
    return table;
  }

  // Both sources get the same body, so the pass read ahead and the pass read in turn see identical
  // pages.
  void Serve(const std::string& address, const std::string& body) {
    batch.Serve(address, body);
    pages.Serve(address, body);
  }

  // One row's outcome, read through whichever source is given: the read-ahead pass or the plain
  // in-memory pages.
  RowOutcome Load(const MatchRow& row, PageSource& source) {
    RowOutcome outcome;
    LoadMatchStats(row, source, kSite, team_page_list, outcome.stats);
    outcome.step1 = ComputeStep1(outcome.stats.home_recent, outcome.stats.away_recent);
    outcome.step2 =
        ComputeStep2(outcome.stats.home_recent, outcome.stats.away_recent, row.home, row.away);
    return outcome;
  }

  std::vector<RowOutcome> LoadInTurn(const MatchTable& table) {
    std::vector<RowOutcome> outcomes;
    for (const auto& row : table) outcomes.push_back(Load(row, pages));
    return outcomes;
  }

  // batch records the addresses the pass starts and abandons, in order; pages serves the reference
  // pass one page at a time.
  FakePageBatch batch;
  FakePageSource pages;
  std::vector<std::string> team_page_list;
};

TEST_F(ReadAheadOrderTest, StartsThePagesInRowOrderAndAtMostTheWindowAhead) {
  constexpr std::size_t kRows = 20;
  constexpr std::size_t kWindow = 4;
  const MatchTable table = ServeMatches(kRows, true);
  const auto plan = PlanPass(table, kSite, team_page_list);

  ReadAhead ahead(batch, plan, kWindow);
  std::vector<RowOutcome> outcomes;
  for (std::size_t i = 0; i < kRows; ++i) {
    ahead.WaitForRow(i, [] {});
    // Waiting for row i has started every row up to i + window - 1, capped at the table: at i = 0
    // that is 4 rows and 12 pages, and from i = 16 on it is all 20 rows and 60 pages.
    const std::size_t rows_started = std::min(kRows, i + kWindow);
    // Pages held never exceed the window's three pages per row.
    EXPECT_LE(ahead.PagesHeld(), 3 * kWindow);
    EXPECT_EQ(batch.started.size(), 3 * rows_started);
    outcomes.push_back(Load(table[i], ahead));
  }
  // Every page read has been let go by the end of the pass.
  EXPECT_EQ(ahead.PagesHeld(), 0u);
  std::vector<std::string> in_row_order;
  for (const auto& row : plan) in_row_order.insert(in_row_order.end(), row.begin(), row.end());
  // Pages are started strictly in plan order, row by row, and none is abandoned.
  EXPECT_EQ(batch.started, in_row_order);
  EXPECT_TRUE(batch.abandoned.empty());
  ExpectSame(outcomes, LoadInTurn(table));
}

TEST_F(ReadAheadOrderTest, PagesAheadAreGivenBackTheFarthestFirstWhenTheyOutgrowTheBudget) {
  constexpr std::size_t kRows = 12;
  // Twelve one-page rows of 64 KiB each meet a 96 KiB budget, with a window spanning the whole
  // table, so only the budget limits what is held.
  constexpr std::size_t kPage = 64 << 10;
  constexpr std::size_t kBudget = 96 << 10;
  const MatchTable table = ServeMatches(kRows, false, kPage);
  const auto plan = PlanPass(table, kSite, team_page_list);

  // The fourth argument caps the bytes held for rows ahead.
  ReadAhead ahead(batch, plan, kRows, kBudget);
  std::size_t most_held = 0;
  std::vector<RowOutcome> outcomes;
  for (std::size_t i = 0; i < kRows; ++i) {
    // The callback runs while the pass waits, so the bytes held are sampled during the wait as
    // well as after it.
    ahead.WaitForRow(i, [&] { most_held = std::max(most_held, ahead.BytesHeld()); });
    most_held = std::max(most_held, ahead.BytesHeld());
    outcomes.push_back(Load(table[i], ahead));
  }
  ExpectSame(outcomes, LoadInTurn(table));
  // The budget, with the awaited row's page on top (all twelve would be 768 KiB).
  EXPECT_LE(most_held, kBudget + 2 * kPage) << most_held;
  EXPECT_EQ(ahead.BytesHeld(), 0u);
  ASSERT_FALSE(batch.abandoned.empty());
  // The first page given back is the last row's, the farthest from the row awaited.
  EXPECT_EQ(batch.abandoned.front(), plan.back().front());
  // What was given back is fetched anew when its row comes.
  EXPECT_EQ(batch.started.size(), kRows + batch.abandoned.size());
}

// Serves whatever the test lays out, counting requests per path.
class ReadAheadTest : public ::testing::Test {
 protected:
  // How the server answers one path; paths without an Answer get an empty 404.
  struct Answer {
    std::string body;
    int status = 200;
    bool hung = false;  // answers nothing until the test ends
    std::string set_cookie{};
    std::string retry_after{};
  };

  // Keep-alive connections close after a second idle and carry up to 1000 requests each.
  ReadAheadTest() {
    server.server().set_keep_alive_timeout(1);
    server.server().set_keep_alive_max_count(1000);
    server.server().Get(
        R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
          Answer answer;
          {
            std::unique_lock lock(mutex);
            ++requests[request.path];
            // wait_for gives up the mutex while it waits, so other requests are answered
            // meanwhile. The hold ends when it no longer applies, at release, or after 10 s.
            if (hold_while) {
              hung_released.wait_for(lock, 10s, [&] { return released || !hold_while(request); });
            }
            const auto found = answers.find(request.path);
            answer = found != answers.end() ? found->second : Answer{.body = "", .status = 404};
            // The site rule sees the laid-out answer and may replace it or add headers.
            if (site_rule) site_rule(request, answer);
            // A hung answer waits for the fixture's release, at most 10 s, with the lock given up
            // meanwhile.
            if (answer.hung) hung_released.wait_for(lock, 10s, [this] { return released; });
          }
          // An answer may end another request's hold.
          hung_released.notify_all();
          response.status = answer.status;
          if (!answer.set_cookie.empty()) response.set_header("Set-Cookie", answer.set_cookie);
          if (!answer.retry_after.empty()) response.set_header("Retry-After", answer.retry_after);
          response.set_content(answer.body, "text/html");
        });
    server.Start();
  }

  // Releases every hung or held handler before stopping the server, so none is left waiting out
  // its 10 s.
  ~ReadAheadTest() override {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    hung_released.notify_all();
    server.Stop();
  }

  void Serve(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
  }

  // Lists the team with its page, which answers as given.
  void ServeTeam(const std::string& team, Answer answer) {
    const std::string path = "/team/" + team;
    // The address is the base plus the path without its leading slash, as the base already ends in
    // one.
    team_page_list.push_back(team + ">>" + server.base() + path.substr(1) + ">>");
    Serve(path, std::move(answer));
  }

  // operator[] counts a path never asked as zero.
  int Requests(const std::string& path) {
    std::lock_guard lock(mutex);
    return requests[path];
  }
  int AllRequests() {
    std::lock_guard lock(mutex);
    int total = 0;
    for (const auto& [path, count] : requests) total += count;
    return total;
  }

  MatchRow Match(const std::string& home, const std::string& away, const std::string& url) {
    MatchRow row;
    row.home = home;
    row.away = away;
    row.url = url;
    return row;
  }

  // Matches H<i> - A<i> whose statistics and team pages all answer.
  MatchTable ServeMatches(std::size_t count) {
    MatchTable table;
    for (std::size_t i = 0; i < count; ++i) {
      const std::string home = "H" + std::to_string(i);
      const std::string away = "A" + std::to_string(i);
      Serve("/stat/" + std::to_string(i), {FullStatisticsPage(home, away)});
      ServeTeam(home, {FullTeamPage(home)});
      ServeTeam(away, {FullTeamPage(away)});
      table.push_back(Match(home, away, "stat/" + std::to_string(i)));
    }
    return table;
  }

  RowOutcome Load(const MatchRow& row, PageSource& pages) {
    RowOutcome outcome;
    LoadMatchStats(row, pages, server.base(), team_page_list, outcome.stats);
    outcome.step1 = ComputeStep1(outcome.stats.home_recent, outcome.stats.away_recent);
    outcome.step2 =
        ComputeStep2(outcome.stats.home_recent, outcome.stats.away_recent, row.home, row.away);
    return outcome;
  }

  std::vector<RowOutcome> LoadInTurn(const MatchTable& table, PageSource& pages) {
    std::vector<RowOutcome> outcomes;
    for (const auto& row : table) outcomes.push_back(Load(row, pages));
    return outcomes;
  }

  // The pass as the window runs it: wait for the row's pages, then read them.
  std::vector<RowOutcome> LoadAhead(const MatchTable& table, ReadAhead& ahead) {
    std::vector<RowOutcome> outcomes;
    for (std::size_t i = 0; i < table.size(); ++i) {
      // Counts each call of the callback, which ReadAhead makes while the row's pages are
      // outstanding.
      ahead.WaitForRow(i, [this] { ++messages_processed; });
      outcomes.push_back(Load(table[i], ahead));
    }
    return outcomes;
  }

  LoopbackServer server;
  std::mutex mutex;
  std::condition_variable hung_released;
  bool released = false;
  std::map<std::string, Answer> answers;
  // Changes the laid-out answer as the site sees fit (cookies, throttling);
  // runs with the lock held.
  std::function<void(const httplib::Request&, Answer&)> site_rule;
  // Keeps a request waiting, unanswered, while it says so; runs with the lock held.
  std::function<bool(const httplib::Request&)> hold_while;
  std::map<std::string, int> requests;
  // No match in these tests names this team, so lookups pass over it and its address is never
  // fetched.
  std::vector<std::string> team_page_list{"Unrelated>>http://127.0.0.1:1/>>"};
  int messages_processed = 0;
};

TEST_F(ReadAheadTest, GivesTheSequentialResultsDespiteFailures) {
  Serve("/stat/1", {FullStatisticsPage("Alpha", "Beta")});
  Serve("/stat/2", {.body = "gone", .status = 404});
  // Not UTF-8: still read, as Windows-1251.
  Serve("/stat/3", {*Utf8ToCp1251(FullStatisticsPage("Epsilon", "Beta"))});
  Serve("/stat/4", {FullStatisticsPage("Beta", "Alpha")});
  ServeTeam("Alpha", {FullTeamPage("Alpha")});
  ServeTeam("Beta", {TeamPage(LeagueRowHtml("1", "Beta", "30"), {"0:0", "5:0"})});
  // Not UTF-8: read as an empty page.
  ServeTeam("Gamma", {*Utf8ToCp1251(FullTeamPage("Gamma"))});
  ServeTeam("Delta", {.body = FullTeamPage("Delta"), .hung = true});
  ServeTeam("Epsilon", {.body = "gone", .status = 404});

  // Omega is not listed, match/9 has no statistics page, stat/2 answers 404, and Gamma, Delta and
  // Epsilon have a cp1251, a hung and a 404 team page.
  const MatchTable table{
      Match("Alpha", "Beta", "stat/1"),   Match("Gamma", "Omega", "stat/2"),
      Match("Delta", "Alpha", "match/9"), Match("Epsilon", "Beta", "stat/3"),
      Match("Beta", "Alpha", "stat/4"),
  };
  HttpLimits limits;
  // Limits how long a request may stall, so Delta's hung page does not hold the pass until the
  // fixture releases it.
  limits.stall_timeout = 1s;
  CurlHttpClient client(limits);
  const auto sequential = LoadInTurn(table, client);
  ASSERT_EQ(sequential[0].stats.home_recent.size(), 4u);
  ASSERT_NE(sequential[0].step1, 0);
  ASSERT_EQ(sequential[3].stats.meetings.size(), 1u);
  // Row 2's home side is Delta, whose page never came: its league row shows goals 0-0, not the
  // 20-10 of a page read.
  ASSERT_EQ(sequential[2].stats.league_rows[0].cells[6], "0-0");

  // The fetcher is built on the same client the sequential pass used.
  MultiFetcher fetcher(client);
  ReadAhead ahead(fetcher, PlanPass(table, server.base(), team_page_list));
  ExpectSame(LoadAhead(table, ahead), sequential);
  // The stalled page was waited for with the window kept responsive.
  EXPECT_GT(messages_processed, 0);
  EXPECT_EQ(ahead.PagesHeld(), 0u);
}

// What the site answers depends on cookies that its own answers set.
TEST_F(ReadAheadTest, CookiesSetDuringThePassReadAsOneByOne) {
  struct Site {
    const char* name;
    std::function<void(const httplib::Request&, Answer&)> rule;
    std::size_t first_row_read_otherwise;  // rows from here on differ from row 0
  };
  const auto has_cookie = [](const httplib::Request& request, const std::string& cookie) {
    return request.get_header_value("Cookie").find(cookie) != std::string::npos;
  };
  const Site sites[] = {
      {"a session cookie from the first statistics page, 403 without it",
       [&](const httplib::Request& request, Answer& answer) {
         // Read in turn, stat/0 comes first and sets the session for everything after it, so no
         // row differs (8 is the table's size). Read ahead, later pages may be asked before that
         // cookie exists.
         if (request.path == "/stat/0") {
           answer.set_cookie = "session=s1; Path=/";
         } else if (!has_cookie(request, "session=s1")) {
           answer = {.body = "no session", .status = 403};
         }
       },
       8},
      {"the cookie of the line changes at the third statistics page, and with it the pages",
       [&](const httplib::Request& request, Answer& answer) {
         // The stat/2 request still carries season 1, so its page is unchanged and rows 0 to 2
         // match row 0. Requests after its answer carry season 2, so statistics pages from row 3
         // on read differently.
         if (request.path == "/line") answer.set_cookie = "season=1; Path=/";
         if (request.path == "/stat/2") answer.set_cookie = "season=2; Path=/";
         if (!has_cookie(request, "season=2")) return;
         // In the second season every goalless draw reads 5:5.
         for (std::size_t at = 0; (at = answer.body.find("0:0", at)) != std::string::npos;) {
           answer.body.replace(at, 3, "5:5");
         }
       },
       3},
  };
  const MatchTable table = ServeMatches(8);
  for (const auto& site : sites) {
    SCOPED_TRACE(site.name);
    site_rule = site.rule;
    // Each run starts without cookies and reads the line first, as the program does.
    CurlHttpClient one_by_one_client;
    one_by_one_client.Get(server.base() + "line");
    const auto one_by_one = LoadInTurn(table, one_by_one_client);
    ASSERT_NE(one_by_one[0].step1, 0);
    for (std::size_t i = 1; i < table.size(); ++i) {
      // Only step1, drawn from the statistics pages' recent results, is compared to row 0 here.
      EXPECT_EQ(one_by_one[i].step1 == one_by_one[0].step1, i < site.first_row_read_otherwise)
          << "row " << i;
    }
    // A second client starting without cookies, so the read-ahead pass meets the same cookie
    // history.
    CurlHttpClient client;
    client.Get(server.base() + "line");
    MultiFetcher fetcher(client);
    ReadAhead ahead(fetcher, PlanPass(table, server.base(), team_page_list));
    ExpectSame(LoadAhead(table, ahead), one_by_one);
  }
}

// The site changes its session at the third statistics page it answers and
// refuses every page sent without the new session from then on. Reading ahead,
// the third answer goes to a later row while row 2's page waits at the site:
// that page, and any other refused after the change, is read again with the
// new cookie, so the table is the one read one by one.
TEST_F(ReadAheadTest, PagesRefusedAfterTheSessionChangedAreReadAgain) {
  int statistics_answered = 0;
  site_rule = [&](const httplib::Request& request, Answer& answer) {
    if (statistics_answered >= 3 &&
        request.get_header_value("Cookie").find("session=s2") == std::string::npos) {
      answer = {.body = "no session", .status = 403};
      return;
    }
    // The counter rises only for statistics pages that are answered, since a refused one returns
    // first. The third answered, still sent before the change, sets session s2.
    if (request.path.starts_with("/stat/") && ++statistics_answered == 3) {
      answer.set_cookie = "session=s2; Path=/";
    }
  };
  const MatchTable table = ServeMatches(8);
  CurlHttpClient one_by_one_client;
  const auto one_by_one = LoadInTurn(table, one_by_one_client);
  // Read in turn, the change falls between row 2's statistics page and its team pages, so every
  // row reads alike.
  for (const auto& outcome : one_by_one) ASSERT_EQ(outcome.step1, one_by_one[0].step1);

  // Reset for the read-ahead pass; requests keeps counting across both passes.
  statistics_answered = 0;
  hold_while = [&](const httplib::Request& request) {
    // Keeps stat/2 at the site until three other statistics pages have been answered.
    return request.path == "/stat/2" && statistics_answered < 3;
  };
  CurlHttpClient client;
  MultiFetcher fetcher(client);
  ReadAhead ahead(fetcher, PlanPass(table, server.base(), team_page_list));
  ExpectSame(LoadAhead(table, ahead), one_by_one);
  // One request from the pass in turn, then the refused one and its retry with the new session.
  EXPECT_EQ(Requests("/stat/2"), 1 + 2);
}

// Pages answered 429 or 503 with a short Retry-After are read after the wait.
TEST_F(ReadAheadTest, AThrottlingSiteGivesTheTableOfAHealthyOne) {
  const MatchTable table = ServeMatches(6);
  CurlHttpClient healthy_client;
  const auto healthy = LoadInTurn(table, healthy_client);

  std::map<std::string, int> throttled;
  site_rule = [&](const httplib::Request& request, Answer& answer) {
    const auto& path = request.path;
    if (path != "/stat/1" && path != "/stat/4" && path != "/team/A2") return;
    // stat/1 and team/A2 are turned away once and stat/4 twice, each with a one-second
    // Retry-After; after that they answer normally.
    if (throttled[path]++ >= (path == "/stat/4" ? 2 : 1)) return;
    // team/A2 answers 503 and the statistics pages 429.
    answer = {.body = "busy", .status = path == "/team/A2" ? 503 : 429, .retry_after = "1"};
  };
  CurlHttpClient client;
  MultiFetcher fetcher(client);
  ReadAhead ahead(fetcher, PlanPass(table, server.base(), team_page_list));
  ExpectSame(LoadAhead(table, ahead), healthy);
  // One request from the healthy pass, then two refused and one answered in the read-ahead pass.
  EXPECT_EQ(Requests("/stat/4"), 1 + 3);

  throttled.clear();
  // Read in turn on the same client, the throttled pages also wait and retry: three more requests
  // for stat/4.
  ExpectSame(LoadInTurn(table, client), healthy);
  EXPECT_EQ(Requests("/stat/4"), 1 + 3 + 3);
}

TEST_F(ReadAheadTest, AClubPlayingTwiceIsFetchedOncePerPass) {
  for (const std::string team : {"Alpha", "Beta", "Gamma", "Delta", "Kappa"}) {
    ServeTeam(team, {FullTeamPage(team)});
  }
  // Alpha's second match lies beyond the window when its first is read.
  const MatchTable table{
      Match("Alpha", "Beta", ""),  Match("Gamma", "Delta", ""), Match("Kappa", "Gamma", ""),
      Match("Delta", "Kappa", ""), Match("Beta", "Alpha", ""),
  };
  CurlHttpClient client;
  MultiFetcher fetcher(client);
  {
    ReadAhead ahead(fetcher, PlanPass(table, server.base(), team_page_list), 2);
    const auto outcomes = LoadAhead(table, ahead);
    // Row 4 gets Alpha's page as its away side: the league row names Alpha and the second totals
    // row starts at 4.
    EXPECT_EQ(outcomes[4].stats.league_rows[1].cells[1], "Alpha");
    EXPECT_EQ(outcomes[4].stats.totals[1].numbers[0], 4);
    EXPECT_EQ(ahead.PagesHeld(), 0u);
  }
  for (const std::string team : {"Alpha", "Beta", "Gamma", "Delta", "Kappa"}) {
    // Each club was requested once in the pass, Alpha included, though it plays twice.
    EXPECT_EQ(Requests("/team/" + team), 1) << team;
  }
  // A new pass reads the pages afresh.
  ReadAhead again(fetcher, PlanPass(table, server.base(), team_page_list), 2);
  LoadAhead(table, again);
  EXPECT_EQ(Requests("/team/Alpha"), 2);
}

TEST_F(ReadAheadTest, RowsReorderedDuringThePassStillGetTheirOwnPages) {
  MatchTable table = ServeMatches(5);

  CurlHttpClient client;
  MultiFetcher fetcher(client);
  ReadAhead ahead(fetcher, PlanPass(table, server.base(), team_page_list), 2);
  // The user sorts the grid after the pass has planned its pages.
  std::reverse(table.begin(), table.end());
  const auto read_ahead = LoadAhead(table, ahead);
  // Five rows of three pages, each requested exactly once although rows arrive in the reverse of
  // the plan.
  EXPECT_EQ(AllRequests(), 15);
  // The reference is the reversed table read in turn, so each row must get its own pages, not
  // those the plan put at its index.
  ExpectSame(read_ahead, LoadInTurn(table, client));
}

TEST_F(ReadAheadTest, APassStartedWhileAnotherWaitsLeavesBothWhole) {
  MatchTable table = ServeMatches(3);
  CurlHttpClient client;
  const auto sequential = LoadInTurn(table, client);

  // The user starts a second pass from the window while the first one waits:
  // it runs to its end on the same fetcher, taking the pages it shares.
  MultiFetcher fetcher(client);
  const auto plan = PlanPass(table, server.base(), team_page_list);
  ReadAhead outer(fetcher, plan);
  std::vector<RowOutcome> inner_outcomes;
  std::vector<RowOutcome> outer_outcomes;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The callback runs only while the outer pass waits. The first time, it runs a whole inner
    // pass on the same plan and fetcher; later calls do nothing.
    outer.WaitForRow(i, [&] {
      if (!inner_outcomes.empty()) return;
      ReadAhead inner(fetcher, plan);
      inner_outcomes = LoadAhead(table, inner);
    });
    outer_outcomes.push_back(Load(table[i], outer));
  }
  // Fails if the outer pass never had to wait, which would leave the inner pass unrun.
  ASSERT_FALSE(inner_outcomes.empty());
  ExpectSame(inner_outcomes, sequential);
  ExpectSame(outer_outcomes, sequential);
}

TEST_F(ReadAheadTest, CancellingWhileWaitingLeavesTheFetcherUsable) {
  ServeTeam("Slow", {.body = FullTeamPage("Slow"), .hung = true});
  ServeTeam("Fast", {FullTeamPage("Fast")});

  const MatchTable table{Match("Slow", "Fast", "")};
  CurlHttpClient client;
  MultiFetcher fetcher(client);
  {
    ReadAhead ahead(fetcher, PlanPass(table, server.base(), team_page_list));
    // The callback's RunCancelled passes out of WaitForRow, and the ReadAhead is destroyed while
    // Slow's request still hangs at the site.
    EXPECT_THROW(ahead.WaitForRow(0, [] { throw RunCancelled(); }), RunCancelled);
  }
  // Nothing of the pass goes on running or stays stored.
  for (int i = 0; i < 10; ++i) fetcher.Poll(10ms);
  const auto fast = server.base() + "team/Fast";
  // The fetcher holds no finished Fast page from the cancelled pass.
  EXPECT_FALSE(fetcher.IsDone(fast));
  // A new fetch of the same address still succeeds.
  EXPECT_TRUE(fetcher.Fetch(fast).ok);
}

}  // namespace
}  // namespace kavero
