/*
 * Turns marked bets into CSV text: one header row, then one row per bet in the given order. Each
 * bet is priced twice through TakenAt, at the first and at the last price seen, to give the two
 * returns, while the outcome column comes from the last. CsvStyleFor picks the field separator and
 * decimal point, and CsvText joins the rows with that separator.
 */
#include "backtest/marked_bets_csv.h"

#include <array>
#include <vector>

#include "backtest/exact_number.h"
#include "base/encoding.h"
#include "marks/indicators.h"
#include "marks/marked_bets_record.h"
#include "results/csv_text.h"

namespace kavero {
namespace {

// The shortest text that reads back as the same double, with the locale's decimal point.
std::string Number(double value, char decimal_point) {
  // Only the decimal point is swapped, as to_chars writes no grouping; with a comma style 1.95
  // becomes "1,95".
  std::string text = ExactNumber(value);
  for (char& c : text) {
    if (c == '.') c = decimal_point;
  }
  return text;
}

std::string OutcomeText(BetOutcome outcome) {
  switch (outcome) {
    case BetOutcome::kWon:
      return "won";
    case BetOutcome::kPushed:
      return "pushed";
    case BetOutcome::kLost:
      return "lost";
  }
  // Reached only by a value outside the three listed outcomes, which gets an empty cell.
  return {};
}

}  // namespace

std::string MarkedBetsCsv(std::span<const MarkedBet> bets, char decimal_separator) {
  const CsvStyle style = CsvStyleFor(decimal_separator);
  const auto number = [&](double value) { return Number(value, style.decimal_point); };
  // These 22 names must stay in the order of the cells pushed for each bet below.
  std::vector<std::vector<std::string>> records{{"date",
                                                 "kickoff",
                                                 "championship",
                                                 "home",
                                                 "away",
                                                 "mark",
                                                 "side",
                                                 "home_goals",
                                                 "away_goals",
                                                 "first_seen",
                                                 "first_total",
                                                 "first_price",
                                                 "last_seen",
                                                 "last_total",
                                                 "last_price",
                                                 "market_chance",
                                                 "model_chance",
                                                 "outcome",
                                                 "return_at_first",
                                                 "return_at_last",
                                                 "closing_price",
                                                 "clv"}};
  // One slot more than the bets, for the header row.
  records.reserve(bets.size() + 1);
  for (const MarkedBet& bet : bets) {
    // The first and last sightings may differ in total as well as price, so one bet can push at
    // one and win or lose at the other.
    const Bet first = TakenAt(bet, bet.first);
    const Bet last = TakenAt(bet, bet.last);
    // Championship and team names go through Cp1251ToUtf8; unknown chances, closing prices and
    // closing-line values are written as empty cells.
    records.push_back({bet.day,
                       bet.kickoff,
                       Cp1251ToUtf8(bet.championship),
                       Cp1251ToUtf8(bet.home),
                       Cp1251ToUtf8(bet.away),
                       MarkRowName(RowOf(bet.mark)),
                       bet.mark.side == BetSide::kOver ? "over" : "under",
                       std::to_string(bet.home_goals),
                       std::to_string(bet.away_goals),
                       bet.first.stamp,
                       number(bet.first.line),
                       number(bet.first.price),
                       bet.last.stamp,
                       number(bet.last.line),
                       number(bet.last.price),
                       bet.fair_chance ? number(*bet.fair_chance) : "",
                       bet.model_chance ? number(*bet.model_chance) : "",
                       OutcomeText(last.outcome),
                       number(Profit(first)),
                       number(Profit(last)),
                       bet.closing ? number(bet.closing->price) : "",
                       bet.clv ? number(*bet.clv) : ""});
  }
  return CsvText(records, style.separator);
}

}  // namespace kavero
