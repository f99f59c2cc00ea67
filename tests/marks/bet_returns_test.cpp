#include "marks/bet_returns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kavero {
namespace {

TEST(MarkRecord, WilsonIntervalOfHandComputedShares) {
  const struct {
    int won, bets;
    double low, high;
  } cases[] = {{5, 10, 0.2366, 0.7634}, {0, 10, 0.0, 0.2775}, {57, 100, 0.4722, 0.6627}};
  for (const auto& c : cases) {
    const Interval interval = WilsonInterval(c.won, c.bets);
    EXPECT_NEAR(interval.low, c.low, 5e-5) << c.won;
    EXPECT_NEAR(interval.high, c.high, 5e-5) << c.won;
  }
}

std::vector<Bet> Bets(int won, int lost, double price) {
  std::vector<Bet> bets(static_cast<std::size_t>(won),
                        {BetSide::kOver, BetOutcome::kWon, price, 0.5});
  bets.resize(static_cast<std::size_t>(won) + static_cast<std::size_t>(lost),
              {BetSide::kOver, BetOutcome::kLost, price, 0.5});
  return bets;
}

TEST(MarkRecord, ReturnIntervalsOnOneThreeAndThirtyBetsByHand) {
  const struct {
    std::vector<Bet> bets;
    double mean, low, high;
    bool few_bets;
  } cases[] = {
      // One win at 2.6: Wilson 1 of 1 is 20.65 % to 100 %, at the price 2.6.
      {Bets(1, 0, 2.6), 1.6, 0.20654 * 2.6 - 1, 1.6, true},
      // Three losses: no spread; Wilson 0 of 3 is 0 to 56.15 %, at 2.0.
      {Bets(0, 3, 2.0), -1, -1, 0.56150 * 2 - 1, true},
      // Half of 30 won at 2.0: profits ±1, deviation sqrt(30 / 29), mean 0 ± 1.96 · sqrt(1 / 29).
      {Bets(15, 15, 2.0), 0, -0.36396, 0.36396, false},
  };
  for (const auto& c : cases) {
    const MarkRecord record = SummariseBets(c.bets);
    EXPECT_EQ(record.bets, static_cast<int>(c.bets.size()));
    EXPECT_NEAR(record.return_mean, c.mean, 1e-12);
    EXPECT_NEAR(record.return_interval.low, c.low, 5e-5) << c.bets.size();
    EXPECT_NEAR(record.return_interval.high, c.high, 5e-5) << c.bets.size();
    EXPECT_EQ(record.few_bets, c.few_bets) << c.bets.size();
  }
  // One long shot won of 30: 0.333 ± 2.613 would reach −228 %; a stake cannot lose more than
  // itself.
  auto long_shot = Bets(1, 29, 2.0);
  long_shot[0].price = 40;
  const MarkRecord record = SummariseBets(long_shot);
  EXPECT_DOUBLE_EQ(record.return_interval.low, -1);
  EXPECT_NEAR(record.return_interval.high, 1.0 / 3 + 1.959964 * std::sqrt(160.0 / 3 / 30), 1e-5);
  EXPECT_FALSE(record.few_bets);

  // A push returns the stake: a won and a pushed bet at 3.0 return +100 %.
  const Bet won_and_pushed[] = {{BetSide::kOver, BetOutcome::kWon, 3.0, 0.3},
                                {BetSide::kOver, BetOutcome::kPushed, 3.0, 0.3}};
  EXPECT_DOUBLE_EQ(SummariseBets(won_and_pushed).return_mean, 1.0);
  EXPECT_EQ(SummariseBets({}).bets, 0);
}

TEST(MarkRecord, MeanIntervalNeedsThirtyValuesWithSpread) {
  std::vector<double> values(29, 0.1);
  values.front() = -0.1;
  EXPECT_FALSE(MeanInterval(values, -1));
  values.push_back(0.1);
  EXPECT_FALSE(MeanInterval(std::vector<double>(30, 0.02), -1));
  const auto interval = MeanInterval(values, -1);
  ASSERT_TRUE(interval);
  const double mean = (29 * 0.1 - 0.1) / 30;
  EXPECT_LT(interval->low, mean);
  EXPECT_GT(interval->high, mean);
}

}  // namespace
}  // namespace kavero
