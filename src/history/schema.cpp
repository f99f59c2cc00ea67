#include "history/schema.h"

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "base/encoding.h"
#include "base/scores.h"
#include "history/day_text.h"
#include "marks/indicators.h"

namespace kavero::history {
namespace {

// Up to version 2, texts from pages were blobs (Windows-1251 bytes). Days are
// "yyyy-mm-dd" and run stamps "yyyy-mm-dd hh:mm" in local time, so that they
// order as text.
constexpr std::string_view kVersion1 = R"(
CREATE TABLE runs(
  id INTEGER PRIMARY KEY,
  started_at INTEGER NOT NULL,
  local_stamp TEXT NOT NULL,
  line_address BLOB NOT NULL);
CREATE TABLE teams(
  id INTEGER PRIMARY KEY,
  line_name BLOB NOT NULL UNIQUE);
CREATE TABLE team_names(
  name BLOB NOT NULL,
  team INTEGER NOT NULL REFERENCES teams(id),
  PRIMARY KEY(name, team)) WITHOUT ROWID;
CREATE TABLE matches(
  id INTEGER PRIMARY KEY,
  day TEXT NOT NULL,
  kickoff BLOB NOT NULL,
  home INTEGER NOT NULL REFERENCES teams(id),
  away INTEGER NOT NULL REFERENCES teams(id),
  link BLOB NOT NULL,
  championship BLOB NOT NULL,
  date_text BLOB NOT NULL,
  UNIQUE(day, home, away, link));
CREATE INDEX matches_by_teams ON matches(day, home, away);
CREATE TABLE sightings(
  id INTEGER PRIMARY KEY,
  match INTEGER NOT NULL REFERENCES matches(id),
  first_run INTEGER NOT NULL REFERENCES runs(id),
  last_run INTEGER NOT NULL REFERENCES runs(id),
  total BLOB NOT NULL,
  under BLOB NOT NULL,
  over BLOB NOT NULL,
  step1 REAL,
  step2 REAL,
  chance_under REAL,
  chance_over REAL,
  fair_under REAL,
  fair_over REAL,
  edge_under REAL,
  edge_over REAL,
  marks INTEGER NOT NULL);
CREATE INDEX sightings_by_match ON sightings(match, id);
)";

// The UNIQUE key stores a score once per match however many pages report it, while a different
// score becomes a second row.
constexpr std::string_view kVersion2 = R"(
CREATE TABLE results(
  match INTEGER NOT NULL REFERENCES matches(id),
  home_goals INTEGER NOT NULL,
  away_goals INTEGER NOT NULL,
  source BLOB NOT NULL,
  recorded_at INTEGER NOT NULL,
  UNIQUE(match, home_goals, away_goals));
)";

// Texts become UTF-8 TEXT and prices numbers beside the line's own text, for
// any SQLite tool; a match learns its kick-off as a local stamp; the user's
// own bets join. SQLite changes no column's type in place: each table is
// copied into its new form.
constexpr std::string_view kVersion3 = R"(
CREATE TABLE runs_3(
  id INTEGER PRIMARY KEY,
  started_at INTEGER NOT NULL,
  local_stamp TEXT NOT NULL,
  line_address TEXT NOT NULL);
INSERT INTO runs_3 SELECT id, started_at, local_stamp, page_text(line_address) FROM runs;
CREATE TABLE teams_3(
  id INTEGER PRIMARY KEY,
  line_name TEXT NOT NULL UNIQUE);
INSERT INTO teams_3 SELECT id, page_text(line_name) FROM teams;
CREATE TABLE team_names_3(
  name TEXT NOT NULL,
  team INTEGER NOT NULL REFERENCES teams(id),
  PRIMARY KEY(name, team)) WITHOUT ROWID;
INSERT INTO team_names_3 SELECT page_text(name), team FROM team_names;
CREATE TABLE matches_3(
  id INTEGER PRIMARY KEY,
  day TEXT NOT NULL,
  kickoff TEXT NOT NULL,
  kickoff_at TEXT,
  home INTEGER NOT NULL REFERENCES teams(id),
  away INTEGER NOT NULL REFERENCES teams(id),
  link TEXT NOT NULL,
  championship TEXT NOT NULL,
  date_text TEXT NOT NULL,
  UNIQUE(day, home, away, link));
INSERT INTO matches_3 SELECT id, day, page_text(kickoff), kickoff_at(day, page_text(kickoff)),
  home, away, page_text(link), page_text(championship), page_text(date_text) FROM matches;
