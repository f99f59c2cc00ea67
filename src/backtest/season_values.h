#pragma once
// The values of a season file's row, each read from its cell and held against
// what a real match can be: a value beyond belief is noted.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backtest/season_columns.h"
#include "backtest/season_file.h"
#include "backtest/season_notes.h"
#include "base/dates.h"

namespace kavero {

// The trimmed cell at `column`; empty past the row's end or for a column the file lacks.
std::string_view CellAt(const std::vector<std::string>& fields, std::size_t column);
std::string_view CellAt(const std::vector<std::string>& fields, std::optional<std::size_t> column);

// "dd/mm/yy" or "dd/mm/yyyy"; two-digit years from 50 on are the 1900s.
std::optional<Date> ReadDate(std::string_view text);

// "hh:mm" as minutes after midnight.
std::optional<int> ReadTime(std::string_view text);

// A team's goals; a cell that is no count, or one above kMostGoals, is noted
// on `line` and gives false: the row is left out.
bool ReadGoals(std::string_view cell, int line, SeasonNotes& notes, int& goals);

// The first column pair with both prices. Empty or 0 is no price; another
// price that is not a number above 1 is noted and counts as missing; a price
// above the highest drops the row (false); a pair no book would offer is noted
// and not used.
bool ReadPrices(const std::vector<std::string>& fields, const PriceColumnPairs& columns, int line,
                SeasonNotes& notes, PricePair& pair);

}  // namespace kavero
