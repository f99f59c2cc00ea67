/*
 * MarkedBets rebuilds, for each settled match in a day range, the bets its marks pointed to before
 * kick-off. Matches with exactly one recorded result are read in day and kick-off order. Each
 * match's sightings before kick-off are loaded and folded into one set of marks. Every mark set in
 * it yields a bet carrying the first and last prices for its side, a closing price and closing
 * line value when kick-off is stamped, and the chances from the latest goals model. An exception
 * empties the whole list.
 */
#include <sqlite3.h>

#include "base/scores.h"
#include "history/day_text.h"
#include "history/history_store.h"
#include "marks/mark.h"

namespace kavero::history {
namespace {

struct Sighting {
  std::string stamp, total, under, over;
  std::optional<double> step1, chance_under, chance_over, fair_under, fair_over;
  int marks = 0;
};

std::optional<PriceSeen> Price(const Sighting& seen, BetSide side) {
  // If either the total or the side's price fails to parse, the price is dropped, and with it the
  // bet for that mark.
  const auto line = ReadDecimal(seen.total);
  const auto price = ReadDecimal(side == BetSide::kUnder ? seen.under : seen.over);
  if (!line || !price) return std::nullopt;
  return PriceSeen{seen.stamp, *line, *price};
}

// The marks the match carried when last assessed before kick-off: the step
// marks of the last sighting with steps read, the value marks of the last with
// a goals model (a run that read no statistics takes no mark away).
int MarksBeforeKickOff(const std::vector<Sighting>& seen) {
  int marks = 0;
  bool steps = false, value = false;
  // Walks newest first and takes each kind of bit only once. With sightings A (steps read, a step
  // mark) then B (no steps read), the step bits come from A, since B took none away.
  for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
    if (!steps && it->step1) {
      marks |= it->marks & kStepMarkBits;
      steps = true;
    }
    if (!value && it->chance_over) {
      marks |= it->marks & kValueMarkBits;
      value = true;
    }
  }
  return marks;
}

const Sighting* LastWithModel(const std::vector<Sighting>& seen) {
  for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
    if (it->chance_over) return &*it;
  }
  return nullptr;
}

}  // namespace

std::vector<MarkedBet> HistoryStore::MarkedBets(std::optional<int> last_days, const Date& today) {
  std::vector<MarkedBet> bets;
  if (!db_.IsOpen()) return bets;
  try {
    // Settled: exactly one score recorded, no conflict.
    Statement matches(db_.handle(),
                      "SELECT m.id, m.day, m.kickoff, m.championship, th.line_name, ta.line_name, "
                      "r.home_goals, r.away_goals, m.kickoff_at FROM matches m "
                      "JOIN teams th ON th.id = m.home JOIN teams ta ON ta.id = m.away "
                      "JOIN results r ON r.match = m.id WHERE m.day BETWEEN ?1 AND ?2 "
                      "GROUP BY m.id HAVING COUNT(*) = 1 ORDER BY m.day, m.kickoff, m.id");
    // The join with results gives one row per result, so HAVING COUNT(*) = 1 keeps only matches
    // with a single score. Without last_days, the lower bound is the text "0000".
    matches.BindText(1, last_days ? DayKey(DaysBefore(today, *last_days)) : std::string("0000"));
    matches.BindText(2, DayKey(today));
    Statement sightings(db_.handle(),
                        "SELECT r.local_stamp, total, under, over, step1, chance_under, "
                        "chance_over, fair_under, fair_over, marks FROM sightings s "
                        "JOIN runs r ON r.id = s.first_run WHERE s.match = ?1 "
                        "AND r.local_stamp < ?2 ORDER BY s.id");
    while (matches.Step() == SQLITE_ROW) {
      MarkedBet bet;
      bet.day = matches.Text(1);
      bet.kickoff = matches.Text(2);
      bet.championship = matches.Text(3);
      bet.home = matches.Text(4);
      bet.away = matches.Text(5);
      bet.home_goals = static_cast<int>(matches.Int(6));
      bet.away_goals = static_cast<int>(matches.Int(7));
      std::vector<Sighting> seen;
      const std::optional<std::string> kickoff_at =
          matches.IsNull(8) ? std::nullopt : std::optional<std::string>(matches.Text(8));
      // A match with no kickoff_at is bounded by its day and kick-off texts joined by a space, the
      // same fallback Prune uses.
      sightings.Bind(1, matches.Int(0))
          .BindText(2, kickoff_at.value_or(bet.day + " " + bet.kickoff));
      while (sightings.Step() == SQLITE_ROW) {
        seen.push_back({sightings.Text(0), sightings.Text(1), sightings.Text(2), sightings.Text(3),
                        sightings.Real(4), sightings.Real(5), sightings.Real(6), sightings.Real(7),
                        sightings.Real(8), static_cast<int>(sightings.Int(9))});
      }
      // Reset lets the one prepared statement be bound again for the next match.
      sightings.Reset();
      if (seen.empty()) continue;
      const int marks = MarksBeforeKickOff(seen);
      const Sighting* model = LastWithModel(seen);
      // Each mark bit that is set produces its own bet; bet is reused, so all of them share its
      // match fields.
      for (const Mark mark : kMarks) {
        if ((marks & MarkBit(mark)) == 0) continue;
        const auto first = Price(seen.front(), mark.side);
        const auto last = Price(seen.back(), mark.side);
        if (!first || !last) continue;  // no price that could have been taken
        bet.mark = mark;
        bet.first = *first;
        bet.last = *last;
        if (kickoff_at) {
          // The last sighting before kick-off stands as the closing price.
          bet.closing = *last;
          const auto under = ReadDecimal(seen.back().under);
          const auto over = ReadDecimal(seen.back().over);
          // The closing prices say something of the first only on its own total.
          if (under && over && first->line == last->line) {
            bet.clv = ClosingLineValue(first->price, mark.side, *under, *over);
          }
        }
        if (model) {
          const bool under = mark.side == BetSide::kUnder;
          bet.fair_chance = under ? model->fair_under : model->fair_over;
          bet.model_chance = under ? model->chance_under : model->chance_over;
        }
        bets.push_back(bet);
      }
    }
  } catch (...) {
    bets.clear();
  }
  return bets;
}

}  // namespace kavero::history
