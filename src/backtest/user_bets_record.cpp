/*
 * Summarises the user's bets. It takes the mean return per unit staked over settled bets, the mean
 * closing-line value over bets that have one, intervals for both from MeanInterval, and the share
 * of bets with a positive closing-line value.
 */
#include "backtest/user_bets_record.h"

#include <vector>

namespace kavero {
namespace {

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += value;
  // Called only with a non-empty vector, so the division never has zero as its divisor.
  return sum / static_cast<double>(values.size());
}

}  // namespace

UserBetsSummary SummariseUserBets(std::span<const history::UserBet> bets) {
  UserBetsSummary summary;
  summary.bets = static_cast<int>(bets.size());
  std::vector<double> returns, clvs;
  int beat = 0;
  for (const history::UserBet& bet : bets) {
    // The return is profit per unit staked: a stake of 10 with a profit of 8.5 gives 0.85. A bet
    // without a positive stake is not counted as settled.
    if (bet.profit && bet.terms.stake > 0) returns.push_back(*bet.profit / bet.terms.stake);
    if (bet.clv) {
      clvs.push_back(*bet.clv);
      if (*bet.clv > 0) ++beat;
    }
  }
  summary.settled = static_cast<int>(returns.size());
  if (!returns.empty()) {
    summary.return_mean = Mean(returns);
    summary.return_interval = MeanInterval(returns, -1);
  }
  summary.with_clv = static_cast<int>(clvs.size());
  if (!clvs.empty()) {
    summary.clv_mean = Mean(clvs);
    summary.clv_interval = MeanInterval(clvs, -1);
    // If 3 of 4 bets have a positive CLV, this gives 0.75; a CLV of exactly 0 does not count as
    // beating the close.
    summary.beat_close_share = beat / static_cast<double>(clvs.size());
  }
  return summary;
}

}  // namespace kavero
