#pragma once
// The history file's tables, versioned by PRAGMA user_version.
#include "history/sqlite_db.h"

namespace kavero::history {

// 1: runs, teams and their name spellings, matches and their sightings.
// 2: the final scores that pages report, with where they came from.
// 3: texts as UTF-8, prices as numbers too, each match's kick-off stamp, the
//    user's own bets.
inline constexpr int kSchemaVersion = 3;

// The file's version: 0 for a new file, nothing when it cannot be read.
std::optional<int> SchemaVersion(Connection& db);
// The same with the reading's code: SQLITE_OK, or why the version could not
// be read (a lock, an I/O error, a damaged file...).
int ReadSchemaVersion(Connection& db, int& version);

// Brings a file of an older version up to `target`, one step per version, each
// in its own transaction. SQLITE_OK or the failing step's code.
int MigrateTo(Connection& db, int target);

// Gives the sightings a column for each indicator that has none yet (one
// added since the file was made), taking the write lock only then. SQLITE_OK
// or the failing statement's code.
int AddIndicatorColumns(Connection& db);

}  // namespace kavero::history
