#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <sqlite3.h>

#include "history/history_store.h"
#include "history/schema.h"

namespace kavero::history {
namespace {

// "history-corrupt-20240501-100203.sqlite" beside the file.
std::filesystem::path DatedName(const std::filesystem::path& file, Restart why) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string kind = why == Restart::kCorrupt ? "corrupt" : "newer";
  auto candidate = file.parent_path() / ("history-" + kind + "-" + stamp + ".sqlite");
  for (int n = 2; std::filesystem::exists(candidate); ++n) {
    candidate = file.parent_path() /
                ("history-" + kind + "-" + stamp + "-" + std::to_string(n) + ".sqlite");
  }
  return candidate;
}

// Moves the file and its journal files aside; the new path, or "" when it could not.
std::string MoveAside(const std::filesystem::path& file, Restart why) {
  const auto target = DatedName(file, why);
  std::error_code error;
  std::filesystem::rename(file, target, error);
  if (error) return {};
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path journal = file;
    journal += suffix;
    std::filesystem::path moved = target;
    moved += suffix;
    std::filesystem::rename(journal, moved, error);
  }
  return target.string();
}

bool IsDamage(int code) {
  return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
}

// Whether the file can serve as it stands: `restart` says why not. Only
// SQLite's own word that the file is damaged, or a newer version, counts; a
// lock, a full disk or an I/O error is the code returned, the file untouched.
int Examine(Connection& db, int& version, Restart& restart) {
  int code = ReadSchemaVersion(db, version);
  if (IsDamage(code)) {
    restart = Restart::kCorrupt;
    return SQLITE_OK;
  }
  if (code != SQLITE_OK) return code;
  if (version > kSchemaVersion) {
    restart = Restart::kNewerVersion;
    return SQLITE_OK;
  }
  Statement check(db.handle(), "PRAGMA quick_check");
  code = check.Step();
  if (IsDamage(code) || (code == SQLITE_ROW && check.Text(0) != "ok")) {
    restart = Restart::kCorrupt;
    return SQLITE_OK;
  }
  return code == SQLITE_ROW ? SQLITE_OK : code;
}

int Prepare(Connection& db, int version) {
  // The journal mode is the file's: a read-only file keeps its own, and the
  // first write says so.
  const int code = db.Execute("PRAGMA journal_mode=WAL");
  if (code != SQLITE_OK && (code & 0xFF) != SQLITE_READONLY) return code;
  db.Execute("PRAGMA synchronous=NORMAL");
  // A current file takes no write lock: another window may hold one.
  const int migrated = version < kSchemaVersion ? MigrateTo(db, kSchemaVersion) : SQLITE_OK;
  return migrated == SQLITE_OK ? AddIndicatorColumns(db) : migrated;
}

}  // namespace

Status HistoryStore::Failure(int code) {
  Status status;
  switch (code & 0xFF) {
    case SQLITE_FULL:
      status.problem = Problem::kDiskFull;
      break;
    case SQLITE_IOERR:
      // No room left for the shared memory beside the file.
      status.problem = code == SQLITE_IOERR_SHMSIZE ? Problem::kDiskFull : Problem::kFailed;
      break;
    case SQLITE_READONLY:
      status.problem = Problem::kReadOnly;
      break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      status.problem = Problem::kBusy;
      break;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      status.problem = Problem::kCannotOpen;
      break;
    default:
      status.problem = Problem::kFailed;
  }
  status.detail = sqlite3_errstr(code);
  if (db_.IsOpen() && sqlite3_errcode(db_.handle()) == code) status.detail = db_.LastMessage();
  return status;
}

Status HistoryStore::EndWrite(int code) {
  if (code == SQLITE_DONE || code == SQLITE_OK) code = db_.Execute("COMMIT");
  if (code == SQLITE_OK) return {};
  Status failure = Failure(code);
  db_.Execute("ROLLBACK");
  return failure;
}

OpenStatus HistoryStore::Open(const std::string& folder, std::chrono::milliseconds wait) {
  OpenStatus result;
  try {
    db_.Close();
    path_ = (std::filesystem::path(folder) / kHistoryFileName).string();
    int version = 0;
    int code = db_.Open(path_, wait);
    if (code == SQLITE_OK) code = Examine(db_, version, result.restart);
    if (code == SQLITE_OK && result.restart != Restart::kNone) {
      db_.Close();
      result.moved_to = MoveAside(path_, result.restart);
      if (result.moved_to.empty()) {
        result.status = {Problem::kCannotOpen, "the unusable file could not be moved aside"};
        return result;
      }
      version = 0;
      code = db_.Open(path_, wait);
    }
    if (code == SQLITE_OK) code = Prepare(db_, version);
    if (code != SQLITE_OK) {
      result.status = Failure(code);
      db_.Close();
    }
  } catch (...) {
    db_.Close();
    result.status = {Problem::kFailed, "out of memory"};
  }
  return result;
}

Status HistoryStore::OpenToRead(const std::string& folder, std::chrono::milliseconds wait) {
  try {
    db_.Close();
    path_ = (std::filesystem::path(folder) / kHistoryFileName).string();
    const int code = db_.Open(path_, wait, false);
    if (code == SQLITE_OK) return {};
    Status failure = Failure(code);
    db_.Close();
    return failure;
  } catch (...) {
    db_.Close();
    return {Problem::kFailed, "out of memory"};
  }
}

}  // namespace kavero::history
