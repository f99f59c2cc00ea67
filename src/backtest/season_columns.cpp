/*
 * Maps a season file's header to column indexes. Each required match column is looked up by its
 * accepted names through Require, and all five are looked up before any is checked, so `missing`
 * collects every absent group for a single note. Optional columns are plain lookups. Price columns
 * come from FindPrices, which keeps each candidate over/under pair whose two names are both
 * present.
 */
#include "backtest/season_columns.h"

#include <initializer_list>
#include <string_view>

namespace kavero {
namespace {

// The first of the names the header holds; a column none of them names is
// added to `missing`.
std::optional<std::size_t> Require(const CsvHeader& header,
                                   std::initializer_list<std::string_view> names,
                                   std::string& missing) {
  if (auto column = header.FindAny(names)) return column;
  std::string wanted;
  // Builds e.g. "HomeTeam / Home" for an absent home column; the next line joins such groups with
  // ", ", so two absent columns give "HomeTeam / Home, Date".
  for (const auto name : names) wanted += (wanted.empty() ? "" : " / ") + std::string(name);
  missing += (missing.empty() ? "" : ", ") + wanted;
  return std::nullopt;
}

PriceColumnPairs FindPrices(const CsvHeader& header, const PriceChoice& choice) {
  PriceColumnPairs found;
  for (const auto& pair : choice.candidates) {
    const auto over = header.Find(pair.over);
    const auto under = header.Find(pair.under);
    // A pair with only one of its two names present is skipped whole, since a lone over or under
    // price cannot be used.
    if (!over || !under) continue;
    found.emplace_back(*over, *under);
    // With one_per_file, the first complete pair in the candidates' order is the only one kept.
    if (choice.one_per_file) break;
  }
  return found;
}

}  // namespace

std::optional<SeasonColumns> FindSeasonColumns(const CsvHeader& header, const PriceSources& prices,
                                               std::string& missing) {
  const auto home = Require(header, {"HomeTeam", "Home"}, missing);
  const auto away = Require(header, {"AwayTeam", "Away"}, missing);
  const auto home_goals = Require(header, {"FTHG", "HG"}, missing);
  const auto away_goals = Require(header, {"FTAG", "AG"}, missing);
  const auto date = Require(header, {"Date"}, missing);
  // The five lookups run before this check so that `missing` names every absent column, not just
  // the first.
  if (!home || !away || !home_goals || !away_goals || !date) return std::nullopt;
  return SeasonColumns{*home,
                       *away,
                       *home_goals,
                       *away_goals,
                       *date,
                       header.Find("Time"),
                       header.Find("HTHG"),
                       header.Find("HTAG"),
                       header.Find("Div"),
                       header.Find("Country"),
                       header.Find("League"),
                       header.Find("Season"),
                       FindPrices(header, prices.bet),
                       prices.fair ? FindPrices(header, *prices.fair) : PriceColumnPairs{},
                       prices.close ? FindPrices(header, *prices.close) : PriceColumnPairs{}};
}

}  // namespace kavero
