/*
 * Checks calibration buckets and the Brier and log-loss scores on a few hand-picked chances.
 */
#include "backtest/backtest_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kavero {
namespace {

TEST(BacktestReport, CalibratesInFivePointBuckets) {
  const std::vector<double> chances = {0.32, 0.33, 0.34, 0.71, 1.0};
  const std::vector<bool> happened = {true, false, false, true, true};
  // 0.32, 0.33 and 0.34 share the 0.30 to 0.35 bucket: three matches, a mean chance of 0.33, one
  // of which happened (1/3). Empty buckets are not returned.
  const auto buckets = Calibrate(chances, happened);
  ASSERT_EQ(buckets.size(), 3u);
  EXPECT_DOUBLE_EQ(buckets[0].from, 0.30);
  EXPECT_DOUBLE_EQ(buckets[0].to, 0.35);
  EXPECT_EQ(buckets[0].matches, 3);
  EXPECT_DOUBLE_EQ(buckets[0].predicted, 0.33);
  EXPECT_DOUBLE_EQ(buckets[0].observed, 1.0 / 3);
  EXPECT_EQ(buckets[1].matches, 1);
  EXPECT_DOUBLE_EQ(buckets[1].from, 0.70);
  EXPECT_DOUBLE_EQ(buckets[2].from, 0.95);  // a certainty goes into the top bucket
}

TEST(BacktestReport, ScoresBrierAndLogLoss) {
  const Scores scores = Score({0.8, 0.4}, {true, false});
  EXPECT_DOUBLE_EQ(scores.brier, (0.04 + 0.16) / 2);
  EXPECT_DOUBLE_EQ(scores.log_loss, -(std::log(0.8) + std::log(0.6)) / 2);
  // A chance of zero for a match that happened would mean log(0), yet the score stays finite.
  EXPECT_TRUE(std::isfinite(Score({0.0}, {true}).log_loss));
}

}  // namespace
}  // namespace kavero
