#pragma once
// What the user's own bets have been worth: their return per unit staked and
// how their prices stood against the closing line, each with its 95 %
// interval as the record of the marks gives it.
#include <optional>
#include <span>

#include "marks/bet_returns.h"
#include "marks/user_bet.h"

namespace kavero {

struct UserBetsSummary {
  int bets = 0;
  int settled = 0;  // won, lost, void or half of either
  // Profit per unit staked over the settled bets; the interval only from
  // kLeastForNormalInterval bets on.
  std::optional<double> return_mean;
  std::optional<Interval> return_interval;
  ClvRecord clv;  // over the bets with a closing price on their total
};

UserBetsSummary SummariseUserBets(std::span<const UserBet> bets);

}  // namespace kavero
