#pragma once
// One football-data.co.uk CSV file: a division's season, or the extra leagues'
// file of many seasons. Columns are found by their header names.
#include <atomic>
#include <cstdint>
#include <deque>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backtest/input_notes.h"
#include "backtest/price_choice.h"
#include "base/dates.h"

namespace kavero {

// An over and an under price; 0 where the file gives none.
struct PricePair {
  double over = 0, under = 0;
  bool Both() const { return over > 0 && under > 0; }
};

struct PastMatch {
  Date date;
  int kickoff = -1;        // minutes after midnight; -1 without a time
  std::string home, away;  // UTF-8
  int home_goals = 0, away_goals = 0;
  int home_half = -1, away_half = -1;  // -1 where the file gives no half-time score
  // Into the file's labels: "Div", and the extra leagues' "Country League" and
  // "Season"; 0 (an empty label) where the file has none.
  std::uint32_t division = 0, league = 0, season = 0;
  PricePair bet;    // the prices bet at
  PricePair fair;   // the source of the fair chance, where one is asked for
  PricePair close;  // the closing prices of the closing-line value
  int line = 0;
};

// Which prices a file is read for.
struct PriceSources {
  PriceChoice bet = *ChoosePrices("average");
  std::optional<PriceChoice> fair;
  std::optional<PriceChoice> close = DefaultClosingPrices();
};

struct SeasonFile {
  std::string name;
  std::deque<PastMatch> matches;  // in file order; a deque grows without moving what it holds
  std::vector<InputNote> notes;   // by line
  std::vector<std::string> labels{""};
  bool columns_found = false;                                 // a header with the match columns
  bool has_bet = false, has_fair = false, has_close = false;  // ... and these prices' columns
  const std::string& Label(std::uint32_t index) const { return labels[index]; }
};

// The most a line or a field may hold; a longer one is noted and left out.
inline constexpr std::size_t kLineLimit = 65536;
inline constexpr std::size_t kFieldLimit = 1024;
// Beyond these a value is taken for a typing error: its row is noted and left out.
inline constexpr int kMostGoals = 30;
inline constexpr double kHighestPrice = 1000;
inline constexpr int kFirstYear = 1990, kLastYear = 2100;
// 1/over + 1/under outside these cannot be one book's pair of prices: the pair
// is noted and not used.
inline constexpr double kLeastBook = 0.8, kMostBook = 1.5;

// Reads `in` line by line (a byte-order mark, CRLF, rows of commas and extra
// columns are normal). A row that cannot be a match is left out and noted;
// nothing throws. Stops early, keeping what it read, once `cancel` is set.
SeasonFile ReadSeasonFile(std::string name, std::istream& in, const PriceSources& prices,
                          const std::atomic<bool>* cancel = nullptr);
SeasonFile ReadSeasonFile(std::string name, std::string_view text, const PriceSources& prices);

}  // namespace kavero
