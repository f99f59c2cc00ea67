/*
 * Sums up the user's bets: every bet counts, each with a profit and a positive stake gives a
 * return per unit staked, whose mean and interval are taken, and each bet with a clv joins the
 * closing-line record.
 */
#include "marks/user_bets_record.h"

#include <vector>

namespace kavero {
namespace {

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += value;
  return sum / static_cast<double>(values.size());
}

}  // namespace

UserBetsSummary SummariseUserBets(std::span<const UserBet> bets) {
  UserBetsSummary summary;
  summary.bets = static_cast<int>(bets.size());
  std::vector<double> returns, clvs;
  for (const UserBet& bet : bets) {
    // A bet without a profit, or with a stake of zero or less, counts in `bets` but not in
    // `settled`; a profit of 1.5 on a stake of 2 gives 0.75.
    if (bet.profit && bet.terms.stake > 0) returns.push_back(*bet.profit / bet.terms.stake);
    if (bet.clv) clvs.push_back(*bet.clv);
  }
  summary.settled = static_cast<int>(returns.size());
  if (!returns.empty()) {
    summary.return_mean = Mean(returns);
    summary.return_interval = MeanInterval(returns, -1);
  }
  summary.clv = SummariseClv(clvs);
  return summary;
}

}  // namespace kavero
