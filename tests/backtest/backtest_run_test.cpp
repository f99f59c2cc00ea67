// The whole backtest on small real files and folders: input that would fool
// it (a season read twice, a missing price column, a NUL byte, absurd values,
// folders with odd entries) is named and leaves the figures as they were.
#include "backtest/backtest_run.h"

#include "backtest/matches_csv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kavero {
namespace {

namespace fs = std::filesystem;

std::string SeasonText() {
  std::ifstream in(KAVERO_TEST_SEASONS "/2526-X1.csv", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BacktestRunTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) /
              ("backtest-run-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& text) const {
    const fs::path path = folder_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  static BacktestRun Run(const std::vector<std::string>& paths,
                         const BacktestSettings& settings = {}) {
    return RunBacktest(paths, settings);
  }

  // The figures a fault must not move: counts and every mark's bets and return.
  static void ExpectSameFigures(const BacktestReport& a, const BacktestReport& b) {
    EXPECT_EQ(a.matches_read, b.matches_read);
    EXPECT_EQ(a.evaluated, b.evaluated);
    EXPECT_EQ(a.priced, b.priced);
    ASSERT_EQ(a.marks.size(), b.marks.size());
    for (std::size_t i = 0; i < a.marks.size(); ++i) {
      EXPECT_EQ(a.marks[i].record.bets, b.marks[i].record.bets) << i;
      EXPECT_DOUBLE_EQ(a.marks[i].record.return_mean, b.marks[i].record.return_mean) << i;
    }
  }

  static std::vector<InputProblem> Problems(const BacktestReport& report) {
    std::vector<InputProblem> problems;
    for (const auto& note : report.notes) problems.push_back(note.problem);
    return problems;
  }

  fs::path folder_;
};

TEST_F(BacktestRunTest, ASeasonReadTwiceCountsOnceAndNamesEachRepeat) {
  const std::string text = SeasonText();
  const auto once = Run({Write("once/2526-X1.csv", text)});
  ASSERT_EQ(once.report.error, BacktestError::kNone);
  ASSERT_EQ(once.report.evaluated, 2);

  // A newer download appended to the file, and the same season beside it in another file.
  const std::string rows = text.substr(text.find('\n') + 1);
  const std::string appended = Write("twice/a.csv", text + rows);
  Write("twice/b.csv", text);
  const auto twice = Run({(folder_ / "twice").string()});
  ExpectSameFigures(once.report, twice.report);
  EXPECT_EQ(twice.report.repeated, 22);
  ASSERT_FALSE(twice.report.notes.empty());
  const InputNote& first = twice.report.notes.front();
  EXPECT_EQ(first.problem, InputProblem::kRepeated);
  EXPECT_EQ(first.file, appended);
  EXPECT_EQ(first.line, 15);  // the first row of the appended copy
  EXPECT_EQ(first.first_line, 2);
  EXPECT_EQ(first.detail, "Ash \xE2\x80\x93 Birch, 2025-08-01");
  // Past the twentieth, a file's repeats are counted, not listed.
  EXPECT_EQ(twice.report.notes.size(), 22u);
}

TEST_F(BacktestRunTest, AbsentPricesOrNoUsableMatchAreErrors) {
  const std::string season = Write("2526-X1.csv", SeasonText());
  BacktestSettings misspelled;
  misspelled.prices.bet = *ChoosePrices("closng");
  const auto missing = Run({season}, misspelled);
  EXPECT_EQ(missing.report.error, BacktestError::kNoBetPrices);
  EXPECT_EQ(missing.report.error_detail, "closng>2.5, closng<2.5");

  BacktestSettings fair;
  fair.prices.fair = ChoosePrices("P");
  EXPECT_EQ(Run({season}, fair).report.error, BacktestError::kNoFairPrices);
  BacktestSettings close;
  close.prices.close = ChoosePrices("PC");
  EXPECT_EQ(Run({season}, close).report.error, BacktestError::kNoClosePrices);
  // The default closing prices are only used where a file has them.
  EXPECT_EQ(Run({season}).report.error, BacktestError::kNone);

  fs::create_directories(folder_ / "empty");
  EXPECT_EQ(Run({(folder_ / "empty").string()}).report.error, BacktestError::kNoMatches);
  EXPECT_EQ(Run({Write("page.html.csv", "<html></html>\n")}).report.error,
            BacktestError::kNoMatches);
}

TEST_F(BacktestRunTest, ANulByteAndAbsurdValuesAreNotesOnTheirLines) {
  const std::string text = SeasonText();
  const auto clean = Run({Write("clean/2526-X1.csv", text)});
  // Four rows the reader must leave out, after the header: a NUL byte, a
  // score of 2147483647, a price of 1e308, a date in 1899; and a price typed
  // 190 for 1.90, whose pair no bookmaker offers.
  const std::string header = text.substr(0, text.find('\n') + 1);
  const std::string rest = text.substr(header.size());
  const std::string bad = std::string("X1,02/08/2025,15:00,Ash,Elm,1,\0,H,,,H,1.9,1.95,\n", 48) +
                          "X1,03/08/2025,15:00,Ash,Elm,2147483647,0,H,,,H,1.9,1.95,\n"
                          "X1,04/08/2025,15:00,Ash,Elm,1,0,H,,,H,1e308,1.95,\n"
                          "X1,01/01/1899,15:00,Ash,Elm,1,0,H,,,H,1.9,1.95,\n";
  std::string typo = rest;
  typo.replace(typo.find("1.80,2.05"), 4, "180");
  const auto noted = Run({Write("noted/2526-X1.csv", header + bad + typo)});
  EXPECT_EQ(noted.report.matches_read, clean.report.matches_read);
  EXPECT_EQ(noted.report.evaluated, 2);
  EXPECT_EQ(noted.report.priced, 0);  // the typed price is not used
  const std::vector<InputProblem> expected = {
      InputProblem::kNulByte, InputProblem::kScoreTooHigh, InputProblem::kPriceTooHigh,
      InputProblem::kDateOutOfRange, InputProblem::kUnlikelyPrices};
  EXPECT_EQ(Problems(noted.report), expected);
  std::vector<int> lines;
  for (const auto& note : noted.report.notes) lines.push_back(note.line);
  EXPECT_EQ(lines, (std::vector<int>{2, 3, 4, 5, 16}));
}

TEST_F(BacktestRunTest, ReadsFoldersWholeInNameOrderAndNamesWhatItLeavesOut) {
  const std::string text = SeasonText();
  const auto single = Run({Write("one/2526-X1.csv", text)});
  Write("tree/a/b/2526-X1.csv", text);
  Write("tree/a/README.md", "seasons\n");
  fs::create_directory_symlink(folder_ / "tree", folder_ / "tree/a/back");
  fs::create_symlink(folder_ / "nowhere.csv", folder_ / "tree/a/dangling.csv");
  fs::create_symlink(folder_ / "tree/loop.csv", folder_ / "tree/loop.csv");
  ASSERT_EQ(mkfifo((folder_ / "tree/z.csv").c_str(), 0600), 0);
  const auto tree = Run({(folder_ / "tree").string(), (folder_ / "absent").string()});
  ExpectSameFigures(single.report, tree.report);
  EXPECT_EQ(tree.report.files, 1);
  const std::vector<InputProblem> expected = {
      InputProblem::kNotCsv,   InputProblem::kFolderAgain,    InputProblem::kDanglingLink,
      InputProblem::kLinkLoop, InputProblem::kNotRegularFile, InputProblem::kNotFound};
  EXPECT_EQ(Problems(tree.report), expected);
}

// Cedar–Ash (1:1) and Ash–Dune (2:2) are the two matches evaluated. Cedar–Ash:
// B365 2.08 over, 1.80 under; Pinnacle 1.95 both (fair 50 %), closing 1.90 both
// (50 %). Ash–Dune has B365's prices only.
std::string SharpSeason() {
  return "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,B365>2.5,B365<2.5,P>2.5,P<2.5,PC>2.5,PC<2.5\n"
         "X1,01/08/2025,15:00,Ash,Birch,2,1,,,,,,\n"
         "X1,01/08/2025,15:00,Cedar,Dune,0,0,,,,,,\n"
         "X1,08/08/2025,15:00,Ash,Cedar,3,1,,,,,,\n"
         "X1,08/08/2025,15:00,Birch,Dune,1,1,,,,,,\n"
         "X1,15/08/2025,15:00,Dune,Ash,0,2,,,,,,\n"
         "X1,15/08/2025,15:00,Birch,Cedar,2,2,,,,,,\n"
         "X1,22/08/2025,15:00,Birch,Ash,1,3,,,,,,\n"
         "X1,22/08/2025,15:00,Dune,Cedar,2,0,,,,,,\n"
         "X1,29/08/2025,18:00,Ash,Dune,2,2,1.70,2.20,,,,\n"
         "X1,29/08/2025,13:00,Cedar,Ash,1,1,2.08,1.80,1.95,1.95,1.90,1.90\n";
}

TEST_F(BacktestRunTest, JudgesValueByAFairSourceAndMeasuresTheCloseByHand) {
  BacktestSettings settings;
  settings.prices.bet = *ChoosePrices("B365");
  settings.prices.fair = ChoosePrices("P");
  settings.prices.close = ChoosePrices("PC");
  settings.thresholds = {0, 0.02, 0.05};
  const auto run = Run({Write("2526-X1.csv", SharpSeason())}, settings);
  const BacktestReport& report = run.report;
  ASSERT_EQ(report.error, BacktestError::kNone);
  EXPECT_EQ(report.priced, 2);
  EXPECT_EQ(report.without_fair, 1);
  EXPECT_EQ(report.without_close, 1);
  ASSERT_EQ(report.marks.size(), 4u + 3u + 1u);

  // Over at 2.08 by a fair 50 %: an edge of +4 %, marked at 0 and 2 %, not at 5 %.
  // It lost (two goals); against the close's 50 % its price was worth +4 %.
  for (const std::size_t at : {4u, 5u}) {
    const MarkSummary& value = report.marks[at];
    EXPECT_EQ(value.mark, MarkRow::kValue);
    EXPECT_EQ(value.record.bets, 1) << at;
    EXPECT_EQ(value.record.won, 0);
    EXPECT_NEAR(value.stated_edge, 0.04, 1e-12);
    EXPECT_EQ(value.clv.bets, 1);
    EXPECT_NEAR(value.clv.mean, 0.04, 1e-12);
    EXPECT_DOUBLE_EQ(value.clv.beat_share, 1);
    EXPECT_FALSE(value.clv.interval);
  }
  EXPECT_DOUBLE_EQ(report.marks[5].threshold, 0.02);
  EXPECT_EQ(report.marks[6].record.bets, 0);

  // Ash–Dune's Step2 red (under at 2.20) has no closing price.
  EXPECT_EQ(report.marks[3].record.bets, 1);
  EXPECT_EQ(report.marks[3].clv.bets, 0);
  // Blind: Cedar–Ash's over +4 % and under 1.80 · 50 % − 1 = −10 %.
  const MarkSummary& blind = report.marks.back();
  EXPECT_EQ(blind.record.bets, 4);
  EXPECT_EQ(blind.clv.bets, 2);
  EXPECT_NEAR(blind.clv.mean, -0.03, 1e-12);
  EXPECT_DOUBLE_EQ(blind.clv.beat_share, 0.5);

  std::ostringstream csv;
  WriteMatchesCsv(run.replay, settings, csv);
  const std::string text = csv.str();
  EXPECT_NE(text.find(",edge_mark,close_over,close_under,clv_over,clv_under\r\n"),
            std::string::npos);
  // over_chance is Pinnacle's fair 50 %; Ash–Dune has neither it nor a close.
  EXPECT_NE(text.find(",0.5,2.08,1.8,0.04"), std::string::npos) << text;
  EXPECT_NE(text.find(",over,1.9,1.9,0.04"), std::string::npos) << text;
  EXPECT_NE(text.find(",,1.7,2.2,,,,,,,\r\n"), std::string::npos) << text;
}

TEST_F(BacktestRunTest, ReportsProgressAndStopsWhenCancelled) {
  const std::string text = SeasonText();
  Write("a.csv", text);
  Write("b.csv", text);
  std::vector<std::pair<int, int>> calls;
  std::atomic<bool> cancel = false;
  BacktestProgress progress{[&](int read, int total) {
                              calls.emplace_back(read, total);
                              cancel = true;
                            },
                            &cancel};
  const auto run = RunBacktest({folder_.string()}, {}, progress);
  EXPECT_TRUE(run.cancelled);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 2}}));
}

}  // namespace
}  // namespace kavero
