/*
 * Summarises bet returns with 95 % intervals: a win share gets a Wilson interval, and a mean of
 * per-bet profits or closing-line values gets a normal interval from the values' spread, which
 * SummariseBets replaces with the win rate's Wilson interval scaled at the mean price when bets
 * are few or all alike.
 */
#include "marks/bet_returns.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kavero {
namespace {

// The two-sided 95 % point of the standard normal distribution.
constexpr double kZ95 = 1.959963984540054;

struct Spread {
  double mean = 0, half = 0;  // the interval's half width
  bool any = false;
};

Spread NormalSpread(std::span<const double> values) {
  const auto n = static_cast<double>(values.size());
  if (values.size() < 2) return {};
  double sum = 0;
  for (const double value : values) sum += value;
  const double mean = sum / n;
  double squares = 0;
  for (const double value : values) squares += (value - mean) * (value - mean);
  const double variance = squares / (n - 1);
  const auto [least, most] = std::minmax_element(values.begin(), values.end());
  // The sample variance divides by n − 1; any is false when every value is equal or fewer than two
  // are given, so callers fall back. Example: {1, −1} gives mean 0, variance 2 and half width 1.96
  // × √1 = 1.96.
  return {mean, kZ95 * std::sqrt(variance / n), *least != *most};
}

// The return of the bets had they won at the share's bounds: a won bet pays
// its price, so the return moves with the win rate at the mean price of the
// bets that were settled either way.
Interval WilsonReturn(std::span<const Bet> bets) {
  int decided = 0, won = 0;
  double prices = 0;
  for (const Bet& bet : bets) {
    if (bet.outcome == BetOutcome::kPushed) continue;
    ++decided;
    if (bet.outcome == BetOutcome::kWon) ++won;
    prices += bet.price;
  }
  // Bets that all pushed returned exactly nothing.
  if (decided == 0) return {0, 0};
  const double mean_price = prices / decided;
  // Pushed bets return 0, so the decided bets' return is scaled by their share. Example: 10 bets,
  // 2 pushed, 4 of 8 won at a mean price of 2.0: Wilson [0.215, 0.785] gives 0.8 × (0.43 − 1) ≈
  // −0.46 to 0.8 × (1.57 − 1) ≈ 0.46.
  const double settled = static_cast<double>(decided) / static_cast<double>(bets.size());
  const Interval share = WilsonInterval(won, decided);
  return {settled * (share.low * mean_price - 1), settled * (share.high * mean_price - 1)};
}

}  // namespace

double Profit(const Bet& bet) {
  switch (bet.outcome) {
    case BetOutcome::kWon:
      return bet.price - 1;
    case BetOutcome::kPushed:
      return 0;
    case BetOutcome::kLost:
      return -1;
  }
  return 0;
}

Interval WilsonInterval(int successes, int trials) {
  if (trials <= 0) return {0, 1};
  const double n = trials;
  const double share = successes / n;
  const double z2 = kZ95 * kZ95;
  const double centre = (share + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ95 * std::sqrt(share * (1 - share) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::optional<Interval> MeanInterval(std::span<const double> values, double least) {
  if (values.size() < static_cast<std::size_t>(kLeastForNormalInterval)) return std::nullopt;
  const Spread spread = NormalSpread(values);
  if (!spread.any) return std::nullopt;
  return Interval{std::max(least, spread.mean - spread.half), spread.mean + spread.half};
}

ClvRecord SummariseClv(std::span<const double> values) {
  ClvRecord clv;
  clv.bets = static_cast<int>(values.size());
  if (clv.bets == 0) return clv;
  double sum = 0;
  int beat = 0;
  for (const double value : values) {
    sum += value;
    if (value > 0) ++beat;
  }
  clv.mean = sum / clv.bets;
  clv.beat_share = static_cast<double>(beat) / clv.bets;
  // −1 is the least price × chance − 1 can be when neither is negative.
  clv.interval = MeanInterval(values, -1);
  return clv;
}

MarkRecord SummariseBets(std::span<const Bet> bets) {
  MarkRecord record;
  record.bets = static_cast<int>(bets.size());
  if (bets.empty()) return record;
  // best_price starts at 1, so the interval's cap is never below a zero profit.
  double fair = 0, best_price = 1;
  std::vector<double> profits;
  profits.reserve(bets.size());
  for (const Bet& bet : bets) {
    if (bet.outcome == BetOutcome::kWon) ++record.won;
    fair += bet.fair;
    profits.push_back(Profit(bet));
    best_price = std::max(best_price, bet.price);
  }
  const double n = record.bets;
  record.won_share = record.won / n;
  record.won_interval = WilsonInterval(record.won, record.bets);
  record.fair_mean = fair / n;
  double profit = 0;
  for (const double value : profits) profit += value;
  record.return_mean = profit / n;
  const Spread spread = NormalSpread(profits);
  record.few_bets = record.bets < kLeastForNormalInterval || !spread.any;
  record.return_interval = record.few_bets
                               ? WilsonReturn(bets)
                               : Interval{spread.mean - spread.half, spread.mean + spread.half};
  record.return_interval.low = std::max(-1.0, record.return_interval.low);
  record.return_interval.high = std::min(best_price - 1, record.return_interval.high);
  return record;
}

}  // namespace kavero
