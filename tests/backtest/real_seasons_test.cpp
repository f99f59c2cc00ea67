// The figures the program quotes from the real seasons it ships: the goals
// model's recalibration and the marks' record in the header hints.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "backtest/backtest_run.h"
#include "backtest/calibration_fit.h"
#include "backtest/mark_records_file.h"
#include "stats/goals_model.h"

namespace kavero {
namespace {

class RealSeasons : public testing::Test {
 protected:
  // The backtest over every shipped season runs once for the whole suite, and both real-season
  // tests share its replay and report; TearDownTestSuite deletes it.
  static void SetUpTestSuite() {
    run_ = new BacktestRun(RunBacktest({KAVERO_SEASONS}, BacktestSettings{}));
  }
  static void TearDownTestSuite() { delete run_; }
  static BacktestRun* run_;
};
BacktestRun* RealSeasons::run_ = nullptr;

// Rounds to whole thousandths so that values are compared to three decimals: 0.1234 gives 123, and
// 0.1236 gives 124.
long Thousandths(double value) {
  return std::lround(value * 1000);
}

TEST_F(RealSeasons, TheGoalsModelsConstantsAreTheFitToThreeDecimals) {
  const CalibrationFit fit = FitCalibration(run_->replay);
  // The fit must cover exactly as many matches as the report priced.
  EXPECT_EQ(fit.matches, run_->report.priced);
  EXPECT_EQ(Thousandths(fit.shift), Thousandths(kCalibrationShift)) << fit.shift;
  EXPECT_EQ(Thousandths(fit.slope), Thousandths(kCalibrationSlope)) << fit.slope;
}

TEST_F(RealSeasons, TheCheckedInMarkRecordsAreWhatTheBacktestGives) {
  std::ifstream in(KAVERO_MARK_RECORDS, std::ios::binary);
  // Reads the file's bytes as they are; if the file is missing, the string is empty and the
  // comparison fails.
  const std::string checked_in((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  EXPECT_EQ(checked_in, MarkRecordsText(CollectMarkRecords(run_->replay, run_->report)))
      << "rewrite it: kavero-backtest --mark-records data/mark-records.txt data/seasons";
}

TEST(MarkRecords, ReadsWhatItWritesAndRefusesAnIncompleteText) {
  MarkRecords records{"2009-10", "2024-25", 5, 100, {}, -0.0189};
  // Adds one row for each mark kind, all with the same figures, so index 2 is the third kind
  // listed in kMarkRows.
  for (const MarkRow mark : kMarkRows) records.marks.push_back({mark, 20, 21, 0.55, 0.5, -0.0485});
  const std::string text = MarkRecordsText(records);
  const auto read = ReadMarkRecords(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(MarkRecordsText(*read), text);
  EXPECT_EQ(read->marks[2].mark, MarkRow::kStep2Green);
  EXPECT_DOUBLE_EQ(read->marks[2].returned, -0.0485);

  // Three damaged texts must each be refused: one cut before its "value " entry, one with an extra
  // step1_red row appended, and one whose lines before "leagues" are replaced by a lone seasons
  // line.
  const std::string without_value = text.substr(0, text.find("value "));
  EXPECT_FALSE(ReadMarkRecords(without_value));
  EXPECT_FALSE(ReadMarkRecords(text + "step1_red 1 1 0.5 0.5 0.1\n"));
  EXPECT_FALSE(ReadMarkRecords("seasons 2009-10\n" + text.substr(text.find("leagues"))));
}

}  // namespace
}  // namespace kavero
