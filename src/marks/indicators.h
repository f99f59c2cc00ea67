#pragma once
// The indicators: each reads the two teams' last four results, holds a column
// of the match table and colours it green (over) or red (under) by its
// thresholds. The analysis, the history and the backtest go through this list
// alone; an indicator is added here (with its rule and record rows in mark.h),
// plus its column on MatchRow and its words and cells in the window.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/language.h"
#include "base/match_table.h"
#include "marks/mark.h"
#include "stats/match_stats.h"

namespace kavero {

// What an indicator is computed from: each team's recent results, latest
// first, and the names by which their "Home - Away" texts name the two teams.
struct TeamsRecent {
  const RecentResults& home;
  const RecentResults& away;
  std::string_view home_name, away_name;
};

// Where a step's cell turns red (at or below) and green (at or above).
struct StepThresholds {
  double red_up_to = 0, green_from = 0;
};

struct Indicator {
  MarkRule rule = MarkRule::kStep1;
  std::string_view label, russian_label;  // as the window and reports name it, in UTF-8
  std::string_view column;                // as files and the history's columns name it
  StepThresholds thresholds;
  double (*compute)(const TeamsRecent&) = nullptr;
  double MatchRow::*value = nullptr;
  CellColour MatchRow::*colour = nullptr;
  std::string_view Label(Language language) const {
    return language == Language::kRussian ? russian_label : label;
  }
};

double Step1Of(const TeamsRecent& teams);
double Step2Of(const TeamsRecent& teams);

inline constexpr std::array<Indicator, 2> kIndicators = {{
    {MarkRule::kStep1,
     "Step1",
     "Шаг1",
     "step1",
     {-5, 5},
     &Step1Of,
     &MatchRow::step1,
     &MatchRow::step1_colour},
    {MarkRule::kStep2,
     "Step2",
     "Шаг2",
     "step2",
     {2, 2.7},
     &Step2Of,
     &MatchRow::step2,
     &MatchRow::step2_colour},
}};

// One value per indicator, in kIndicators' order.
using IndicatorValues = std::array<double, kIndicators.size()>;

IndicatorValues ComputeIndicators(const TeamsRecent& teams);
// The values a row's indicator columns hold.
IndicatorValues IndicatorsOf(const MatchRow& row);

// The indicator whose rule this is; nullptr for the value rule.
const Indicator* IndicatorOf(MarkRule rule);

// Green says over, red says under; nothing in between.
std::optional<BetSide> StepMark(const Indicator& indicator, double value);

// A record row's name in files: "step1_green", "step1_red", ..., "value".
std::string MarkRowName(MarkRow row);

// Colours each indicator's cell by its mark. Values in between keep whatever
// colour the cell had.
void ApplyStepColours(MatchRow& row, const IndicatorValues& values);

// The marks a row shows, one bit each as the history stores them: its cells'
// colours and the value rule on its goals model.
int RowMarks(const MatchRow& row);

}  // namespace kavero
