/*
 * Turns history's marked bets into one summary per mark row. RowOf groups the history marks into
 * rows, with both value marks sharing one row; TakenAt prices a bet at one sighting, and Summarise
 * gathers counts, shares, intervals and closing-line value. SummariseMarks makes one pass over all
 * the bets for each row.
 */
#include "backtest/marks_record.h"

#include <vector>

namespace kavero {
namespace {

using history::MarkedBet;
using history::OddsSide;
using history::PriceSeen;

BetSide SideOf(OddsSide side) {
  return side == OddsSide::kOver ? BetSide::kOver : BetSide::kUnder;
}

BetOutcome Outcome(const MarkedBet& bet, double line) {
  const int goals = bet.home_goals + bet.away_goals;
  // The int goal count is compared with a double total: 2.5 never pushes, while 2.0 pushes on
  // exactly two goals.
  if (goals == line) return BetOutcome::kPushed;
  // Over wins when the goals exceed the total, under when they fall short; 3 goals at 2.5 wins
  // over and loses under.
  return (goals > line) == (bet.side == OddsSide::kOver) ? BetOutcome::kWon : BetOutcome::kLost;
}

MarkRecordSummary Summarise(MarkRow row, std::span<const MarkedBet* const> bets) {
  MarkRecordSummary summary;
  summary.row = row;
  summary.matches = static_cast<int>(bets.size());
  std::vector<Bet> first, closing;
  std::vector<double> clvs;
  double implied = 0;
  int implied_count = 0, beat = 0;
  for (const MarkedBet* bet : bets) {
    // Whether the side won is judged at the last total seen, whatever the first was.
    if (Outcome(*bet, bet->last.line) == BetOutcome::kWon) ++summary.side_won;
    if (bet->fair_chance) {
      implied += *bet->fair_chance;
      ++implied_count;
    }
    first.push_back(TakenAt(*bet, bet->first));
    // Only bets with a closing price enter at_closing, so with_closing can be lower than matches.
    if (bet->closing) closing.push_back(TakenAt(*bet, *bet->closing));
    if (bet->clv) {
      clvs.push_back(*bet->clv);
      // Only a strictly positive closing-line value counts as beating the close.
      if (*bet->clv > 0) ++beat;
    }
  }
  // With no bets the share keeps its default, and the interval is taken for zero of zero.
  summary.side_won_interval = WilsonInterval(summary.side_won, summary.matches);
  if (summary.matches > 0) {
    summary.side_won_share = static_cast<double>(summary.side_won) / summary.matches;
  }
  if (implied_count > 0) summary.implied_side = implied / implied_count;
  summary.at_first = SummariseBets(first);
  summary.with_closing = static_cast<int>(closing.size());
  summary.at_closing = SummariseBets(closing);
  summary.with_clv = static_cast<int>(clvs.size());
  if (!clvs.empty()) {
    double sum = 0;
    for (const double clv : clvs) sum += clv;
    summary.clv_mean = sum / static_cast<double>(clvs.size());
    summary.clv_interval = MeanInterval(clvs, -1);
    summary.beat_close_share = beat / static_cast<double>(clvs.size());
  }
  return summary;
}

}  // namespace

Bet TakenAt(const MarkedBet& bet, const PriceSeen& seen) {
  // A bet without a fair chance is passed 0 as its chance.
  return {SideOf(bet.side), Outcome(bet, seen.line), seen.price, bet.fair_chance.value_or(0)};
}

MarkRow RowOf(history::Mark mark) {
  switch (mark) {
    case history::kStep1Green:
      return MarkRow::kStep1Green;
    case history::kStep1Red:
      return MarkRow::kStep1Red;
    case history::kStep2Green:
      return MarkRow::kStep2Green;
    case history::kStep2Red:
      return MarkRow::kStep2Red;
    case history::kValueUnder:
    case history::kValueOver:
      return MarkRow::kValue;
  }
  // Reached only for a value outside the listed marks, which then counts in the value row.
  return MarkRow::kValue;
}

std::array<MarkRecordSummary, kMarkRows.size()> SummariseMarks(std::span<const MarkedBet> bets) {
  std::array<MarkRecordSummary, kMarkRows.size()> summaries;
  for (std::size_t i = 0; i < kMarkRows.size(); ++i) {
    std::vector<const MarkedBet*> of_row;
    for (const MarkedBet& bet : bets) {
      if (RowOf(bet.mark) == kMarkRows[i]) of_row.push_back(&bet);
    }
    summaries[i] = Summarise(kMarkRows[i], of_row);
  }
  return summaries;
}

}  // namespace kavero
