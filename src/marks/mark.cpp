#include "marks/mark.h"

#include <utility>

namespace kavero {
namespace {

// The record rows and the marks they count; the value row counts both sides.
constexpr std::array<std::pair<MarkRow, Mark>, 5> kRowMarks = {{
    {MarkRow::kStep1Green, {MarkRule::kStep1, BetSide::kOver}},
    {MarkRow::kStep1Red, {MarkRule::kStep1, BetSide::kUnder}},
    {MarkRow::kStep2Green, {MarkRule::kStep2, BetSide::kOver}},
    {MarkRow::kStep2Red, {MarkRule::kStep2, BetSide::kUnder}},
    {MarkRow::kValue, {MarkRule::kValue, BetSide::kOver}},
}};

}  // namespace

bool ValueMarked(double edge, double from) {
  return edge >= from;
}

CellColour ColourOf(BetSide side) {
  return side == BetSide::kOver ? CellColour::kGreen : CellColour::kRed;
}

MarkRow RowOf(Mark mark) {
  for (const auto& [row, row_mark] : kRowMarks) {
    if (row_mark == mark || (mark.rule == MarkRule::kValue && row_mark.rule == mark.rule)) {
      return row;
    }
  }
  return MarkRow::kValue;
}

Mark MarkOf(MarkRow row) {
  for (const auto& [of_row, mark] : kRowMarks) {
    if (of_row == row) return mark;
  }
  return {MarkRule::kValue, BetSide::kOver};
}

}  // namespace kavero