CREATE TABLE sightings_3(
  id INTEGER PRIMARY KEY,
  match INTEGER NOT NULL REFERENCES matches(id),
  first_run INTEGER NOT NULL REFERENCES runs(id),
  last_run INTEGER NOT NULL REFERENCES runs(id),
  total TEXT NOT NULL,
  under TEXT NOT NULL,
  over TEXT NOT NULL,
  total_line REAL,
  under_price REAL,
  over_price REAL,
  step1 REAL,
  step2 REAL,
  chance_under REAL,
  chance_over REAL,
  fair_under REAL,
  fair_over REAL,
  edge_under REAL,
  edge_over REAL,
  marks INTEGER NOT NULL);
INSERT INTO sightings_3 SELECT id, match, first_run, last_run,
  page_text(total), page_text(under), page_text(over),
  decimal(page_text(total)), decimal(page_text(under)), decimal(page_text(over)),
  step1, step2, chance_under, chance_over, fair_under, fair_over, edge_under, edge_over, marks
  FROM sightings;
CREATE TABLE results_3(
  match INTEGER NOT NULL REFERENCES matches(id),
  home_goals INTEGER NOT NULL,
  away_goals INTEGER NOT NULL,
  source TEXT NOT NULL,
  recorded_at INTEGER NOT NULL,
  UNIQUE(match, home_goals, away_goals));
INSERT INTO results_3 SELECT match, home_goals, away_goals, page_text(source), recorded_at
  FROM results;
DROP TABLE results;
DROP TABLE sightings;
DROP TABLE matches;
DROP TABLE team_names;
DROP TABLE teams;
DROP TABLE runs;
ALTER TABLE runs_3 RENAME TO runs;
ALTER TABLE teams_3 RENAME TO teams;
ALTER TABLE team_names_3 RENAME TO team_names;
ALTER TABLE matches_3 RENAME TO matches;
ALTER TABLE sightings_3 RENAME TO sightings;
ALTER TABLE results_3 RENAME TO results;
CREATE INDEX matches_by_teams ON matches(day, home, away);
CREATE INDEX sightings_by_match ON sightings(match, id);
CREATE TABLE bets(
  id INTEGER PRIMARY KEY,
  match INTEGER NOT NULL REFERENCES matches(id),
  side TEXT NOT NULL CHECK(side IN ('under', 'over')),
  total REAL NOT NULL,
  price REAL NOT NULL,
  stake REAL NOT NULL DEFAULT 1,
  recorded_at INTEGER NOT NULL,
  note TEXT NOT NULL DEFAULT '');
CREATE INDEX bets_by_match ON bets(match);
)";

// kSteps[v] takes a file from version v to v + 1, so a new file at version 0 starts with
// kVersion1. The array's size is kSchemaVersion, so a new version needs its step appended here.
constexpr std::array<std::string_view, kSchemaVersion> kSteps = {kVersion1, kVersion2, kVersion3};

