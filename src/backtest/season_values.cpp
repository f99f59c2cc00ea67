/*
 * Reads a row's values from their cells and checks them. Dates, times, goals and price pairs are
 * parsed, and each value that is malformed or beyond belief is reported through SeasonNotes on the
 * row's line. The boolean results tell the caller whether to keep or drop the row.
 */
#include "backtest/season_values.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/scores.h"
#include "base/text_cuts.h"

namespace kavero {

std::string_view CellAt(const std::vector<std::string>& fields, std::size_t column) {
  return column < fields.size() ? Trim(fields[column]) : std::string_view();
}

std::string_view CellAt(const std::vector<std::string>& fields, std::optional<std::size_t> column) {
  return column ? CellAt(fields, *column) : std::string_view();
}

std::optional<Date> ReadDate(std::string_view text) {
  std::string dotted(Trim(text));
  // Slashes become dots so that "dd/mm/yy" and "dd/mm/yyyy" both go through the day.month.year
  // parser.
  std::replace(dotted.begin(), dotted.end(), '/', '.');
  auto date = ParseDayMonthYear(dotted);
  // Counts the characters after the last dot: "01.08.23" gives 2 and "01.08.2023" gives 4.
  const bool short_year = dotted.size() - dotted.rfind('.') - 1 == 2;
  // A two-digit year read as 2050 or later is moved back a century, so a date read as 2098 becomes
  // 1998, while one read as 2023 stays.
  if (date && short_year && date->year >= 2050) date->year -= 100;
  return date;
}

std::optional<int> ReadTime(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const int hours = DigitsToInt(text.substr(0, colon));
  const int minutes = DigitsToInt(text.substr(colon + 1));
  // "19:45" gives 1185; "24:00" is rejected by the range check, and "7" has no colon and gives no
  // time.
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

bool ReadGoals(std::string_view cell, int line, SeasonNotes& notes, int& goals) {
  goals = DigitsToInt(cell);
  if (goals < 0) {
    // A cell of digits only, longer than two, that still fails to read is noted as too high a
    // score; anything else is noted as a bad score.
    notes.Add(line,
              cell.size() > 2 && std::all_of(cell.begin(), cell.end(),
                                             [](char c) { return c >= '0' && c <= '9'; })
                  ? InputProblem::kScoreTooHigh
                  : InputProblem::kBadScore,
              std::string(cell));
    return false;
  }
  if (goals <= kMostGoals) return true;
  notes.Add(line, InputProblem::kScoreTooHigh, std::string(cell));
  return false;
}

bool ReadPrices(const std::vector<std::string>& fields, const PriceColumnPairs& columns, int line,
                SeasonNotes& notes, PricePair& pair) {
  for (const auto& [over_column, under_column] : columns) {
    const auto over = CellAt(fields, over_column);
    const auto under = CellAt(fields, under_column);
    // Some files write 0 where a source had no price.
    if (over.empty() || under.empty() || ReadDecimal(over) == 0.0 || ReadDecimal(under) == 0.0) {
      continue;
    }
    PricePair read;
    bool usable = true;
    // Both sides are checked in turn, so a bad over price and a bad under price each get their own
    // note.
    for (const auto& [cell, value] : {std::pair{over, &read.over}, std::pair{under, &read.under}}) {
      const auto number = ReadDecimal(cell);
      if (number && *number > kHighestPrice && std::isfinite(*number)) {
        notes.Add(line, InputProblem::kPriceTooHigh, std::string(cell));
        return false;
      }
      if (number && *number > 1 && std::isfinite(*number)) {
        *value = *number;
      } else {
        notes.Add(line, InputProblem::kBadPrice, std::string(cell));
        usable = false;
      }
    }
    // A pair with a bad price ends the search: the row is kept without this price, and later pairs
    // are not tried.
    if (!usable) return true;
    // With 1.90 and 1.95 the sum is 0.526 + 0.513 = 1.039, inside 0.8 to 1.5; with 1.10 and 1.10
    // it is 1.818, so the pair is noted and not used.
    const double book = 1 / read.over + 1 / read.under;
    if (book < kLeastBook || book > kMostBook) {
      notes.Add(line, InputProblem::kUnlikelyPrices,
                std::string(over) + " / " + std::string(under));
      return true;
    }
    pair = read;
    return true;
  }
  // When no pair has both prices, `pair` is left as the caller passed it.
  return true;
}

}  // namespace kavero
