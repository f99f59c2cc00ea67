// The marks' record at the user's bookmaker on a hand-made list of settled bets.
#include "marks/marked_bets_record.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace kavero {
namespace {

MarkedBet Bet(Mark mark, int home, int away, PriceSeen first, PriceSeen last,
              std::optional<double> fair) {
  MarkedBet bet;
  bet.mark = mark;
  bet.home_goals = home;
  bet.away_goals = away;
  bet.first = std::move(first);
  bet.last = std::move(last);
  bet.fair_chance = fair;
  return bet;
}

TEST(MarkedBetsRecordTest, JoinsEachMarksBetsIntoItsRow) {
  std::vector<MarkedBet> bets = {
      // Over won at both prices; closed shorter: a CLV above 0.
      Bet({MarkRule::kStep1, BetSide::kOver}, 2, 1, {"", 2.5, 2.00}, {"", 2.5, 1.80}, 0.5),
      // Lost; drifted to its close: a CLV below 0.
      Bet({MarkRule::kStep1, BetSide::kOver}, 1, 0, {"", 2.5, 2.10}, {"", 2.5, 2.20}, 0.4),
      // Two goals: a push on 2.0, lost on 2.5; no kick-off time, so no close.
      Bet({MarkRule::kStep1, BetSide::kOver}, 1, 1, {"", 2.0, 1.90}, {"", 2.5, 2.50}, {}),
      // The value mark on the under side: its fair chance is 1 - the over's.
      Bet({MarkRule::kValue, BetSide::kUnder}, 0, 0, {"", 2.5, 1.70}, {"", 2.5, 1.60}, 0.6),
  };
  for (const std::size_t closed : {0u, 1u, 3u}) bets[closed].closing = bets[closed].last;
  bets[0].clv = 0.06;
  bets[1].clv = -0.04;
  const auto rows = SummariseMarks(bets);

  const MarkRecordSummary& green = rows[0];
  EXPECT_EQ(green.row, MarkRow::kStep1Green);
  EXPECT_EQ(green.matches, 3);
  EXPECT_EQ(green.side_won, 1);
  EXPECT_DOUBLE_EQ(green.side_won_share, 1.0 / 3);
  EXPECT_DOUBLE_EQ(green.side_won_interval.low, WilsonInterval(1, 3).low);
  ASSERT_TRUE(green.implied_side);
  EXPECT_DOUBLE_EQ(*green.implied_side, 0.45);
  EXPECT_EQ(green.at_first.won, 1);
  EXPECT_NEAR(green.at_first.return_mean, (1.0 - 1 + 0) / 3, 1e-12);
  // At the close: only the two bets that have one.
  EXPECT_EQ(green.with_closing, 2);
  EXPECT_EQ(green.at_closing.bets, 2);
  EXPECT_NEAR(green.at_closing.return_mean, (0.8 - 1) / 2, 1e-12);
  EXPECT_EQ(green.clv.bets, 2);
  EXPECT_NEAR(green.clv.mean, 0.01, 1e-12);
  EXPECT_FALSE(green.clv.interval);  // fewer than 30
  EXPECT_DOUBLE_EQ(green.clv.beat_share, 0.5);

  const MarkRecordSummary& value = rows[4];
  EXPECT_EQ(value.row, MarkRow::kValue);
  EXPECT_EQ(value.matches, 1);
  // The under side won (no goals), at the 60 % the prices gave it.
  EXPECT_EQ(value.side_won, 1);
  EXPECT_NEAR(*value.implied_side, 0.6, 1e-12);
  EXPECT_NEAR(value.at_first.return_mean, 0.7, 1e-12);
  EXPECT_NEAR(value.at_closing.return_mean, 0.6, 1e-12);
  EXPECT_EQ(value.clv.bets, 0);

  for (const int empty : {1, 2, 3}) {
    EXPECT_EQ(rows[empty].matches, 0);
    EXPECT_FALSE(rows[empty].implied_side);
    EXPECT_EQ(rows[empty].at_first.bets, 0);
    EXPECT_EQ(rows[empty].with_closing, 0);
  }
}

}  // namespace
}  // namespace kavero
