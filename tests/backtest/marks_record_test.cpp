// The marks' record at the user's bookmaker on a hand-made list of settled bets.
#include "backtest/marks_record.h"

#include "backtest/marked_bets_csv.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kavero {
namespace {

using history::MarkedBet;
using history::OddsSide;

MarkedBet Bet(history::Mark mark, OddsSide side, int home, int away, history::PriceSeen first,
              history::PriceSeen last, std::optional<double> fair) {
  MarkedBet bet;
  bet.mark = mark;
  bet.side = side;
  bet.home_goals = home;
  bet.away_goals = away;
  bet.first = std::move(first);
  bet.last = std::move(last);
  bet.fair_chance = fair;
  return bet;
}

TEST(MarksRecordTest, JoinsEachMarksBetsIntoItsRow) {
  std::vector<MarkedBet> bets = {
      // Over won at both prices; closed shorter: a CLV above 0.
      Bet(history::kStep1Green, OddsSide::kOver, 2, 1, {"", 2.5, 2.00}, {"", 2.5, 1.80}, 0.5),
      // Lost; drifted to its close: a CLV below 0.
      Bet(history::kStep1Green, OddsSide::kOver, 1, 0, {"", 2.5, 2.10}, {"", 2.5, 2.20}, 0.4),
      // Two goals: a push on 2.0, lost on 2.5; no kick-off time, so no close.
      Bet(history::kStep1Green, OddsSide::kOver, 1, 1, {"", 2.0, 1.90}, {"", 2.5, 2.50}, {}),
      // The value mark on the under side: its fair chance is 1 - the over's.
      Bet(history::kValueUnder, OddsSide::kUnder, 0, 0, {"", 2.5, 1.70}, {"", 2.5, 1.60}, 0.6),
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
  EXPECT_EQ(green.with_clv, 2);
  EXPECT_NEAR(*green.clv_mean, 0.01, 1e-12);
  EXPECT_FALSE(green.clv_interval);  // fewer than 30
  EXPECT_DOUBLE_EQ(green.beat_close_share, 0.5);

  const MarkRecordSummary& value = rows[4];
  EXPECT_EQ(value.row, MarkRow::kValue);
  EXPECT_EQ(value.matches, 1);
  // The under side won (no goals), at the 60 % the prices gave it.
  EXPECT_EQ(value.side_won, 1);
  EXPECT_NEAR(*value.implied_side, 0.6, 1e-12);
  EXPECT_NEAR(value.at_first.return_mean, 0.7, 1e-12);
  EXPECT_NEAR(value.at_closing.return_mean, 0.6, 1e-12);
  EXPECT_EQ(value.with_clv, 0);
  EXPECT_FALSE(value.clv_mean);

  for (const int empty : {1, 2, 3}) {
    EXPECT_EQ(rows[empty].matches, 0);
    EXPECT_FALSE(rows[empty].implied_side);
    EXPECT_EQ(rows[empty].at_first.bets, 0);
    EXPECT_EQ(rows[empty].with_closing, 0);
  }
}

TEST(MarksRecordTest, ExportsOneRowOfNumbersPerBetInTheLocalesConventions) {
  MarkedBet bet = Bet(history::kValueUnder, OddsSide::kUnder, 2, 1, {"2026-12-09 10:00", 2.5, 1.75},
                      {"2026-12-10 18:00", 2.5, 1.5}, 0.6);
  bet.day = "2026-12-10";
  bet.kickoff = "19:00";
  bet.championship = "\xC8\xF2\xE0\xEB\xE8\xFF";  // "Италия" in Windows-1251
  bet.home = "Milan";
  bet.away = "Roma";
  const std::vector<MarkedBet> bets = {bet};
  const std::string header =
      "\xEF\xBB\xBF"
      "date%kickoff%championship%home%away%mark%side%home_goals%away_goals%first_seen%"
      "first_total%first_price%last_seen%last_total%last_price%market_chance%model_chance%"
      "outcome%return_at_first%return_at_last%closing_price%clv\r\n";
  const auto with = [](std::string text, char separator) {
    for (char& c : text) {
      if (c == '%') c = separator;
    }
    return text;
  };
  EXPECT_EQ(MarkedBetsCsv(bets, '.'),
            with(header, ',') +
                "2026-12-10,19:00,\xD0\x98\xD1\x82\xD0\xB0\xD0\xBB\xD0\xB8\xD1\x8F,Milan,"
                "Roma,value,under,2,1,2026-12-09 10:00,2.5,1.75,2026-12-10 18:00,2.5,1.5,0.6,,"
                "lost,-1,-1,,\r\n");
  bet.home_goals = 0;
  bet.closing = bet.last;
  bet.clv = 0.125;
  const std::vector<MarkedBet> won = {bet};
  EXPECT_EQ(MarkedBetsCsv(won, ','),
            with(header, ';') +
                "2026-12-10;19:00;\xD0\x98\xD1\x82\xD0\xB0\xD0\xBB\xD0\xB8\xD1\x8F;Milan;"
                "Roma;value;under;0;1;2026-12-09 10:00;2,5;1,75;2026-12-10 18:00;2,5;1,5;0,6;;"
                "won;0,75;0,5;1,5;0,125\r\n");
}

}  // namespace
}  // namespace kavero
