// "My record…"'s export of the marked bets on a hand-made bet.
#include "backtest/marked_bets_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavero {
namespace {

// The bet is on the under side of 2.5 at both sightings, so a 2:1 score (three goals) loses a
// whole stake, -1, at either price.
TEST(MarkedBetsCsvTest, ExportsOneRowOfNumbersPerBetInTheLocalesConventions) {
  MarkedBet bet;
  bet.mark = {MarkRule::kValue, BetSide::kUnder};
  bet.home_goals = 2;
  bet.away_goals = 1;
  bet.first = {"2026-12-09 10:00", 2.5, 1.75};
  bet.last = {"2026-12-10 18:00", 2.5, 1.5};
  bet.fair_chance = 0.6;
  bet.day = "2026-12-10";
  bet.kickoff = "19:00";
  bet.championship = "\xC8\xF2\xE0\xEB\xE8\xFF";  // "Италия" in Windows-1251
  bet.home = "Milan";
  bet.away = "Roma";
  const std::vector<MarkedBet> bets = {bet};
  // The header opens with a UTF-8 byte order mark; each % stands for the separator, which the with
  // lambda swaps in.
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
  // With '.' as the decimal mark, fields are split by ','. The Windows-1251 championship comes out
  // as UTF-8, and model_chance, closing_price and clv stay empty.
  EXPECT_EQ(MarkedBetsCsv(bets, '.'),
            with(header, ',') +
                "2026-12-10,19:00,\xD0\x98\xD1\x82\xD0\xB0\xD0\xBB\xD0\xB8\xD1\x8F,Milan,"
                "Roma,value,under,2,1,2026-12-09 10:00,2.5,1.75,2026-12-10 18:00,2.5,1.5,0.6,,"
                "lost,-1,-1,,\r\n");
  // A 0:1 score is one goal, so the under wins: 1.75 - 1 = 0.75 at the first price and 1.5 - 1 =
  // 0.5 at the last, which is also the close.
  bet.home_goals = 0;
  bet.closing = bet.last;
  bet.clv = 0.125;
  const std::vector<MarkedBet> won = {bet};
  // A ',' decimal mark moves the field separator to ';', so that a number such as 2,5 stays one
  // field.
  EXPECT_EQ(MarkedBetsCsv(won, ','),
            with(header, ';') +
                "2026-12-10;19:00;\xD0\x98\xD1\x82\xD0\xB0\xD0\xBB\xD0\xB8\xD1\x8F;Milan;"
                "Roma;value;under;0;1;2026-12-09 10:00;2,5;1,75;2026-12-10 18:00;2,5;1,5;0,6;;"
                "won;0,75;0,5;1,5;0,125\r\n");
}

}  // namespace
}  // namespace kavero
