/*
 * Runs the indicator list: each entry's function pointer computes a value from both teams' recent
 * results, its member pointers read and colour that value's cell on a match row, and the colours,
 * with the goals model's value edges, become the mark bits the history stores.
 */
#include "marks/indicators.h"

#include "marks/step_indicators.h"

namespace kavero {
namespace {

// The side a step cell's colour says; nothing while uncoloured.
std::optional<BetSide> SideOf(CellColour colour) {
  if (colour == CellColour::kNone) return std::nullopt;
  return colour == CellColour::kGreen ? BetSide::kOver : BetSide::kUnder;
}

}  // namespace

double Step1Of(const TeamsRecent& teams) {
  return ComputeStep1(teams.home, teams.away);
}

double Step2Of(const TeamsRecent& teams) {
  return ComputeStep2(teams.home, teams.away, teams.home_name, teams.away_name);
}

IndicatorValues ComputeIndicators(const TeamsRecent& teams) {
  IndicatorValues values{};
  // Indices follow kIndicators, so values[i] belongs to kIndicators[i].
  for (std::size_t i = 0; i < kIndicators.size(); ++i) values[i] = kIndicators[i].compute(teams);
  return values;
}

IndicatorValues IndicatorsOf(const MatchRow& row) {
  IndicatorValues values{};
  for (std::size_t i = 0; i < kIndicators.size(); ++i) values[i] = row.*kIndicators[i].value;
  return values;
}

const Indicator* IndicatorOf(MarkRule rule) {
  for (const Indicator& indicator : kIndicators) {
    if (indicator.rule == rule) return &indicator;
  }
  // The value rule has no entry, so it falls here.
  return nullptr;
}

std::optional<BetSide> StepMark(const Indicator& indicator, double value) {
  // Green is checked first, so a value at both thresholds reads as over. With Step2's {2, 2.7},
  // 2.9 gives over, 1.8 under, 2.3 nothing.
  if (value >= indicator.thresholds.green_from) return BetSide::kOver;
  if (value <= indicator.thresholds.red_up_to) return BetSide::kUnder;
  return std::nullopt;
}

std::string MarkRowName(MarkRow row) {
  const Mark mark = MarkOf(row);
  const Indicator* indicator = IndicatorOf(mark.rule);
  if (!indicator) return "value";
  return std::string(indicator->column) + (mark.side == BetSide::kOver ? "_green" : "_red");
}

void ApplyStepColours(MatchRow& row, const IndicatorValues& values) {
  for (std::size_t i = 0; i < kIndicators.size(); ++i) {
    if (const auto side = StepMark(kIndicators[i], values[i])) {
      row.*kIndicators[i].colour = ColourOf(*side);
    }
  }
}

int RowMarks(const MatchRow& row) {
  int marks = 0;
  for (const Indicator& indicator : kIndicators) {
    if (const auto side = SideOf(row.*indicator.colour)) marks |= MarkBit({indicator.rule, *side});
  }
  if (row.goals_model) {
    for (const BetSide side : {BetSide::kUnder, BetSide::kOver}) {
      const SideOutlook& outlook =
          side == BetSide::kUnder ? row.goals_model->under : row.goals_model->over;
      // Each side of the goals model is marked at the window's default edge of 0.05, one bit per
      // side.
      if (ValueMarked(outlook.edge)) marks |= MarkBit({MarkRule::kValue, side});
    }
  }
  return marks;
}

}  // namespace kavero
