#pragma once
// The user's own bets, as the history keeps them beside the runs: a side of
// a stored match's total at the price taken, settled from the same results
// as the marks, and measured against the match's closing line.
#include <cstdint>
#include <optional>
#include <string>

#include "marks/mark.h"
#include "marks/marked_bet.h"

namespace kavero {

// What the user says of a bet; texts are Windows-1251 bytes like the page's.
struct BetTerms {
  BetSide side = BetSide::kOver;
  double total = 2.5;  // the goals line the bet is on
  double price = 0;    // the decimal odds taken
  double stake = 1;
  std::string note;
};

// How a bet ended. A quarter line (2.25, 2.75) is two half stakes on the
// lines either side, hence the halves.
enum class UserBetOutcome { kOpen, kWon, kLost, kVoid, kHalfWon, kHalfLost, kConflict };

struct BetSettlement {
  UserBetOutcome outcome = UserBetOutcome::kOpen;
  double profit = 0;  // in the stake's units
};

// A bet's settlement when the match ended with `goals` in all.
BetSettlement SettleBet(const BetTerms& terms, int goals);
// Closing-line value of taking `price` on `side` when the closing prices were
// `under` and `over` (as UserBet::clv); nothing for a price that is not one.
std::optional<double> ClosingLineValue(double price, BetSide side, double under, double over);

struct UserBet {
  std::int64_t id = 0;
  BetTerms terms;
  std::int64_t recorded_at = 0;                        // unix seconds
  std::string day, kickoff, championship, home, away;  // the match, as the line wrote it
  UserBetOutcome outcome = UserBetOutcome::kOpen;
  std::optional<int> home_goals, away_goals;  // when settled
  // Won or lost in stake units: stake × (price − 1) for a win, −stake for a
  // loss, half of either on a quarter line, 0 when void; nothing while open.
  std::optional<double> profit;
  // The bet's side at the match's closing sighting (its last before
  // kick-off), when one is stored.
  std::optional<PriceSeen> closing;
  // Closing-line value: price taken × the side's closing fair chance − 1,
  // the fair chance being 1/price of each side at the closing sighting
  // scaled to add up to 1. Nothing without a closing sighting on the bet's total.
  std::optional<double> clv;
};

}  // namespace kavero
