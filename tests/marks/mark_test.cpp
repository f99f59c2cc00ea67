/*
 * Checks the fixed encoding of marks and how step cells are coloured. Each mark, a rule with a
 * side, maps to one history bit, a record row and that row's CSV name. RowMarks folds a row's two
 * step colours and its goals model's edges into those bits. ApplyStepColours colours a step cell
 * only past its thresholds and otherwise leaves the earlier colour.
 */
#include "marks/indicators.h"

#include <gtest/gtest.h>

namespace kavero {
namespace {

using enum MarkRule;
using enum BetSide;

// The history keeps a sighting's marks as these bits: a changed bit would
// misread every history file already written.
TEST(Marks, KeepTheirBitsAndRecordRows) {
  const struct {
    Mark mark;
    int bit;
    MarkRow row;
    const char* name;  // in the marked bets' CSV and the compiled-in records
  } cases[] = {
      {{kStep1, kOver}, 1, MarkRow::kStep1Green, "step1_green"},
      {{kStep1, kUnder}, 2, MarkRow::kStep1Red, "step1_red"},
      {{kStep2, kOver}, 4, MarkRow::kStep2Green, "step2_green"},
      {{kStep2, kUnder}, 8, MarkRow::kStep2Red, "step2_red"},
      {{kValue, kUnder}, 16, MarkRow::kValue, "value"},
      {{kValue, kOver}, 32, MarkRow::kValue, "value"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarkBit(c.mark), c.bit);
    EXPECT_EQ(RowOf(c.mark), c.row) << c.bit;
    EXPECT_EQ(MarkRowName(c.row), c.name);
    // Both value marks share the kValue row, so that row cannot give the side back; only step rows
    // round-trip through MarkOf.
    if (c.mark.rule != kValue) {
      EXPECT_EQ(MarkOf(c.row), c.mark);
    }
  }
  // The step bits are 1 | 2 | 4 | 8 and the value bits are 16 | 32.
  EXPECT_EQ(kStepMarkBits, 15);
  EXPECT_EQ(kValueMarkBits, 48);
}

TEST(Marks, ARowShowsItsCellsColoursAndTheValueRule) {
  MatchRow row;
  EXPECT_EQ(RowMarks(row), 0);
  row.step1_colour = ColourOf(kOver);
  row.step2_colour = ColourOf(kUnder);
  EXPECT_EQ(row.step1_colour, CellColour::kGreen);
  EXPECT_EQ(row.step2_colour, CellColour::kRed);
  GoalsModel model;
  model.under.edge = kMarkedEdge;  // marked from the threshold on
  // This is below the threshold, so the over side adds no value bit.
  model.over.edge = 0.0499;
  row.goals_model = model;
  EXPECT_EQ(RowMarks(row),
            MarkBit({kStep1, kOver}) | MarkBit({kStep2, kUnder}) | MarkBit({kValue, kUnder}));
  EXPECT_TRUE(ValueMarked(0.02, 0.02));
  EXPECT_FALSE(ValueMarked(0.019, 0.02));
}

TEST(IndicatorColours, ThresholdsAtTheirEdges) {
  using enum CellColour;
  // On a fresh row, kNone means the value fell between the bounds: step 1 colours at ±5 but not at
  // ±4.75, and step 2 turns green at 2.7 but not at 2.6875.
  const struct {
    IndicatorValues steps;
    CellColour colour1, colour2;
  } cases[] = {
      {{-5, 2}, kRed, kRed},           {{5, 2.7}, kGreen, kGreen},
      {{-4.75, 2.6875}, kNone, kNone}, {{4.75, 2.71875}, kNone, kGreen},
      {{0, 0}, kNone, kRed},           {{-10, 10}, kRed, kGreen},
  };
  for (const auto& c : cases) {
    MatchRow row;
    ApplyStepColours(row, c.steps);
    EXPECT_EQ(row.step1_colour, c.colour1) << c.steps[0];
    EXPECT_EQ(row.step2_colour, c.colour2) << c.steps[1];
  }
}

TEST(IndicatorColours, ValueBetweenTheBoundsKeepsTheColour) {
  MatchRow row;
  ApplyStepColours(row, {5, 2});
  ApplyStepColours(row, {0, 2.5});
  EXPECT_EQ(row.step1_colour, CellColour::kGreen);
  EXPECT_EQ(row.step2_colour, CellColour::kRed);
  ApplyStepColours(row, {-6, 3});
  EXPECT_EQ(row.step1_colour, CellColour::kRed);
  EXPECT_EQ(row.step2_colour, CellColour::kGreen);
}

}  // namespace
}  // namespace kavero
