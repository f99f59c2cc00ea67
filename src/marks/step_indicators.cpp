/*
 * Scores each team's four latest results from their score texts: Step1 adds points for goal-rich
 * matches where both sides scored, Step2 averages weighted goals for and against, and a table with
 * fewer than four rows makes either 0.
 */
#include "marks/step_indicators.h"

#include <span>

#include "base/scores.h"
#include "base/text_cuts.h"

namespace kavero {
namespace {

constexpr std::size_t kRowsUsed = 4;

bool BothUsable(const RecentResults& first, const RecentResults& second) {
  return first.size() >= kRowsUsed && second.size() >= kRowsUsed;
}

std::span<const RecentResult> RowsUsed(const RecentResults& table) {
  return std::span(table).first(kRowsUsed);
}

double Step1Points(const RecentResult& row) {
  const int home = ScorePart(row.score, 1);
  const int away = ScorePart(row.score, 2);
  const long long goals = static_cast<long long>(home) + away;  // no overflow on absurd scores
  double points = 0;
  if (goals > 2) points += 0.5;
  if (home > 0 && away > 0) points += 0.75;
  if (goals < 3) points -= 0.5;
  if (home == 0 || away == 0) points -= 0.75;
  // Each row gives between −1.25 (under three goals, a side blank) and 1.25, so eight rows keep
  // Step1 within ±10.
  return points;
}

// Weighted goals scored plus goals conceded by the named side over its four matches.
double Step2Goals(const RecentResults& table, std::string_view name) {
  double scored = 0;
  double conceded = 0;
  for (const auto& row : RowsUsed(table)) {
    const int home = ScorePart(row.score, 1);
    const int away = ScorePart(row.score, 2);
    // A name position below 3 counts the side as at home, both its goals weighted 1.5; otherwise
    // its away goals count double and the conceded home goals once.
    if (TextPos(name, row.match) < 3) {
      scored += 1.5 * home;
      conceded += 1.5 * away;
    } else {
      scored += 2.0 * away;
      conceded += home;
    }
  }
  return scored / 4 + conceded / 4;
}

}  // namespace

double ComputeStep1(const RecentResults& first, const RecentResults& second) {
  if (!BothUsable(first, second)) return 0;
  double sum = 0;
  for (const auto& row : RowsUsed(first)) sum += Step1Points(row);
  for (const auto& row : RowsUsed(second)) sum += Step1Points(row);
  return sum;
}

double ComputeStep2(const RecentResults& first, const RecentResults& second,
                    std::string_view first_name, std::string_view second_name) {
  if (!BothUsable(first, second)) return 0;
  return (Step2Goals(first, first_name) + Step2Goals(second, second_name)) / 4;
}

}  // namespace kavero
