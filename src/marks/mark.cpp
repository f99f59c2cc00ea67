/*
 * Maps marks to cell colours and record rows by scanning kRecordRows.
 */
#include "marks/mark.h"

namespace kavero {

bool ValueMarked(double edge, double from) {
  return edge >= from;
}

CellColour ColourOf(BetSide side) {
  return side == BetSide::kOver ? CellColour::kGreen : CellColour::kRed;
}

MarkRow RowOf(Mark mark) {
  for (const auto& [row, row_mark] : kRecordRows) {
    // A value mark matches the value row whichever side it points to.
    if (row_mark == mark || (mark.rule == MarkRule::kValue && row_mark.rule == mark.rule)) {
      return row;
    }
  }
  return MarkRow::kValue;
}

Mark MarkOf(MarkRow row) {
  for (const auto& [of_row, mark] : kRecordRows) {
    if (of_row == row) return mark;
  }
  return {MarkRule::kValue, BetSide::kOver};
}

}  // namespace kavero
