/*
 * Wraps SQLite's handles so that failures come back as result codes: a Statement keeps its
 * preparing's code and returns it from Step, page texts cross between Windows-1251 and UTF-8 at
 * binding and reading, and a Connection owns the open file and runs one-off statements and integer
 * queries.
 */
#include "history/sqlite_db.h"

#include <sqlite3.h>

#include "base/encoding.h"

namespace kavero::history {

Statement::Statement(sqlite3* db, std::string_view sql) {
  // The code is kept rather than acted on: a failed prepare leaves the statement null, and Step
  // reports this code instead of running.
  prepared_ =
      sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
}

Statement::~Statement() {
  sqlite3_finalize(statement_);
}

Statement& Statement::Bind(int index, std::string_view page_text) {
  // The converted text is a temporary, which BindText's transient binding lets SQLite copy before
  // it is destroyed.
  return BindText(index, Cp1251ToUtf8(page_text));
}

Statement& Statement::BindText(int index, std::string_view text) {
  // A null pointer would bind NULL; an empty text stays an empty text.
  sqlite3_bind_text(statement_, index, text.empty() ? "" : text.data(),
                    static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  sqlite3_bind_int64(statement_, index, value);
  return *this;
}

Statement& Statement::Bind(int index, std::optional<double> value) {
  if (value) {
    sqlite3_bind_double(statement_, index, *value);
  } else {
    sqlite3_bind_null(statement_, index);
  }
  return *this;
}

int Statement::Step() {
  return prepared_ == SQLITE_OK ? sqlite3_step(statement_) : prepared_;
}

void Statement::Reset() {
  sqlite3_reset(statement_);
  // Clearing the bindings makes any parameter the next run leaves unset bind NULL, not the last
  // run's value.
  sqlite3_clear_bindings(statement_);
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t Statement::Int(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::optional<double> Statement::Real(int column) const {
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_double(statement_, column);
}

std::string Statement::Text(int column) const {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // Read after the text, the byte count matches the converted form; a NULL column gives a null
  // pointer, so an empty string.
  const int size = sqlite3_column_bytes(statement_, column);
  if (data == nullptr) return {};
  const std::string_view utf8(data, static_cast<std::size_t>(size));
  // A text some other tool wrote that is not UTF-8 stays as it is.
  return Utf8ToCp1251(utf8).value_or(std::string(utf8));
}

Connection::~Connection() {
  Close();
}

int Connection::Open(const std::string& path, std::chrono::milliseconds wait, bool create) {
  Close();
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  const int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    // SQLite may hand back a handle even when opening fails; closing it here leaves the connection
    // closed.
    Close();
    return code;
  }
  // Before the first statement: even reading the version may meet a lock.
  sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
  sqlite3_extended_result_codes(db_, 1);
  return code;
}

void Connection::Close() {
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

int Connection::Execute(std::string_view sql) {
  // A string_view need not end in a null byte, which sqlite3_exec requires, hence the copy.
  const std::string text(sql);
  return sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr);
}

std::optional<std::int64_t> Connection::QueryInt(std::string_view sql) {
  std::int64_t value = 0;
  // Any code other than SQLITE_ROW, an empty result as well as an error, gives nothing.
  if (QueryInt(sql, value) != SQLITE_ROW) return std::nullopt;
  return value;
}

int Connection::QueryInt(std::string_view sql, std::int64_t& value) {
  Statement query(db_, sql);
  const int code = query.Step();
  if (code == SQLITE_ROW) value = query.Int(0);
  return code;
}

std::string Connection::LastMessage() const {
  return db_ == nullptr ? std::string("no connection") : std::string(sqlite3_errmsg(db_));
}

}  // namespace kavero::history
