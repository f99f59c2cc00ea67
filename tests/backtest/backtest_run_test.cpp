// The whole backtest on small real files and folders: input that would fool
// it (a season read twice, a missing price column, a NUL byte, absurd values,
// folders with odd entries) is named and leaves the figures as they were.
#include "backtest/backtest_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

  static BacktestRun Run(const std::vector<std::string>& paths, BacktestSettings settings = {}) {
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
  EXPECT_EQ(missing.report.error_detail, "closng>2.5 / closng<2.5");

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
