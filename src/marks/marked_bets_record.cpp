/*
 * Groups marked bets by record row, then counts each row's wins on the last total and summarises
 * the bets taken at first-seen and closing prices and their closing-line values.
 */
#include "marks/marked_bets_record.h"

#include <vector>

namespace kavero {
namespace {

BetOutcome Outcome(const MarkedBet& bet, double line) {
  const int goals = bet.home_goals + bet.away_goals;
  // Only a whole-number total can equal the goals and push. Example: over 2.5 with 3 goals wins,
  // under 3 with 3 goals pushes.
  if (goals == line) return BetOutcome::kPushed;
  return (goals > line) == (bet.mark.side == BetSide::kOver) ? BetOutcome::kWon : BetOutcome::kLost;
}

MarkRecordSummary Summarise(MarkRow row, std::span<const MarkedBet* const> bets) {
  MarkRecordSummary summary;
  summary.row = row;
  summary.matches = static_cast<int>(bets.size());
  std::vector<Bet> first, closing;
  std::vector<double> clvs;
  double implied = 0;
  int implied_count = 0;
  for (const MarkedBet* bet : bets) {
    if (Outcome(*bet, bet->last.line) == BetOutcome::kWon) ++summary.side_won;
    if (bet->fair_chance) {
      implied += *bet->fair_chance;
      ++implied_count;
    }
    first.push_back(TakenAt(*bet, bet->first));
    // Closing results cover only bets with a known close, so their count can differ from matches.
    if (bet->closing) closing.push_back(TakenAt(*bet, *bet->closing));
    if (bet->clv) clvs.push_back(*bet->clv);
  }
  summary.side_won_interval = WilsonInterval(summary.side_won, summary.matches);
  if (summary.matches > 0) {
    summary.side_won_share = static_cast<double>(summary.side_won) / summary.matches;
  }
  if (implied_count > 0) summary.implied_side = implied / implied_count;
  summary.at_first = SummariseBets(first);
  summary.with_closing = static_cast<int>(closing.size());
  summary.at_closing = SummariseBets(closing);
  summary.clv = SummariseClv(clvs);
  return summary;
}

}  // namespace

Bet TakenAt(const MarkedBet& bet, const PriceSeen& seen) {
  // A bet without a fair chance carries 0 as its market chance.
  return {bet.mark.side, Outcome(bet, seen.line), seen.price, bet.fair_chance.value_or(0)};
}

std::array<MarkRecordSummary, kMarkRows.size()> SummariseMarks(std::span<const MarkedBet> bets) {
  std::array<MarkRecordSummary, kMarkRows.size()> summaries;
  for (std::size_t i = 0; i < kMarkRows.size(); ++i) {
    std::vector<const MarkedBet*> of_row;
    for (const MarkedBet& bet : bets) {
      // Both sides of a value mark fall into the one value row.
      if (RowOf(bet.mark) == kMarkRows[i]) of_row.push_back(&bet);
    }
    summaries[i] = Summarise(kMarkRows[i], of_row);
  }
  return summaries;
}

}  // namespace kavero
