/*
 * Replays each file season by season. A file's matches are grouped by league and season value in
 * the order the file first lists them, and each group is sorted by date and kickoff, then walked
 * against running season tables. A match is evaluated only once both teams have four games, with
 * indicators and goals model taken from the tables before its own result is added. Evaluated
 * entries point into the files, which must outlive the result.
 */
#include "backtest/replay.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "backtest/exact_number.h"
#include "backtest/season_tables.h"
#include "stats/goals_model.h"

namespace kavero {
namespace {

constexpr int kGamesBeforeEvaluated = 4;

// "2009-10" for a season across two years, "2012" within one. A season begun
// in the second half of a year runs into the next, also while its file stops
// before New Year ("2024-25" of a file up to November 2024).
constexpr int kSecondHalfFrom = 7;

// Needs matches sorted and non-empty. Example: 2009-08 to 2010-05 gives "2009-10"; 2024-08 to
// 2024-11 gives "2024-25"; 2012-03 to 2012-11 gives "2012"; a season ending in 2000 gets "-00"
// from the padding.
std::string SeasonLabel(const std::vector<const PastMatch*>& matches) {
  const int first = matches.front()->date.year;
  int last = matches.back()->date.year;
  if (first == last && matches.front()->date.month >= kSecondHalfFrom) ++last;
  if (first == last) return std::to_string(first);
  const std::string end = std::to_string(last % 100);
  return std::to_string(first) + "-" + (end.size() < 2 ? "0" : "") + end;
}

void ReplaySeason(const SeasonFile& file, std::vector<const PastMatch*> matches, Replay& replay) {
  // Stable, so matches with the same date and kickoff keep file order.
  std::stable_sort(matches.begin(), matches.end(), [](const PastMatch* a, const PastMatch* b) {
    return std::tie(a->date.year, a->date.month, a->date.day, a->kickoff) <
           std::tie(b->date.year, b->date.month, b->date.day, b->kickoff);
  });
  // The file's own season label wins; an empty one falls back to a label built from the dates.
  const std::string& label = file.Label(matches.front()->season);
  // The index each evaluated match stores into replay.seasons.
  const auto season = static_cast<std::uint32_t>(replay.seasons.size());
  replay.seasons.push_back(label.empty() ? SeasonLabel(matches) : label);
  SeasonTables tables;
  for (const PastMatch* match : matches) {
    ++replay.matches_read;
    // Both teams need kGamesBeforeEvaluated games in this season's tables; until then their
    // matches count as too early.
    if (tables.Games(match->home) < kGamesBeforeEvaluated ||
        tables.Games(match->away) < kGamesBeforeEvaluated) {
      ++replay.too_early;
    } else {
      const RecentResults& home = tables.Recent(match->home);
      const RecentResults& away = tables.Recent(match->away);
      replay.evaluated.push_back(
          {&file, match, season, ComputeIndicators({home, away, match->home, match->away}),
           ComputeGoalsModel(tables.Row(match->home), tables.Row(match->away), kBacktestLine,
                             PriceText(match->bet.under), PriceText(match->bet.over))});
    }
    // Added only after evaluation, so a match never sees its own result.
    tables.Add(*match);
  }
}

}  // namespace

// Zero or negative prices read as missing and become empty text.
std::string PriceText(double price) {
  return price > 0 ? ExactNumber(price) : std::string();
}

Replay ReplaySeasons(const std::vector<SeasonFile>& files) {
  Replay replay;
  std::size_t matches = 0;
  for (const SeasonFile& file : files) matches += file.matches.size();
  // Each match is evaluated at most once, so this bounds evaluated.
  replay.evaluated.reserve(matches);
  for (const SeasonFile& file : files) {
    // Seasons in the order the file first lists them.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<const PastMatch*>> seasons;
    // std::map iterates by key, so the order of first appearance is kept apart.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> order;
    for (const PastMatch& match : file.matches) {
      auto& season = seasons[{match.league, match.season}];
      if (season.empty()) order.emplace_back(match.league, match.season);
      season.push_back(&match);
    }
    // Each season's list is moved out, as the map is not used again.
    for (const auto& key : order) ReplaySeason(file, std::move(seasons[key]), replay);
  }
  return replay;
}

}  // namespace kavero
