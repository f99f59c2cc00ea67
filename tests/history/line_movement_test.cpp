/*
 * Checks MovementHint's one-line text for a line's move between its first and later sightings, and
 * that a line that never moved gives no text. Each case picks a movement, a side, a language and a
 * decimal separator. The percentage is the later price over the first, less one: 1.80 / 1.95 − 1 ≈
 * −7.7 % for under.
 */
#include "history/line_movement.h"

#include <gtest/gtest.h>

namespace kavero::history {
namespace {

TEST(MovementHintTest, SaysWhereTheOddsStoodAndHowFarTheyMoved) {
  const LineMovement moved{{"10:02", "2.5", "1.95", "1.85"}, {"12:30", "2.5", "1.80", "2.00"}};
  // The total moved from 2.5 to 3, so each price carries its total in brackets; over goes 2.10 /
  // 1.85 − 1 ≈ +13.5 %.
  const LineMovement new_total{{"10:02", "2.5", "1.95", "1.85"}, {"12:30", "3", "1.70", "2.10"}};
  // Past kick-off: the closing price beside the first, whatever the line says now.
  const LineMovement closed{{"10:02", "2.5", "1.95", "1.85"},
                            {"19:30", "2.5", "3.00", "1.30"},
                            LineSighting{"17:45", "2.5", "1.80", "2.00"}};
  // The separator only changes the percentage: with ',' the over move prints as "+8,1 %".
  struct Case {
    const LineMovement* movement;
    BetSide side;
    Language language;
    char separator;
    std::string hint;
  };
  const Case cases[] = {
      {&moved, BetSide::kUnder, Language::kEnglish, '.',
       "1.95 at 10:02 \u2192 1.80 now, \u22127.7 %"},
      {&moved, BetSide::kOver, Language::kEnglish, ',', "1.85 at 10:02 \u2192 2.00 now, +8,1 %"},
      {&moved, BetSide::kUnder, Language::kRussian, '.',
       "1.95 \u0432 10:02 \u2192 1.80 \u0441\u0435\u0439\u0447\u0430\u0441, \u22127.7 %"},
      {&new_total, BetSide::kOver, Language::kEnglish, '.',
       "1.85 (2.5) at 10:02 \u2192 2.10 (3) now, +13.5 %"},
      {&closed, BetSide::kUnder, Language::kEnglish, '.',
       "1.95 at 10:02 \u2192 1.80 at the close, \u22127.7 %"},
      {&closed, BetSide::kOver, Language::kRussian, ',',
       "1.85 \u0432 10:02 \u2192 2.00 \u043f\u0440\u0438 "
       "\u0437\u0430\u043a\u0440\u044b\u0442\u0438\u0438, "
       "+8,1 %"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MovementHint(*c.movement, c.side, c.language, c.separator), c.hint);
  }
  // With unchanged prices Moved() is false, and the hint is empty rather than a 0 % move.
  const LineMovement still{{"10:02", "2.5", "1.95", "1.85"}, {"12:30", "2.5", "1.95", "1.85"}};
  EXPECT_FALSE(still.Moved());
  EXPECT_EQ(MovementHint(still, BetSide::kUnder, Language::kEnglish, '.'), "");
}

}  // namespace
}  // namespace kavero::history
