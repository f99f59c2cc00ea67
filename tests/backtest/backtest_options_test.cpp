/*
 * Checks that the backtest's argument parser turns flags into price sources and thresholds, falls
 * back to defaults when given only a folder, and rejects bad input with a message. Each case goes
 * through Parse and reads either the result's options or, when those are empty, its error text.
 */
#include "backtest/backtest_options.h"

#include <gtest/gtest.h>

namespace kavero {
namespace {

// The parser takes a vector of string views; these point at string literals, which live for the
// whole run.
ParsedOptions Parse(std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> list(arguments);
  return ParseBacktestOptions(list);
}

TEST(BacktestOptions, TakesAFairSourceAClosingSourceAndThresholds) {
  // A source name becomes its over and under columns, such as P>2.5 and AvgC<2.5; the comma list
  // gives the thresholds 0, 0.02 and 0.05.
  const auto parsed = Parse({"--prices", "B365", "--fair", "P", "--close", "AvgC", "--threshold",
                             "0,0.02,0.05", "seasons"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const BacktestSettings& settings = parsed.options->settings;
  EXPECT_EQ(settings.prices.bet.name, "B365");
  ASSERT_TRUE(settings.prices.fair);
  EXPECT_EQ(settings.prices.fair->candidates.front().over, "P>2.5");
  ASSERT_TRUE(settings.prices.close);
  EXPECT_EQ(settings.prices.close->candidates.front().under, "AvgC<2.5");
  EXPECT_EQ(settings.thresholds, (std::vector<double>{0, 0.02, 0.05}));

  // By default: the average's prices, no fair source, Pinnacle's close where a file has it.
  const auto plain = Parse({"seasons"});
  ASSERT_TRUE(plain.options);
  EXPECT_FALSE(plain.options->settings.prices.fair);
  EXPECT_TRUE(plain.options->settings.prices.close->one_per_file);
  EXPECT_EQ(plain.options->settings.thresholds, (std::vector<double>{kMarkedEdge}));

  // Rejected: a threshold that is not a number, a fair source given as a full column name, and
  // --close with no value.
  for (const auto& wrong : {Parse({"--threshold", "five", "seasons"}),
                            Parse({"--fair", "P>2.5", "x"}), Parse({"--close"})}) {
    EXPECT_FALSE(wrong.options);
    EXPECT_FALSE(wrong.error.empty());
  }
}

}  // namespace
}  // namespace kavero
