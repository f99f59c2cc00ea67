#pragma once
// Where a season file's header puts the columns read: the match's by one of
// their names, the prices by the pairs of names each choice of prices allows.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backtest/csv_fields.h"
#include "backtest/season_file.h"

namespace kavero {

using PriceColumnPairs = std::vector<std::pair<std::size_t, std::size_t>>;  // over, under

struct SeasonColumns {
  std::size_t home, away, home_goals, away_goals, date;
  std::optional<std::size_t> time, home_half, away_half, division, country, league, season;
  PriceColumnPairs bet, fair, close;  // empty where the header has none of the choice's pairs
};

// The columns of `header`; none where it lacks a match column, whose names
// `missing` then lists.
std::optional<SeasonColumns> FindSeasonColumns(const CsvHeader& header, const PriceSources& prices,
                                               std::string& missing);

}  // namespace kavero
