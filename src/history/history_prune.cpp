/*
 * Prune thins out the sightings of matches whose day key sorts before a cutoff derived from today
 * and keep_days. For each such match it keeps the first and last sightings, plus the last one seen
 * before kick-off overall, the last with steps read and the last with a goals model; the rest are
 * deleted. A count runs first and returns without a write lock when it is zero. Otherwise, one
 * immediate transaction deletes the rest, and EndWrite commits or rolls back.
 */
#include <sqlite3.h>

#include "history/day_text.h"
#include "history/history_store.h"

namespace kavero::history {
namespace {

// The sightings of matches played before ?1 that nothing reads any more.
constexpr std::string_view kDroppable = R"(
WITH seen AS (
  SELECT s.id, s.match, r.local_stamp < COALESCE(m.kickoff_at, m.day || ' ' || m.kickoff) AS before,
         s.step1 IS NOT NULL AS steps, s.chance_over IS NOT NULL AS model
  FROM matches m JOIN sightings s ON s.match = m.id JOIN runs r ON r.id = s.first_run
  WHERE m.day < ?1),
kept AS (
  SELECT MIN(id) AS id FROM seen GROUP BY match
  UNION SELECT MAX(id) FROM seen GROUP BY match
  UNION SELECT MAX(id) FROM seen WHERE before GROUP BY match
  UNION SELECT MAX(id) FROM seen WHERE before AND steps GROUP BY match
  UNION SELECT MAX(id) FROM seen WHERE before AND model GROUP BY match),
dropped AS (SELECT id FROM seen WHERE id NOT IN kept)
)";

}  // namespace

Status HistoryStore::Prune(const Date& today, int keep_days) {
  if (!db_.IsOpen()) return {Problem::kCannotOpen, "the history file is not open"};
  try {
    const std::string before = DayKey(DaysBefore(today, keep_days));
    // Counted first: most days there is nothing to drop, and no lock is taken.
    Statement count(db_.handle(), std::string(kDroppable) + "SELECT COUNT(*) FROM dropped");
    count.BindText(1, before);
    int code = count.Step();
    if (code != SQLITE_ROW) return Failure(code);
    const std::int64_t droppable = count.Int(0);
    count.Reset();  // ends its read before the write
    if (droppable == 0) return {};
    code = db_.Execute("BEGIN IMMEDIATE");
    if (code != SQLITE_OK) return Failure(code);
    Statement drop(db_.handle(),
                   std::string(kDroppable) + "DELETE FROM sightings WHERE id IN dropped");
    drop.BindText(1, before);
    return EndWrite(drop.Step());
  } catch (...) {
    // A throw after BEGIN would leave the transaction open, so it is rolled back here.
    db_.Execute("ROLLBACK");
    return {Problem::kFailed, "out of memory"};
  }
}

}  // namespace kavero::history
