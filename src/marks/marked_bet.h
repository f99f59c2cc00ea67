#pragma once
// One marked bet of a settled match, as the record of the marks reads them.
#include <optional>
#include <string>

#include "marks/mark.h"

namespace kavero {

struct PriceSeen {
  std::string stamp;  // "yyyy-mm-dd hh:mm" of the run
  double line = 0;    // the offered total
  double price = 0;   // the marked side's odds
};

struct MarkedBet {
  Mark mark;                                           // its rule and the side it points to
  std::string day, kickoff, championship, home, away;  // names as the line wrote them
  int home_goals = 0, away_goals = 0;
  PriceSeen first;  // first seen
  PriceSeen last;   // last seen before kick-off
  // The closing price: the last seen before a kick-off the line gave as a
  // time (then the same as `last`); nothing when the kick-off is not known.
  std::optional<PriceSeen> closing;
  // Closing-line value of the first-seen price: that price × the side's fair
  // chance at the closing sighting (1/price of each side, scaled to add up
  // to 1) − 1. Only when the closing sighting is on the first's total.
  std::optional<double> clv;
  // At the last sighting that carried a goals model: the market's chance of
  // the marked side with the margin removed, and the model's own chance.
  std::optional<double> fair_chance, model_chance;
};

}  // namespace kavero