// The conversions the steps call: a Windows-1251 blob as UTF-8 text, a
// price's text as a number, a day and the line's time as a kick-off stamp.
void PageText(sqlite3_context* context, int, sqlite3_value** values) {
  // A NULL value gives a null pointer and zero bytes, read here as empty text.
  const auto* bytes = static_cast<const char*>(sqlite3_value_blob(values[0]));
  const std::string text = Cp1251ToUtf8(std::string_view(
      bytes == nullptr ? "" : bytes, static_cast<std::size_t>(sqlite3_value_bytes(values[0]))));
  // SQLITE_TRANSIENT makes SQLite copy the text before the local string is destroyed.
  sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string_view TextOf(sqlite3_value* value) {
  // The text is fetched before its length, so the byte count is that of the text form just
  // produced.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return {text == nullptr ? "" : text, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

void Decimal(sqlite3_context* context, int, sqlite3_value** values) {
  if (const auto number = ReadDecimal(TextOf(values[0]))) {
    sqlite3_result_double(context, *number);
  } else {
    // A text ReadDecimal cannot read stores NULL in the new numeric column rather than failing the
    // step.
    sqlite3_result_null(context);
  }
}

void KickOffAt(sqlite3_context* context, int, sqlite3_value** values) {
  if (const auto stamp = KickOffStamp(TextOf(values[0]), TextOf(values[1]))) {
    sqlite3_result_text(context, stamp->data(), static_cast<int>(stamp->size()), SQLITE_TRANSIENT);
  } else {
    sqlite3_result_null(context);
  }
}

int AddConversions(Connection& db) {
  // Functions belong to one connection, so every connection that migrates registers them; they are
  // deterministic, as each depends only on its arguments.
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  int code = sqlite3_create_function(db.handle(), "page_text", 1, kFlags, nullptr, &PageText,
                                     nullptr, nullptr);
  if (code == SQLITE_OK) {
    code = sqlite3_create_function(db.handle(), "decimal", 1, kFlags, nullptr, &Decimal, nullptr,
                                   nullptr);
  }
  if (code == SQLITE_OK) {
    code = sqlite3_create_function(db.handle(), "kickoff_at", 2, kFlags, nullptr, &KickOffAt,
                                   nullptr, nullptr);
  }
  return code;
}

// The columns of the indicators that the sightings lack, into `missing`.
int MissingIndicatorColumns(Connection& db, std::vector<std::string_view>& missing) {
  Statement columns(db.handle(), "SELECT name FROM pragma_table_info('sightings')");
  // std::less<> lets contains() take the string_view column names without building strings.
  std::set<std::string, std::less<>> present;
  int code = columns.Step();
  for (; code == SQLITE_ROW; code = columns.Step()) present.insert(columns.Text(0));
  if (code != SQLITE_DONE) return code;
  // Cleared only after a full read, so a failed second call inside AddIndicatorColumns leaves the
  // caller an error code, not a half list.
  missing.clear();
  for (const Indicator& indicator : kIndicators) {
    if (!present.contains(indicator.column)) missing.push_back(indicator.column);
  }
  return SQLITE_OK;
}

}  // namespace

int ReadSchemaVersion(Connection& db, int& version) {
  std::int64_t value = 0;
  const int code = db.QueryInt("PRAGMA user_version", value);
  // The code relies on QueryInt answering SQLITE_ROW when it read a value; on any other code
  // `version` is left as it was.
  if (code != SQLITE_ROW) return code;
  version = static_cast<int>(value);
  return SQLITE_OK;
}

std::optional<int> SchemaVersion(Connection& db) {
  int version = 0;
  if (ReadSchemaVersion(db, version) != SQLITE_OK) return std::nullopt;
  return version;
}

int AddIndicatorColumns(Connection& db) {
  std::vector<std::string_view> missing;
  int code = MissingIndicatorColumns(db, missing);
  // The common case, nothing missing, reads only and takes no write lock.
  if (code != SQLITE_OK || missing.empty()) return code;
  // Asked again under the write lock: another program may have added them.
  code = db.Execute("BEGIN IMMEDIATE");
  // Columns found here may differ from the first list; only this list, read under the lock, is
  // added.
  if (code == SQLITE_OK) code = MissingIndicatorColumns(db, missing);
  for (auto it = missing.begin(); it != missing.end() && code == SQLITE_OK; ++it) {
    code = db.Execute("ALTER TABLE sightings ADD COLUMN " + std::string(*it) + " REAL");
  }
  if (code == SQLITE_OK) code = db.Execute("COMMIT");
  // A failed ALTER rolls back the transaction, so either every missing column is added or none.
  if (code != SQLITE_OK) db.Execute("ROLLBACK");
  return code;
}

int MigrateTo(Connection& db, int target) {
  // kVersion3 calls page_text, decimal and kickoff_at, so they must exist before any step runs.
  if (const int code = AddConversions(db); code != SQLITE_OK) return code;
  for (;;) {
    // Taking the write lock first: another connection may be migrating too.
    if (const int code = db.Execute("BEGIN IMMEDIATE"); code != SQLITE_OK) return code;
    int version = 0;
    int code = ReadSchemaVersion(db, version);
    // A version already at or past the target, perhaps after another connection's migration, ends
    // with SQLITE_OK and nothing written.
    if (code != SQLITE_OK || version >= target) {
      db.Execute("ROLLBACK");
      return code;
    }
    const std::string bump = "PRAGMA user_version = " + std::to_string(version + 1);
    // At version 2 this runs kSteps[2], kVersion3, and the bump below writes 3; the next pass
    // reads 3 and stops at a target of 3.
    code = db.Execute(kSteps[static_cast<std::size_t>(version)]);
    // The bump shares the step's transaction, so a failed step leaves the old version and the old
    // tables together.
    if (code == SQLITE_OK) code = db.Execute(bump);
    if (code == SQLITE_OK) code = db.Execute("COMMIT");
    if (code != SQLITE_OK) {
      db.Execute("ROLLBACK");
      return code;
    }
  }
}

}  // namespace kavero::history
