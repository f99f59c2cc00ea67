#include "marks/user_bet.h"

#include <cmath>

namespace kavero {
namespace {

// One stake on a half or whole line: +1 won, -1 lost, 0 void.
int Leg(BetSide side, double total, int goals) {
  const double over_by = goals - total;
  if (std::fabs(over_by) < 1e-9) return 0;
  return (over_by > 0) == (side == BetSide::kOver) ? 1 : -1;
}

}  // namespace

BetSettlement SettleBet(const BetTerms& terms, int goals) {
  // A quarter line splits the stake over the two lines a quarter either side.
  const bool quarter = std::fmod(std::fabs(terms.total * 4), 2.0) == 1.0;
  const int legs[2] = {Leg(terms.side, terms.total - (quarter ? 0.25 : 0), goals),
                       Leg(terms.side, terms.total + (quarter ? 0.25 : 0), goals)};
  BetSettlement settled;
  for (const int leg : legs) {
    settled.profit += terms.stake / 2 * (leg > 0 ? terms.price - 1 : leg < 0 ? -1 : 0);
  }
  const int sum = legs[0] + legs[1];
  settled.outcome = sum == 2    ? UserBetOutcome::kWon
                    : sum == 1  ? UserBetOutcome::kHalfWon
                    : sum == 0  ? UserBetOutcome::kVoid
                    : sum == -1 ? UserBetOutcome::kHalfLost
                                : UserBetOutcome::kLost;
  return settled;
}

std::optional<double> ClosingLineValue(double price, BetSide side, double under, double over) {
  if (!(under > 1) || !(over > 1)) return std::nullopt;
  const double implied = side == BetSide::kUnder ? 1 / under : 1 / over;
  return price * implied / (1 / under + 1 / over) - 1;
}

}  // namespace kavero
