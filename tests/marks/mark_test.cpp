#include "marks/mark.h"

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
  } cases[] = {
      {{kStep1, kOver}, 1, MarkRow::kStep1Green}, {{kStep1, kUnder}, 2, MarkRow::kStep1Red},
      {{kStep2, kOver}, 4, MarkRow::kStep2Green}, {{kStep2, kUnder}, 8, MarkRow::kStep2Red},
      {{kValue, kUnder}, 16, MarkRow::kValue},    {{kValue, kOver}, 32, MarkRow::kValue},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarkBit(c.mark), c.bit);
    EXPECT_EQ(RowOf(c.mark), c.row) << c.bit;
  }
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
  model.over.edge = 0.0499;
  row.goals_model = model;
  EXPECT_EQ(RowMarks(row),
            MarkBit({kStep1, kOver}) | MarkBit({kStep2, kUnder}) | MarkBit({kValue, kUnder}));
  EXPECT_TRUE(ValueMarked(0.02, 0.02));
  EXPECT_FALSE(ValueMarked(0.019, 0.02));
}

}  // namespace
}  // namespace kavero
