#include "marks/mark.h"

namespace kavero {
namespace {

// The side a step cell's colour says; nothing while uncoloured.
std::optional<BetSide> SideOf(CellColour colour) {
  if (colour == CellColour::kNone) return std::nullopt;
  return colour == CellColour::kGreen ? BetSide::kOver : BetSide::kUnder;
}

}  // namespace

StepThresholds ThresholdsOf(MarkRule step) {
  return step == MarkRule::kStep1 ? kStep1Thresholds : kStep2Thresholds;
}

std::optional<BetSide> StepMark(MarkRule step, double value) {
  const StepThresholds thresholds = ThresholdsOf(step);
  if (value >= thresholds.green_from) return BetSide::kOver;
  if (value <= thresholds.red_up_to) return BetSide::kUnder;
  return std::nullopt;
}

bool ValueMarked(double edge, double from) {
  return edge >= from;
}

CellColour ColourOf(BetSide side) {
  return side == BetSide::kOver ? CellColour::kGreen : CellColour::kRed;
}

int RowMarks(const MatchRow& row) {
  int marks = 0;
  if (const auto side = SideOf(row.step1_colour)) marks |= MarkBit({MarkRule::kStep1, *side});
  if (const auto side = SideOf(row.step2_colour)) marks |= MarkBit({MarkRule::kStep2, *side});
  if (row.goals_model) {
    for (const BetSide side : {BetSide::kUnder, BetSide::kOver}) {
      const SideOutlook& outlook =
          side == BetSide::kUnder ? row.goals_model->under : row.goals_model->over;
      if (ValueMarked(outlook.edge)) marks |= MarkBit({MarkRule::kValue, side});
    }
  }
  return marks;
}

MarkRow RowOf(Mark mark) {
  const bool over = mark.side == BetSide::kOver;
  switch (mark.rule) {
    case MarkRule::kStep1:
      return over ? MarkRow::kStep1Green : MarkRow::kStep1Red;
    case MarkRule::kStep2:
      return over ? MarkRow::kStep2Green : MarkRow::kStep2Red;
    case MarkRule::kValue:
      return MarkRow::kValue;
  }
  return MarkRow::kValue;
}

}  // namespace kavero
