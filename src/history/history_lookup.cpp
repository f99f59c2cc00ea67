/*
 * Answers read-only questions about one stored match. FindMatch pins a page row to a single match
 * id by its day key, both team spellings and its link, and the other lookups start from that id.
 * ClosingSighting picks the newest sighting whose first run came before kick-off. ClosingLine
 * returns that sighting alone, and Movement adds it to the first sighting seen today and the
 * latest one. ResultOf turns the recorded scores into a settlement state, while MatchesOn lists
 * every match on a day for two spellings, without the link. ClosingLine, Movement and ResultOf
 * catch every exception and answer as if nothing were found.
 */
#include <sqlite3.h>

#include "history/day_text.h"
#include "history/history_store.h"

namespace kavero::history {
namespace {

// A spelling may belong to several teams in team_names, so one pair of names can select several
// matches on the same day.
constexpr std::string_view kSameTeams =
    "SELECT m.id FROM matches m WHERE m.day = ?1 "
    "AND m.home IN (SELECT team FROM team_names WHERE name = ?2) "
    "AND m.away IN (SELECT team FROM team_names WHERE name = ?3)";

// The sighting a query's first four columns give: its run's stamp, the total
// and both prices.
LineSighting SightingAt(const Statement& seen) {
  const std::string stamp = seen.Text(0);
  // When the stamp is longer than eleven characters, its first eleven are dropped and only what
  // follows them is kept; a shorter stamp stays whole.
  return {stamp.size() > 11 ? stamp.substr(11) : stamp, seen.Text(1), seen.Text(2), seen.Text(3)};
}

}  // namespace

// Stamps and kick-off are compared as text; a match with no kickoff_at makes that comparison NULL,
// so it has no closing sighting.
std::optional<HistoryStore::Closing> HistoryStore::ClosingSighting(std::int64_t match) {
  Statement closing(db_.handle(),
                    "SELECT r.local_stamp, s.total, s.under, s.over, m.kickoff_at FROM matches m "
                    "JOIN sightings s ON s.match = m.id JOIN runs r ON r.id = s.first_run "
                    "WHERE m.id = ?1 AND r.local_stamp < m.kickoff_at ORDER BY s.id DESC LIMIT 1");
  closing.Bind(1, match);
  if (closing.Step() != SQLITE_ROW) return std::nullopt;
  return Closing{closing.Text(0), SightingAt(closing), closing.Text(4)};
}

std::optional<LineSighting> HistoryStore::ClosingLine(const MatchRow& row,
                                                      std::string_view date_pattern) {
  try {
    const auto match = FindMatch(row, date_pattern);
    if (!match) return std::nullopt;
    const auto closing = ClosingSighting(*match);
    if (!closing) return std::nullopt;
    return closing->seen;
  } catch (...) {
    return std::nullopt;
  }
}

std::vector<std::int64_t> HistoryStore::MatchesOn(std::string_view day, std::string_view home,
                                                  std::string_view away) {
  std::vector<std::int64_t> found;
  Statement query(db_.handle(), kSameTeams);
  query.BindText(1, day).Bind(2, home).Bind(3, away);
  while (query.Step() == SQLITE_ROW) found.push_back(query.Int(0));
  return found;
}

std::optional<std::int64_t> HistoryStore::FindMatch(const MatchRow& row,
                                                    std::string_view date_pattern) {
  if (!db_.IsOpen()) return std::nullopt;
  Statement query(db_.handle(), std::string(kSameTeams) + " AND m.link = ?4 LIMIT 2");
  query.BindText(1, DayKey(row.date, date_pattern)).Bind(2, row.home).Bind(3, row.away);
  query.Bind(4, row.url);
  if (query.Step() != SQLITE_ROW) return std::nullopt;
  const std::int64_t match = query.Int(0);
  // The second step must report the end of rows: a second match means the row is ambiguous, and an
  // error also counts as not found.
  if (query.Step() != SQLITE_DONE) return std::nullopt;
  return match;
}

std::optional<LineMovement> HistoryStore::Movement(const MatchRow& row,
                                                   std::string_view date_pattern,
                                                   const Date& today) {
  try {
    const auto match = FindMatch(row, date_pattern);
    if (!match) return std::nullopt;
    // A sighting spans the runs from its first to its last; the first of
    // today's runs within it gives the time.
    Statement first(db_.handle(),
                    "SELECT (SELECT MIN(r.local_stamp) FROM runs r WHERE r.id BETWEEN s.first_run "
                    "AND s.last_run AND r.local_stamp >= ?2) AS seen, total, under, over "
                    "FROM sightings s WHERE s.match = ?1 AND seen IS NOT NULL "
                    "ORDER BY s.id LIMIT 1");
    // DayKey(today) is a lower bound on run stamps, so a sighting counts only if some run in its
    // span is stamped at or after that key as text.
    first.Bind(1, *match).BindText(2, DayKey(today));
    Statement now(db_.handle(),
                  "SELECT r.local_stamp, total, under, over FROM sightings s JOIN runs r "
                  "ON r.id = s.last_run WHERE s.match = ?1 ORDER BY s.id DESC LIMIT 1");
    now.Bind(1, *match);
    // Both rows are needed: without a sighting in today's runs there is no starting point, and the
    // latest one gives the current line.
    if (first.Step() != SQLITE_ROW || now.Step() != SQLITE_ROW) return std::nullopt;
    LineMovement movement{SightingAt(first), SightingAt(now)};
    // Past kick-off the line's last word before it is what counts.
    if (const auto closing = ClosingSighting(*match);
        closing && now.Text(0) >= closing->kickoff_at) {
      // The current stamp and kick-off are compared as text; before kick-off, closing stays unset.
      movement.closing = closing->seen;
    }
    return movement;
  } catch (...) {
    return std::nullopt;
  }
}

MatchResult HistoryStore::ResultOf(const MatchRow& row, std::string_view date_pattern) {
  MatchResult result;
  try {
    const auto match = FindMatch(row, date_pattern);
    if (!match) return result;
    Statement scores(db_.handle(),
                     "SELECT home_goals, away_goals, source FROM results WHERE match = ?1 "
                     "ORDER BY rowid");
    scores.Bind(1, *match);
    while (scores.Step() == SQLITE_ROW) {
      result.scores.push_back(
          {static_cast<int>(scores.Int(0)), static_cast<int>(scores.Int(1)), scores.Text(2)});
    }
  } catch (...) {
    result.scores.clear();
  }
  // One recorded score settles the match and two or more make a conflict. None leaves the state as
  // MatchResult starts it, including after an exception cleared the list.
  if (!result.scores.empty()) {
    result.state = result.scores.size() == 1 ? Settlement::kSettled : Settlement::kConflict;
  }
  return result;
}

}  // namespace kavero::history
