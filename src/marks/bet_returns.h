#pragma once
// What a set of bets on one side of a total has been worth: how often they
// won, what the market expected, what they returned and how their prices
// stood against the closing line. The backtest, "My record…" and "My bets…"
// all count with these.
#include <optional>
#include <span>

#include "marks/mark.h"

namespace kavero {

enum class BetOutcome { kWon, kPushed, kLost };

struct Bet {
  BetSide side = BetSide::kOver;
  BetOutcome outcome = BetOutcome::kLost;
  double price = 0;  // decimal odds
  double fair = 0;   // the market's chance of the side, margin removed
};

struct Interval {
  double low = 0, high = 0;
};

// Below this many values, or with no spread among them, the normal
// approximation of a mean's interval does not hold.
inline constexpr int kLeastForNormalInterval = 30;

struct MarkRecord {
  int bets = 0;
  int won = 0;
  double won_share = 0;
  Interval won_interval;  // 95 %, Wilson
  double fair_mean = 0;
  double return_mean = 0;  // profit per unit staked
  // 95 %: mean ± 1.96 standard errors; on few bets, or bets that all ended
  // alike, the win rate's Wilson interval at the bets' mean price. Never below
  // -100 % or above the best price's profit.
  Interval return_interval;
  bool few_bets = false;  // the interval is the Wilson one
};

// Profit per unit staked: price − 1 won, 0 pushed, −1 lost.
double Profit(const Bet& bet);

// The 95 % Wilson interval of a share of `trials`; [0, 1] without trials.
Interval WilsonInterval(int successes, int trials);

// The 95 % interval of the values' mean, mean ± 1.96 standard errors, not
// below `least`; nothing for fewer than kLeastForNormalInterval values or
// values without spread.
std::optional<Interval> MeanInterval(std::span<const double> values, double least);

MarkRecord SummariseBets(std::span<const Bet> bets);

// Closing-line value: what a bet's price was worth against the closing fair
// chance of its side, price × chance − 1.
struct ClvRecord {
  int bets = 0;  // the bets with both closing prices
  double mean = 0;
  std::optional<Interval> interval;  // 95 %; nothing on too few bets
  double beat_share = 0;             // share of them whose price beat the close
};

// The closing-line values of a set of bets, one per bet that had a close.
ClvRecord SummariseClv(std::span<const double> values);

}  // namespace kavero
