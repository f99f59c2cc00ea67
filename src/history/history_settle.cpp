/*
 * Records final scores from pages of recent results against the matches already stored. Settle
 * finds each result's matches by its day and both spellings and checks which scores are new. Only
 * then does it take a write lock and insert them in one transaction, counting the rows added.
 * SettleFromStatistics first teaches team_names the statistics page's spelling of each team, so
 * those spellings can find matches. It then settles the home, away and head-to-head lists
 * together, while SettleFromTeamPage builds its list from a team page's records.
 */
#include <sqlite3.h>

#include <set>

#include "base/field_line.h"
#include "base/scores.h"
#include "base/text_cuts.h"
#include "history/day_text.h"
#include "history/history_store.h"

namespace kavero::history {
namespace {

constexpr std::string_view kBetweenTeams = " - ";

// Splits at the first " - ", so "A - B" gives "A" and "B"; text without it gives two empty views,
// which Settle skips.
std::pair<std::string_view, std::string_view> Sides(std::string_view match) {
  const auto dash = match.find(kBetweenTeams);
  if (dash == std::string_view::npos) return {};
  return {Trim(match.substr(0, dash)), Trim(match.substr(dash + kBetweenTeams.size()))};
}

// The one name that every row of a team's recent results shows: the page's
// spelling of that team. Nothing when the rows leave it open.
std::optional<std::string> CommonName(const RecentResults& recent) {
  // The name set is intersected row by row: "X - A", "B - X", "X - C" leave only "X". At least two
  // rows are needed, since one row leaves both of its names.
  if (recent.size() < 2) return std::nullopt;
  std::set<std::string_view> common;
  for (std::size_t i = 0; i < recent.size(); ++i) {
    const auto [home, away] = Sides(recent[i].match);
    std::set<std::string_view> names{home, away};
    if (i > 0) {
      std::erase_if(names, [&](std::string_view name) { return !common.contains(name); });
    }
    common = std::move(names);
  }
  if (common.size() != 1 || common.begin()->empty()) return std::nullopt;
  return std::string(*common.begin());
}

// The page's final score "h:a", a half-time part "(h:a)" after it; nothing
// for a match not played ("-:-") or any other text.
std::optional<std::pair<int, int>> FinalScore(std::string_view score) {
  // Keeps what precedes any "(", so "2:1 (1:0)" gives home 2 and away 1; a negative from
  // DigitsToInt on either side rejects the text.
  const auto full_time = score.substr(0, score.find('('));
  const auto colon = full_time.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const int home = DigitsToInt(Trim(full_time.substr(0, colon)));
  const int away = DigitsToInt(Trim(full_time.substr(colon + 1)));
  if (home < 0 || away < 0) return std::nullopt;
  return std::pair{home, away};
}

}  // namespace

SettleCount HistoryStore::Settle(const RecentResults& played, std::string_view source,
                                 std::int64_t now) {
  struct Score {
    std::int64_t match, home, away;
  };
  // Read first: a page read again and again records nothing new, and then
  // takes no lock that another window's run would wait for.
  std::vector<Score> fresh;
  Statement known(db_.handle(),
                  "SELECT 1 FROM results WHERE match = ?1 AND home_goals = ?2 AND away_goals = ?3");
  for (const RecentResult& seen : played) {
    const auto date = ParseDayMonthYear(Trim(seen.date));
    const auto [home, away] = Sides(seen.match);
    const auto score = FinalScore(seen.score);
    if (!date || !score || home.empty() || away.empty()) continue;
    // Only the exact day and both teams settle a match.
    for (const std::int64_t match : MatchesOn(DayKey(*date), home, away)) {
      const Score candidate{match, score->first, score->second};
      known.Bind(1, candidate.match).Bind(2, candidate.home).Bind(3, candidate.away);
      const int code = known.Step();
      known.Reset();
      if (code == SQLITE_DONE) fresh.push_back(candidate);
      // A score already stored for the match returns a row and is skipped; any other code ends the
      // call before anything is written.
      if (code != SQLITE_ROW && code != SQLITE_DONE) return {Failure(code), 0};
    }
  }
  SettleCount count;
  if (fresh.empty()) return count;
  // If BEGIN fails, the loop never runs and EndWrite turns its code into the failure after a
  // ROLLBACK.
  int code = db_.Execute("BEGIN IMMEDIATE");
  Statement record(db_.handle(),
                   "INSERT OR IGNORE INTO results(match, home_goals, away_goals, source, "
                   "recorded_at) VALUES(?1, ?2, ?3, ?4, ?5)");
  for (std::size_t i = 0; i < fresh.size() && code == SQLITE_OK; ++i) {
    record.Bind(1, fresh[i].match).Bind(2, fresh[i].home).Bind(3, fresh[i].away);
    record.Bind(4, source).Bind(5, now);
    const int step = record.Step();
    record.Reset();
    if (step != SQLITE_DONE) code = step;
    // An insert the table ignores changes no row and adds nothing to the count.
    count.recorded += sqlite3_changes(db_.handle());
  }
  count.status = EndWrite(code);
  // A failed write or commit records nothing, so the count is reset.
  if (!count.status.ok()) count.recorded = 0;
  return count;
}

SettleCount HistoryStore::SettleFromStatistics(const MatchRow& row, const MatchStats& stats,
                                               std::string_view address, std::int64_t now) {
  if (!db_.IsOpen()) return {{Problem::kCannotOpen, "the history file is not open"}, 0};
  try {
    const std::pair<const std::string*, const RecentResults*> sides[] = {
        {&row.home, &stats.home_recent}, {&row.away, &stats.away_recent}};
    // Only a name that stands for one team passes its spelling on.
    constexpr std::string_view kOneTeam =
        "SELECT ?2, team FROM team_names WHERE name = ?1 AND (SELECT COUNT(*) FROM team_names "
        "WHERE name = ?1) = 1";
    // unknown yields a row only when the row's name stands for exactly one team and the page's
    // spelling is not yet stored for that team; learn then inserts that pair.
    Statement unknown(
        db_.handle(),
        std::string(kOneTeam) + " EXCEPT SELECT name, team FROM team_names WHERE name = ?2");
    Statement learn(db_.handle(),
                    "INSERT OR IGNORE INTO team_names(name, team) " + std::string(kOneTeam));
    for (const auto& [team_name, recent] : sides) {
      const auto spelling = CommonName(*recent);
      if (!spelling) continue;
      unknown.Bind(1, *team_name).Bind(2, *spelling);
      const int code = unknown.Step();
      unknown.Reset();
      if (code != SQLITE_ROW && code != SQLITE_DONE) return {Failure(code), 0};
      // No row means the name is unknown or shared, or the spelling is already known, so nothing
      // is learnt.
      if (code == SQLITE_DONE) continue;
      learn.Bind(1, *team_name).Bind(2, *spelling);
      const int learnt = learn.Step();
      learn.Reset();
      if (learnt != SQLITE_DONE) return {Failure(learnt), 0};
    }
    RecentResults played = stats.home_recent;
    played.insert(played.end(), stats.away_recent.begin(), stats.away_recent.end());
    played.insert(played.end(), stats.meetings.begin(), stats.meetings.end());
    return Settle(played, "statistics " + std::string(address), now);
  } catch (...) {
    db_.Execute("ROLLBACK");
    return {{Problem::kFailed, "out of memory"}, 0};
  }
}

SettleCount HistoryStore::SettleFromTeamPage(std::string_view team, std::string_view records,
                                             std::string_view address, std::int64_t now) {
  if (!db_.IsOpen()) return {{Problem::kCannotOpen, "the history file is not open"}, 0};
  try {
    // A record names the home side only: it settles a match the page's team
    // played away, whose two teams it then gives exactly.
    RecentResults played;
    const auto lines = SplitLines(records);
    // The first line is skipped. Fields 1, 2 and 4 give the date, the home side and the score, and
    // the page's team is taken as the away side.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      played.push_back({std::string(GetField(lines[i], 1)),
                        std::string(Trim(GetField(lines[i], 2))) + std::string(kBetweenTeams) +
                            std::string(team),
                        std::string(GetField(lines[i], 4))});
    }
    return Settle(played, "team " + std::string(address), now);
  } catch (...) {
    db_.Execute("ROLLBACK");
    return {{Problem::kFailed, "out of memory"}, 0};
  }
}

}  // namespace kavero::history
