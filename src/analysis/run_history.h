#pragma once
// The analysis's side of the history: opens "history.sqlite", saves each run,
// settles stored matches from the pages read anyway, and keeps the line's
// movement of the last run's rows. The writing happens on the history's own
// thread; a run's save is waited for while the window keeps its turn. A
// history that cannot be kept never stops a run; what went wrong is kept for
// the status line to tell, and what was not written is tried again with the
// next save.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/match_table.h"
#include "history/history_store.h"
#include "history/history_writer.h"
#include "history/line_movement.h"
#include "history/run_record.h"

namespace kavero {

class RunHistory {
 public:
  // "" keeps no history; `clock` gives the runs' time; `between` gives the
  // window its turn while a save waits (it may throw RunCancelled). Returns
  // at once: the file is opened and checked on the history's thread.
  void Open(const std::string& folder, std::function<history::RunClock()> clock,
            std::function<void()> between = {});
  // The user's calendar day by that clock.
  Date Today() const;
  // The history to read from on the caller's thread, once the writes posted
  // so far are done; its locks are waited for no longer than a frame.
  history::HistoryStore& Store();
  const std::string& Folder() const { return folder_; }
  // A write the user asked for, such as recording or editing a bet
  // (history/history_store.h): done on the history's thread while the
  // window keeps its turn, its outcome returned; not kept when it fails.
  history::Status Write(const history::HistoryWriter::Write& write);
  // The user's bet on one of the last run's rows (its match found by the
  // names the line wrote), kept with the clock's time.
  history::BetSaved RecordBet(const MatchRow& row, const std::string& date_pattern,
                              const BetTerms& terms);
  // Waits for every write posted so far (a program without a window before
  // it ends, a test before it reads the file).
  void Flush();

  // At a run's start, once the line is read: keeps the names as the line
  // wrote them, before an English run translates them, and forgets the last
  // run's movement and failure.
  void StartRun(const MatchTable& rows);
  // Saves the run (or the rows a click or "Go Total All" marked afresh) and
  // reads back the movement of its rows.
  void SaveRun(const MatchTable& rows, const std::string& line_address,
               const std::string& date_pattern);
  // Scores of stored matches that the pages just read for `row` list,
  // recorded without waiting.
  void Settle(const MatchRow& row, const MatchStats& stats,
              const std::vector<std::string>& team_page_list);

  // The row's line as first seen today and now; nothing when not known.
  const history::LineMovement* MovementOf(const MatchRow& row) const;
  // Why the last run's history (or its opening) was not saved.
  const std::optional<history::Status>& Failure() const { return failure_; }
  // True once, after a history file was moved aside for a new one.
  bool TakeRestart();

 private:
  history::HistoryStore reader_;
  std::string folder_;
  std::function<history::RunClock()> clock_;
  std::function<void()> between_;
  bool restarted_ = false;                      // a file was moved aside, not yet told
  std::optional<history::Status> failure_;      // of the last save
  std::vector<history::LineNames> line_names_;  // of the run under way, row by row
  std::unordered_map<std::string, history::LineNames> names_of_;  // of the last run's rows
  std::unordered_map<std::string, history::LineMovement> movement_;
  history::HistoryWriter writer_;  // last: its thread ends before the rest goes
};

}  // namespace kavero
