/*
 * Sorts input problems into those whose row or file is kept and those that leave it out.
 */
#include "backtest/input_notes.h"

namespace kavero {

bool DropsInput(InputProblem problem) {
  // The five listed problems keep their row or file; any other value falls to default and drops
  // it.
  switch (problem) {
    case InputProblem::kBadTime:
    case InputProblem::kBadPrice:
    case InputProblem::kNotUtf8Names:
    case InputProblem::kUnlikelyPrices:
    case InputProblem::kNoPriceColumns:
      return false;
    default:
      return true;
  }
}

}  // namespace kavero
