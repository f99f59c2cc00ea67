#pragma once
// The window's marks: which rule marks a row, which side of the total it
// points to, and how its cell shows it. The indicators' thresholds are in
// indicators.h; the value rule is written here alone: the cell colours, the
// history, the backtest and the header hints all ask these.
#include <array>
#include <cstddef>

#include "base/match_table.h"

namespace kavero {

enum class BetSide { kUnder, kOver };

// The indicators, whose cells turn green (over) or red (under), and the goals
// model's value rule, which marks an odds cell bold on pale blue.
enum class MarkRule { kStep1, kStep2, kValue };

struct Mark {
  MarkRule rule = MarkRule::kStep1;
  BetSide side = BetSide::kOver;
  friend constexpr bool operator==(Mark, Mark) = default;
};

// Every mark a row can carry, in the order of their bits in the history: a
// new rule's marks go at the end, so that stored bits keep their meaning.
inline constexpr std::array<Mark, 6> kMarks = {{{MarkRule::kStep1, BetSide::kOver},
                                                {MarkRule::kStep1, BetSide::kUnder},
                                                {MarkRule::kStep2, BetSide::kOver},
                                                {MarkRule::kStep2, BetSide::kUnder},
                                                {MarkRule::kValue, BetSide::kUnder},
                                                {MarkRule::kValue, BetSide::kOver}}};

// The edge from which an odds cell is marked.
inline constexpr double kMarkedEdge = 0.05;
// The value rule: a side whose expected return beyond the stake is at least
// `from` is marked (the backtest tries other thresholds than the window's).
bool ValueMarked(double edge, double from = kMarkedEdge);

// A step mark's cell colour: green over, red under.
CellColour ColourOf(BetSide side);

// One bit per mark, as the history stores them.
constexpr int MarkBit(Mark mark) {
  for (std::size_t i = 0; i < kMarks.size(); ++i) {
    if (kMarks[i] == mark) return 1 << static_cast<int>(i);
  }
  return 0;
}
constexpr int RuleBits(MarkRule rule) {
  int bits = 0;
  for (const Mark mark : kMarks) bits |= mark.rule == rule ? MarkBit(mark) : 0;
  return bits;
}
inline constexpr int kValueMarkBits = RuleBits(MarkRule::kValue);
inline constexpr int kStepMarkBits = ((1 << kMarks.size()) - 1) & ~kValueMarkBits;

// The rows of a mark's record: each step mark one, both sides of the value
// mark one.
enum class MarkRow { kStep1Green, kStep1Red, kStep2Green, kStep2Red, kValue };
// Each row with the mark it counts; the value row counts both sides (given as over).
struct RecordRow {
  MarkRow row = MarkRow::kValue;
  Mark mark;
};
inline constexpr std::array<RecordRow, 5> kRecordRows = {{
    {MarkRow::kStep1Green, {MarkRule::kStep1, BetSide::kOver}},
    {MarkRow::kStep1Red, {MarkRule::kStep1, BetSide::kUnder}},
    {MarkRow::kStep2Green, {MarkRule::kStep2, BetSide::kOver}},
    {MarkRow::kStep2Red, {MarkRule::kStep2, BetSide::kUnder}},
    {MarkRow::kValue, {MarkRule::kValue, BetSide::kOver}},
}};
inline constexpr std::array<MarkRow, kRecordRows.size()> kMarkRows = [] {
  std::array<MarkRow, kRecordRows.size()> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = kRecordRows[i].row;
  return rows;
}();
MarkRow RowOf(Mark mark);
// A row's rule and, for a step mark, its side.
Mark MarkOf(MarkRow row);

}  // namespace kavero
