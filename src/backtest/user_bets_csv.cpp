/*
 * Writes the user's bets as CSV text: a header row, then one row per bet. Record times are written
 * in UTC ISO form, names are converted from Windows-1251 to UTF-8, and numbers are written through
 * ExactNumber with the chosen decimal point. CsvStyleFor picks both the separator and the decimal
 * point from the given decimal separator, and values that are not known become empty cells.
 */
#include "backtest/user_bets_csv.h"

#include <ctime>
#include <vector>

#include "backtest/exact_number.h"
#include "base/encoding.h"
#include "results/csv_text.h"

namespace kavero {
namespace {

std::string Number(double value, char decimal_point) {
  std::string text = ExactNumber(value);
  // Replaces every '.', so with a comma decimal point 1.85 is written "1,85".
  for (char& c : text) {
    if (c == '.') c = decimal_point;
  }
  return text;
}

std::string OutcomeText(UserBetOutcome outcome) {
  switch (outcome) {
    case UserBetOutcome::kOpen:
      return "open";
    case UserBetOutcome::kWon:
      return "won";
    case UserBetOutcome::kLost:
      return "lost";
    case UserBetOutcome::kVoid:
      return "void";
    case UserBetOutcome::kHalfWon:
      return "half_won";
    case UserBetOutcome::kHalfLost:
      return "half_lost";
    case UserBetOutcome::kConflict:
      return "conflict";
  }
  // Reached only for a value outside the listed enumerators, which gives an empty cell.
  return {};
}

// "yyyy-mm-ddThh:mm:ssZ" of unix seconds.
std::string IsoTime(std::int64_t unix_seconds) {
  const auto seconds = static_cast<std::time_t>(unix_seconds);
  std::tm parts{};
  // gmtime_r fills the caller's struct instead of a shared static one, so threads cannot overwrite
  // each other's result; 0 seconds gives "1970-01-01T00:00:00Z".
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace

std::string UserBetsCsv(std::span<const UserBet> bets, char decimal_separator) {
  const CsvStyle style = CsvStyleFor(decimal_separator);
  const auto number = [&](double value) { return Number(value, style.decimal_point); };
  const auto optional_number = [&](const std::optional<double>& value) {
    return value ? number(*value) : std::string();
  };
  std::vector<std::vector<std::string>> records{
      {"recorded_at", "date", "kickoff", "championship", "home", "away", "side", "total", "price",
       "stake", "closing_total", "closing_price", "clv", "home_goals", "away_goals", "outcome",
       "return", "note"}};
  // Reserves one slot beyond the bets for the header row.
  records.reserve(bets.size() + 1);
  for (const UserBet& bet : bets) {
    const bool over = bet.terms.side == BetSide::kOver;
    records.push_back(
        {IsoTime(bet.recorded_at), bet.day, bet.kickoff, Cp1251ToUtf8(bet.championship),
         Cp1251ToUtf8(bet.home), Cp1251ToUtf8(bet.away), over ? "over" : "under",
         number(bet.terms.total), number(bet.terms.price), number(bet.terms.stake),
         bet.closing ? number(bet.closing->line) : "",
         bet.closing ? number(bet.closing->price) : "", optional_number(bet.clv),
         bet.home_goals ? std::to_string(*bet.home_goals) : "",
         bet.away_goals ? std::to_string(*bet.away_goals) : "", OutcomeText(bet.outcome),
         optional_number(bet.profit), Cp1251ToUtf8(bet.terms.note)});
  }
  return CsvText(records, style.separator);
}

}  // namespace kavero
