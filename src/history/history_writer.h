#pragma once
// The history written on a thread of its own, which alone holds the writing
// connection: the window never waits for a lock that another window or
// program holds on the file, nor for the check of a large file at start.
// A write that fails is kept in memory, in order, and tried again with the
// next save, so that a run is never lost while the program lives.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/match_table.h"
#include "history/history_status.h"
#include "history/history_store.h"
#include "history/line_movement.h"
#include "history/run_record.h"

namespace kavero::history {

// What a save ends with.
struct SavedRun {
  // Ok once this run and every write kept before it are in the file;
  // otherwise why not, all of them kept for the next save.
  Status status;
  // A file found unusable and moved aside since the last save told it.
  OpenStatus opened;
  // Row by row, the movement read back after the save (none when not saved).
  std::vector<std::optional<LineMovement>> movement;
};

class HistoryWriter {
 public:
  // One write of the store, kept to be tried again when it fails.
  using Write = std::function<Status(HistoryStore&)>;

  // `wait`: how long each write waits for another's lock; `keep_days`: the
  // days whose sightings are kept whole (HistoryStore::Prune).
  explicit HistoryWriter(std::chrono::milliseconds wait = kLockWait, int keep_days = kKeepDays);
  // Does what is queued, tries once more what is kept, then ends the thread.
  ~HistoryWriter();
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  // Opens (and checks) folder/history.sqlite on the writer's thread; returns at once.
  void Open(const std::string& folder);
  // A write that need not be waited for, such as a settlement. While earlier
  // writes wait to be tried again it joins them without trying, so that a
  // held lock costs one wait, not one per write.
  void Post(Write write);
  // A write the user waits for, such as recording a bet: done now, after
  // whatever is queued, and told; not kept when it fails.
  std::future<Status> Run(Write write);
  // Saves the run (the writer keeps the rows) after every write kept before
  // it, opening the file again when it is not open, and reads back the
  // movement of the run's rows.
  std::future<SavedRun> SaveRun(MatchTable rows, RunRecord run);
  // Waits until everything posted so far is done: true, or false when
  // `limit` passed first.
  bool WaitIdle(std::chrono::milliseconds limit);
  // Waits for everything posted so far, however long: before a program
  // without a window ends, or in a test.
  void Flush();

  // Writes kept after failing; only a bound (kMaxKept) of them are kept.
  static constexpr std::size_t kMaxKept = 3000;

 private:
  void Queue(std::function<void()> job);
  void Loop();
  // On the writer's thread.
  Status OpenIfClosed();
  Status WriteKept();
  void Keep(Write write);

  // The writer's thread alone uses these.
  HistoryStore store_;
  std::string folder_;
  std::chrono::milliseconds wait_;
  int keep_days_;
  std::deque<Write> kept_;
  std::size_t dropped_ = 0;  // kept writes given up for the bound
  OpenStatus opened_;        // not yet told by a save
  std::string pruned_on_;    // the day the history was last pruned

  std::mutex mutex_;
  std::condition_variable work_, idle_;
  std::deque<std::function<void()>> queue_;
  std::size_t unfinished_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: started once everything above is ready
};

}  // namespace kavero::history
