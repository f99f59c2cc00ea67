#pragma once
// Which over and under 2.5 prices of a season file a backtest bets at.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavero {

struct PriceColumns {
  std::string over, under;
};

// The column pairs to try, in order; a row takes the first pair it has both prices of.
struct PriceChoice {
  std::string name;
  std::vector<PriceColumns> candidates;
  // A file takes the first pair its header holds for all its rows, so that
  // one file's prices all come from one source.
  bool one_per_file = false;
};

// "average" (before the match: Avg, or BbAv in older files), "closing" (AvgC),
// "best" (Max, or BbMx), or a bookmaker's column prefix as the files write it
// ("B365", "P"; "PS" and "PSC" stand for "P" and "PC"). Nothing for any other text.
std::optional<PriceChoice> ChoosePrices(std::string_view name);

// "Avg>2.5, Avg<2.5 / BbAv>2.5, BbAv<2.5": the columns, alternatives apart.
std::string ColumnNames(const PriceChoice& choice);

// The closing prices a closing-line value is measured against where the user
// names none: Pinnacle's closing prices where a file has them, else the average's.
PriceChoice DefaultClosingPrices();

}  // namespace kavero
