#pragma once
// What each mark has been worth at the user's own bookmaker, from the marked
// bets of the settled matches the history keeps.
#include <array>
#include <optional>
#include <span>

#include "marks/bet_returns.h"
#include "marks/mark.h"
#include "marks/marked_bet.h"

namespace kavero {

struct MarkRecordSummary {
  MarkRow row = MarkRow::kStep1Green;
  int matches = 0;
  // Bets whose marked side won on the total last offered before kick-off.
  int side_won = 0;
  double side_won_share = 0;
  Interval side_won_interval;  // 95 %, Wilson
  // The market's chance of the marked side, margin removed, over the bets that carried it.
  std::optional<double> implied_side;
  MarkRecord at_first;  // the marked side taken at the first-seen price
  // Bets whose closing price is known, and the marked side taken at it.
  int with_closing = 0;
  MarkRecord at_closing;
  // The first-seen price's closing-line value (MarkedBet::clv) over the bets
  // that carry one.
  ClvRecord clv;
};

// How the bet ended taken at `seen`'s total and price.
Bet TakenAt(const MarkedBet& bet, const PriceSeen& seen);

// One summary per row of kMarkRows, in that order.
std::array<MarkRecordSummary, kMarkRows.size()> SummariseMarks(std::span<const MarkedBet> bets);

}  // namespace kavero
