/*
 * Keeps per-team tallies over the matches added so far. Add records each match for both sides: a
 * result row in the recent list, the game count, and goals for and against. Lookups of a team
 * never added fall back to an empty entry, which gives 0 games, no results and a row with 0 games
 * and "0-0" goals.
 */
#include "backtest/season_tables.h"

namespace kavero {
namespace {

constexpr std::size_t kRecentShown = 4;

}  // namespace

std::string PageScore(const PastMatch& match) {
  std::string text = std::to_string(match.home_goals) + ":" + std::to_string(match.away_goals);
  text += " (";
  if (match.home_half >= 0) {
    // For 2:1 with half-time 1:0 this gives "2:1 (1:0)"; without a half-time score it gives "2:1
    // ()".
    text += std::to_string(match.home_half) + ":" + std::to_string(match.away_half);
  }
  return text + ")";
}

void SeasonTables::Add(const PastMatch& match) {
  const RecentResult row{FormatDate(match.date, "dd.MM.yyyy"), match.home + " - " + match.away,
                         PageScore(match)};
  Record(match.home, row, match.home_goals, match.away_goals);
  Record(match.away, row, match.away_goals, match.home_goals);
}

void SeasonTables::Record(const std::string& team, const RecentResult& row, int scored,
                          int conceded) {
  Team& entry = teams_[team];
  // Each new result goes to the front and a fifth one is dropped from the back, so the list holds
  // at most four, with the most recently added first.
  entry.recent.insert(entry.recent.begin(), row);
  if (entry.recent.size() > kRecentShown) entry.recent.pop_back();
  ++entry.games;
  entry.scored += scored;
  entry.conceded += conceded;
}

int SeasonTables::Games(const std::string& team) const {
  const auto found = teams_.find(team);
  return found == teams_.end() ? 0 : found->second.games;
}

const RecentResults& SeasonTables::Recent(const std::string& team) const {
  const auto found = teams_.find(team);
  return found == teams_.end() ? none_.recent : found->second.recent;
}

LeagueRow SeasonTables::Row(const std::string& team) const {
  const auto found = teams_.find(team);
  const Team& entry = found == teams_.end() ? none_ : found->second;
  LeagueRow row;
  // Only cells 1, 2 and 6 are filled; the others keep LeagueRow's defaults.
  row.cells[1] = team;
  row.cells[2] = std::to_string(entry.games);
  row.cells[6] = std::to_string(entry.scored) + "-" + std::to_string(entry.conceded);
  return row;
}

}  // namespace kavero
