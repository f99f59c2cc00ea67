/*
 * Keeps the analysis's history by handing every change to a writer and waiting on the writer's
 * futures in 10 ms turns. After each turn that is not yet done it calls the window's `between`
 * hook. Reads go through a separate store, which is opened only once the writer has gone idle.
 * StartRun records each row's names by position, and SaveRun ties those names to the rows' keys,
 * so RecordBet and later saves find them by key even after the rows' names change. With an empty
 * folder, saving and settling return at once and writes answer with a refusal.
 */
#include "analysis/run_history.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <system_error>
#include <utility>

#include "stats/team_page.h"

namespace kavero {
namespace {

// How often a wait for the history gives the window its turn.
constexpr std::chrono::milliseconds kTurn{10};
// The longest the window's own reads wait for a lock: about a frame.
constexpr std::chrono::milliseconds kFrame{20};

// Rows that agree in date, time, both names and address share one key, and so share one entry in
// the names and movement maps; the newline keeps fields from running into each other.
std::string RowKey(const MatchRow& row) {
  return row.date + '\n' + row.time + '\n' + row.home + '\n' + row.away + '\n' + row.url;
}

}  // namespace

void RunHistory::Open(const std::string& folder, std::function<history::RunClock()> clock,
                      std::function<void()> between) {
  folder_ = folder;
  clock_ = std::move(clock);
  between_ = std::move(between);
  // With no folder nothing is opened: SaveRun and Settle return early, and Write answers with the
  // "no history is kept" status.
  if (folder.empty()) return;
  std::error_code ignored;  // a folder that cannot be made fails the opening
  std::filesystem::create_directories(folder, ignored);
  writer_.Open(folder);
}

Date RunHistory::Today() const {
  return clock_().local_date;
}

history::HistoryStore& RunHistory::Store() {
  if (folder_.empty()) return reader_;
  // The file's check and any change of its tables come first.
  while (!writer_.WaitIdle(kTurn)) {
    if (between_) between_();
  }
  // Opened lazily, after the writer is idle; a reader that did not open is tried again on the next
  // call, since IsOpen still answers false.
  if (!reader_.IsOpen()) reader_.OpenToRead(folder_, kFrame);
  return reader_;
}

history::Status RunHistory::Write(const history::HistoryWriter::Write& write) {
  if (folder_.empty()) return {history::Problem::kCannotOpen, "no history is kept"};
  // The task runs on the writer's thread; this thread only polls its future, and a throwing
  // `between` leaves the loop with the outcome unread.
  auto writing = writer_.Run(write);
  while (writing.wait_for(kTurn) != std::future_status::ready) {
    if (between_) between_();
  }
  return writing.get();
}

history::BetSaved RunHistory::RecordBet(const MatchRow& row, const std::string& date_pattern,
                                        const BetTerms& terms) {
  // The row may carry translated names; the names the line wrote, kept by SaveRun under the row's
  // key, are written instead whenever that key is known.
  MatchRow as_written = row;
  const auto names = names_of_.find(RowKey(row));
  if (names != names_of_.end()) {
    as_written.home = names->second.home;
    as_written.away = names->second.away;
  }
  // With no folder the clock is not consulted, because Write refuses before the task could use the
  // time.
  const std::int64_t now = folder_.empty() ? 0 : clock_().unix_seconds;
  history::BetSaved saved;
  // The task captures `saved` by reference, which works only because Write blocks until the future
  // is ready; Write's own status then overwrites saved.status, covering the case where the task
  // never ran.
  saved.status = Write([&](history::HistoryStore& store) {
    saved = store.RecordBet(as_written, date_pattern, terms, now);
    return saved.status;
  });
  return saved;
}

void RunHistory::Flush() {
  writer_.Flush();
}

void RunHistory::StartRun(const MatchTable& rows) {
  // Names are kept by position, in the order of the line's rows; SaveRun later pairs them with the
  // saved rows index by index.
  line_names_.clear();
  names_of_.clear();
  movement_.clear();
  for (const MatchRow& row : rows) line_names_.push_back({row.home, row.away});
}

void RunHistory::SaveRun(const MatchTable& rows, const std::string& line_address,
                         const std::string& date_pattern) {
  if (folder_.empty()) return;
  history::RunRecord run;
  run.clock = clock_();
  run.line_address = line_address;
  run.date_pattern = date_pattern;
  // Pairing happens only while the counts agree, and the list is then cleared. Example: a run of
  // 40 rows pairs all 40; a later save of 3 re-marked rows skips pairing and looks the 3 up by
  // key.
  if (line_names_.size() == rows.size()) {
    for (std::size_t i = 0; i < rows.size(); ++i) names_of_[RowKey(rows[i])] = line_names_[i];
    line_names_.clear();
  }
  for (const MatchRow& row : rows) {
    const auto names = names_of_.find(RowKey(row));
    // Stops at the first row whose names are unknown; the size check below then drops the partial
    // list, so a run is saved with names for every row or for none.
    if (names == names_of_.end()) break;
    run.line_names.push_back(names->second);
  }
  if (run.line_names.size() != rows.size()) run.line_names.clear();
  auto saving = writer_.SaveRun(rows, std::move(run));
  while (saving.wait_for(kTurn) != std::future_status::ready) {
    if (between_) between_();
  }
  const history::SavedRun saved = saving.get();
  // Set even when the save failed, so a moved-aside file is still reported once through
  // TakeRestart.
  if (saved.opened.restart != history::Restart::kNone) restarted_ = true;
  if (!saved.status.ok()) {
    // On failure the movement is not read, and movement_ keeps whatever it held before.
    failure_ = saved.status;
    return;
  }
  failure_.reset();
  // `movement` is indexed like `rows`; indices past either length and empty entries are skipped,
  // and a duplicate key keeps the later row's value.
  for (std::size_t i = 0; i < rows.size() && i < saved.movement.size(); ++i) {
    if (saved.movement[i]) movement_.insert_or_assign(RowKey(rows[i]), *saved.movement[i]);
  }
}

void RunHistory::Settle(const MatchRow& row, const MatchStats& stats,
                        const std::vector<std::string>& team_page_list) {
  if (folder_.empty()) return;
  const std::int64_t now = clock_().unix_seconds;
  // Only the three tables the settlement reads are copied into the posted task, not the whole
  // stats object; nothing waits for the result.
  if (!stats.statistics_failure) {
    MatchStats tables;  // what the settlement reads of the page, no more
    tables.home_recent = stats.home_recent;
    tables.away_recent = stats.away_recent;
    tables.meetings = stats.meetings;
    writer_.Post([row, tables, now](history::HistoryStore& store) {
      return store.SettleFromStatistics(row, tables, row.url, now).status;
    });
  }
  // Each side whose team page was read without failure and has records is settled separately;
  // name, records and address are captured by value because the task outlives this call.
  const std::string* teams[] = {&row.home, &row.away};
  for (std::size_t side = 0; side < 2; ++side) {
    if (stats.team_failures[side] || stats.team_records[side].empty()) continue;
    writer_.Post([team = *teams[side], records = stats.team_records[side],
                  address = TeamPageAddress(team_page_list, *teams[side]),
                  now](history::HistoryStore& store) {
      return store.SettleFromTeamPage(team, records, address, now).status;
    });
  }
}

// The pointer stays valid across SaveRun's updates, but StartRun clears the map, after which an
// earlier pointer must not be used.
const history::LineMovement* RunHistory::MovementOf(const MatchRow& row) const {
  const auto found = movement_.find(RowKey(row));
  return found == movement_.end() ? nullptr : &found->second;
}

bool RunHistory::TakeRestart() {
  // Reads and resets the flag in one step, so each restart is reported once.
  return std::exchange(restarted_, false);
}

}  // namespace kavero
