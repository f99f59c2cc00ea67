#pragma once
// A thin hold on SQLite's C interface: a connection and its statements, with
// result codes instead of exceptions so that the history never stops a run.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kavero::history {

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // The code of preparing; SQLITE_OK when the statement can run.
  int prepared() const { return prepared_; }
  // Page texts are Windows-1251 bytes in the core and UTF-8 text in the
  // file, which any SQLite tool reads: converted here, both ways.
  Statement& Bind(int index, std::string_view page_text);
  // Days and run stamps are ASCII text, compared and ordered as such.
  Statement& BindText(int index, std::string_view text);
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::optional<double> value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  void Reset();

  bool IsNull(int column) const;
  std::int64_t Int(int column) const;
  std::optional<double> Real(int column) const;
  // A text column as the core keeps page texts: Windows-1251 bytes.
  std::string Text(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int prepared_ = 0;
};

class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens the file (creating it when `create`), waiting up to `wait` for
  // another connection's lock on every later statement; the code of
  // sqlite3_open_v2. Result codes are the extended ones, which tell a full
  // disk's shared-memory failure from other I/O errors.
  int Open(const std::string& path, std::chrono::milliseconds wait = std::chrono::seconds(5),
           bool create = true);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* handle() const { return db_; }
  // Runs statements without results; SQLITE_OK or the first error.
  int Execute(std::string_view sql);
  // The first column of the first row of a query.
  std::optional<std::int64_t> QueryInt(std::string_view sql);
  // The same with the step's code: SQLITE_ROW when `value` was read.
  int QueryInt(std::string_view sql, std::int64_t& value);
  std::string LastMessage() const;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace kavero::history
