// The run from the line to the day's table saved and published.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "web/form_encode.h"

namespace kavero::testing {
namespace {

// The tests expect the run to take this date as today. Matches on it are published and it is the
// datas field of each post.
const std::string kTodayText = "28.12.2026";

class RunTest : public AnalysisTest {
 protected:
  // The base SetUp runs first, and then the championship dictionary is added to the site.
  void SetUp() override {
    AnalysisTest::SetUp();
    site_.pages["/brr/chemp.txt"] = InCp1251("Англия=England. Premier League\r\n");
  }
};

// Run(false) reads no statistics. Names in the dictionary are translated; "Фулхэм" is not, so it
// stays in its CP1251 bytes. Both steps stay 0. Dates lists each distinct date once, in line
// order, ending with \r\n. The saves file is created but left empty. The site gets no statistics
// request, no request under /kavero/, and no post.
TEST_F(RunTest, EnglishWithoutStatisticsTranslatesTheNamesAndSavesNothing) {
  site_.matches = {{"28.12.2026", "Арсенал", "Челси", "stat/1.html"},
                   {"28.12.2026", "Челси", "Фулхэм", "stat/2.html"},
                   {"05.01.2027", "Фулхэм", "Арсенал", "stat/3.html"}};
  Analysis& analysis = Open(Language::kEnglish);
  EXPECT_FALSE(Run(false).save_failure);

  const MatchTable& rows = analysis.Rows(Grid::kAll);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].home, "Arsenal");
  EXPECT_EQ(rows[0].away, "Chelsea");
  EXPECT_EQ(rows[1].away, InCp1251("Фулхэм")) << "not in the dictionary";
  EXPECT_EQ(rows[0].championship, "England. Premier League");
  for (const MatchRow& row : rows) {
    EXPECT_EQ(row.step1, 0);
    EXPECT_EQ(row.step2, 0);
  }
  EXPECT_EQ(analysis.Dates(), "28.12.2026\r\n05.01.2027\r\n");
  EXPECT_FALSE(site_.Requested("/stat/"));
  EXPECT_FALSE(site_.Requested("/kavero/"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "saves.txt"));
  EXPECT_EQ(ReadFile("saves.txt"), "");
  EXPECT_TRUE(site_.Posts().empty());
}

// The statistics page names neither English name: Step2 is that of rows
// without names, and the team pages are looked up by the English ones.
class EnglishStatistics : public RunTest, public ::testing::WithParamInterface<bool> {};

// The test runs once with read_ahead on and once with it off, and expects the same result. Both
// Arsenal's Russian and English names have a team page listed, but only the English one must be
// requested.
TEST_P(EnglishStatistics, AreReadWithTheTranslatedNames) {
  site_.matches = {{"28.12.2026", "Арсенал", "Челси", "stat/1.html"}};
  site_.pages["/stat/1.html"] = WorkedExamplePage();
  team_pages_ = {{"Арсенал", "teams/ru.html"}, {"Arsenal", "teams/en.html"}};
  Analysis& analysis =
      Open(Language::kEnglish, [](AnalysisConfig& config) { config.read_ahead = GetParam(); });
  Run(true);

  ASSERT_EQ(analysis.Rows(Grid::kAll).size(), 1u);
  EXPECT_EQ(analysis.Rows(Grid::kAll)[0].step1, 2.5);
  EXPECT_EQ(analysis.Rows(Grid::kAll)[0].step2, 1.96875);
  EXPECT_TRUE(site_.Requested("GET /stat/1.html"));
  EXPECT_TRUE(site_.Requested("GET /teams/en.html"));
  EXPECT_FALSE(site_.Requested("GET /teams/ru.html"));
}

INSTANTIATE_TEST_SUITE_P(ReadAhead, EnglishStatistics, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Ahead" : "OneByOne"; });

// Only today's two matches, in line order, go to the day grid. The first has statistics, 2.5 and
// 1.78. The second has no page, so it stays 0.
TEST_F(RunTest, RussianPublishesTodaysMatchesWhenTodaysFileIsMissing) {
  site_.matches = {{kTodayText, "A", "B", "stat/1.html"},
                   {"01.01.2031", "C", "D", "stat/2.html"},
                   {kTodayText, "B", "A", "stat/3.html"}};
  site_.pages["/stat/1.html"] = WorkedExamplePage();
  Analysis& analysis = Open(Language::kRussian);
  EXPECT_FALSE(Run(false).save_failure);

  const MatchTable& published = analysis.Rows(Grid::kDay);
  ASSERT_EQ(published.size(), 2u);
  EXPECT_EQ(published[0].home, "A");
  EXPECT_EQ(published[0].step1, 2.5);
  EXPECT_EQ(published[0].step2, 1.78) << "1.78125 to two decimals";
  EXPECT_EQ(published[1].home, "B");
  EXPECT_EQ(published[1].step1, 0) << "no statistics page: fewer than four rows";

  // Each saved line holds date, time, home, away, three prices, link, step1 and step2 with a
  // decimal comma, and the championship in CP1251. Fields are joined by >> and the line ends with
  // >>\r\n.
  const std::string saved = ReadFile("saves.txt");
  EXPECT_EQ(saved, kTodayText + ">>19:00>>A>>B>>2.5>>1.9>>1.8>>stat/1.html>>2,5>>1,78>>" +
                       InCp1251("Англия. Премьер-лига") + ">>\r\n" + kTodayText +
                       ">>19:00>>B>>A>>2.5>>1.9>>1.8>>stat/3.html>>0>>0>>" +
                       InCp1251("Англия. Премьер-лига") + ">>\r\n");
  ASSERT_EQ(site_.Posts().size(), 1u);
  // The single post sends the date and the exact saved text, each form-encoded, as datas and
  // stext.
  EXPECT_EQ(site_.Posts()[0],
            "datas=" + FormEncode(kTodayText) + "&stext=" + FormEncode(saved) + "&");
}

// A day already published is left alone; a line without today's matches
// still publishes the day, empty. Neither reads a statistics page.
struct PublishingCase {
  const char* name;
  std::string date;
  bool published;
  std::vector<std::string> posts;
};

class NothingNewToPublish : public RunTest, public ::testing::WithParamInterface<PublishingCase> {};

// In both cases the day grid stays empty, no statistics page is read, and the saves file exists
// empty. Only the posts differ.
TEST_P(NothingNewToPublish, LeavesTheDaysTableEmpty) {
  site_.matches = {{GetParam().date, "A", "B", "stat/1.html"}};
  site_.pages["/stat/1.html"] = WorkedExamplePage();
  site_.today_published = GetParam().published;
  Analysis& analysis = Open(Language::kRussian);
  EXPECT_FALSE(Run(false).save_failure);

  EXPECT_TRUE(analysis.Rows(Grid::kDay).empty());
  EXPECT_EQ(site_.Posts(), GetParam().posts);
  EXPECT_FALSE(site_.Requested("/stat/"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "saves.txt"));
  EXPECT_EQ(ReadFile("saves.txt"), "");
}

// A line without today's matches still posts today's date, with an empty stext.
INSTANTIATE_TEST_SUITE_P(Days, NothingNewToPublish,
                         ::testing::Values(PublishingCase{"AlreadyPublished", kTodayText, true, {}},
                                           PublishingCase{
                                               "WithoutMatchesToday",
                                               "01.01.2031",
                                               false,
                                               {"datas=" + FormEncode(kTodayText) + "&stext=&"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a window nothing is read before the run: it reads the dictionaries
// (in English), the team list and then the line itself.
TEST_F(RunTest, ARunWithoutAWindowReadsWhatItNeedsItself) {
  // With as_a_window_starts_ false, Open fetches nothing, so the target list stays empty until
  // Run.
  as_a_window_starts_ = false;
  site_.matches = {{"28.12.2026", "Арсенал", "Челси", "stat/1.html"}};
  site_.pages["/stat/1.html"] = WorkedExamplePage();
  team_pages_ = {{"Arsenal", "teams/en.html"}};
  Analysis& analysis = Open(Language::kEnglish);
  EXPECT_TRUE(site_.Targets().empty());
  EXPECT_EQ(Run(true).status.kind, Status::Kind::kRun);

  const std::vector<std::string> targets = site_.Targets();
  // The first four requests, in this order, are the two dictionaries, the team list and the line
  // itself. Statistics and team pages come after them, hence ASSERT_GE rather than an exact size.
  ASSERT_GE(targets.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(targets.begin(), targets.begin() + 4),
            (std::vector<std::string>{"GET /brr/basa.txt", "GET /brr/chemp.txt",
                                      "GET /brr/beturl.txt", "GET /bets/bets.php?line_id[]=1"}));
  EXPECT_EQ(analysis.TeamPageList().size(), 1u);
  EXPECT_EQ(analysis.Rows(Grid::kAll).at(0).home, "Arsenal");
  EXPECT_TRUE(site_.Requested("GET /teams/en.html"));
}

// kavero-run's way: a Russian run that neither publishes nor touches "saves.txt".
TEST_F(RunTest, RussianWithoutPublishingOrAFileLeavesThePublisherAndTheFileAlone) {
  site_.matches = {{kTodayText, "A", "B", "stat/1.html"}};
  site_.pages["/stat/1.html"] = WorkedExamplePage();
  // An empty saves_path means no file is written. Run is called directly so that publish can be
  // false.
  Analysis& analysis =
      Open(Language::kRussian, [](AnalysisConfig& config) { config.saves_path = ""; });
  const RunOutcome outcome =
      analysis.Run({.language = Language::kRussian, .statistics = true, .publish = false});

  EXPECT_FALSE(outcome.save_failure);
  EXPECT_EQ(analysis.Rows(Grid::kAll).at(0).step1, 2.5);
  EXPECT_TRUE(analysis.Rows(Grid::kDay).empty());
  EXPECT_FALSE(site_.Requested("/kavero/"));
  EXPECT_TRUE(site_.Posts().empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "saves.txt"));
  // The status still carries a publishing part, recorded as kNotAsked.
  ASSERT_TRUE(outcome.status.publishing);
  EXPECT_EQ(outcome.status.publishing->outcome.publishing, Publishing::kNotAsked);
}

TEST_F(RunTest, AHistoryThatCannotBeKeptIsInTheRunsStatusAndReport) {
  // A plain file stands where the history folder's parent must be, so the history database cannot
  // be created.
  std::ofstream(folder_ / "a-file") << "not a folder";
  site_.matches = {{"28.12.2026", "A", "B", "stat/1.html"}};
  const std::string history = (folder_ / "a-file" / "history").string();
  Open(Language::kEnglish, [&](AnalysisConfig& config) { config.history_folder = history; });
  const Status status = Run(false).status;
  EXPECT_EQ(status.matches, 1u);
  EXPECT_TRUE(status.history_not_saved);
  // The history failure is the report's only entry, addressed to history.sqlite. It does not count
  // as a failed page.
  ASSERT_EQ(status.report.size(), 1u);
  EXPECT_EQ(status.report[0].address, history + "/history.sqlite");
  EXPECT_EQ(status.report[0].detail.rfind("history was not saved (", 0), 0u);
  EXPECT_EQ(status.pages, 0u) << "no page of the site failed";
}

// With no matches the gauge's maximum is 0 and Dates is empty.
TEST_F(RunTest, AnEmptyLineLeavesNoRowsNoDatesAndAnEmptyGauge) {
  Analysis& analysis = Open(Language::kEnglish);
  Run(true);
  EXPECT_TRUE(analysis.Rows(Grid::kAll).empty());
  EXPECT_EQ(gauge_.maximum, 0);
  EXPECT_EQ(analysis.Dates(), "");
}

TEST_F(RunTest, AFinalSaveThatFailsIsToldAndTheRowsStay) {
  // A plain file named blocker makes the saves path's folder impossible to create.
  std::ofstream(folder_ / "blocker") << "a file where a folder should be";
  site_.matches = {{"28.12.2026", "A", "B", "stat/1.html"}};
  const std::string saves = (folder_ / "blocker" / "saves.txt").string();
  Analysis& analysis =
      Open(Language::kEnglish, [&](AnalysisConfig& config) { config.saves_path = saves; });
  const std::optional<std::string> failure = Run(false).save_failure;
  ASSERT_TRUE(failure);
  // The failure text starts with the quoted path. The row read from the line stays in the table.
  EXPECT_EQ(failure->rfind("Cannot create file \"" + saves + "\". ", 0), 0u) << *failure;
  EXPECT_EQ(analysis.Rows(Grid::kAll).size(), 1u);
}

}  // namespace
}  // namespace kavero::testing
