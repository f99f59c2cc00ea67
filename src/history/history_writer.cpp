/*
 * Runs every use of the writing connection as jobs, in queue order, on one thread that alone
 * touches the store and the writer's state. Failed writes wait in kept_ and go out first with the
 * next save. Post may join them untried, Run tries once and reports, and SaveRun puts the run last
 * behind them.
 */
#include "history/history_writer.h"

#include <memory>
#include <utility>

#include "history/day_text.h"

namespace kavero::history {

HistoryWriter::HistoryWriter(std::chrono::milliseconds wait, int keep_days)
    : wait_(wait), keep_days_(keep_days), thread_([this] { Loop(); }) {}

HistoryWriter::~HistoryWriter() {
  // The program's last chance to write what a lock or a full disk held back.
  Queue([this] {
    // Loop ends only once the queue is empty, so this job still runs after stopping_ is set below.
    if (!kept_.empty()) WriteKept();
  });
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  thread_.join();
}

void HistoryWriter::Open(const std::string& folder) {
  Queue([this, folder] {
    folder_ = folder;
    // Opening happens here, on the writer's thread, so a lock wait or a large file's check never
    // holds up the caller.
    OpenIfClosed();
  });
}

void HistoryWriter::Post(Write write) {
  Queue([this, write = std::move(write)] {
    // Post never opens the store; a write posted while it is closed waits for the next Run or
    // SaveRun, which open it.
    if (!kept_.empty() || !store_.IsOpen()) {
      Keep(write);
      return;
    }
    if (!write(store_).ok()) Keep(write);
  });
}

std::future<Status> HistoryWriter::Run(Write write) {
  auto promise = std::make_shared<std::promise<Status>>();
  auto future = promise->get_future();
  Queue([this, promise, write = std::move(write)] {
    Status done = OpenIfClosed();
    if (done.ok()) done = write(store_);
    promise->set_value(std::move(done));
  });
  return future;
}

std::future<SavedRun> HistoryWriter::SaveRun(MatchTable rows, RunRecord run) {
  auto promise = std::make_shared<std::promise<SavedRun>>();
  auto future = promise->get_future();
  auto owned = std::make_shared<const MatchTable>(std::move(rows));
  // The copied record must not point at the caller's table; the kept write points at `owned`
  // instead, which stays alive as long as the write stays kept.
  run.rows = nullptr;
  Queue([this, promise, owned, run] {
    SavedRun saved;
    Keep([owned, run](HistoryStore& store) {
      RunRecord record = run;
      record.rows = owned.get();
      return store.SaveRun(record);
    });
    // Earlier kept writes go out first and this run last; a failure leaves the rest, this run
    // included, kept in order.
    saved.status = WriteKept();
    // Reported once: the next save gets an empty OpenStatus.
    saved.opened = std::exchange(opened_, {});
    if (saved.status.ok()) {
      for (const MatchRow& row : *owned) {
        saved.movement.push_back(store_.Movement(row, run.date_pattern, run.clock.local_date));
      }
      // Once a day is enough: what a day adds is a day's worth of sightings.
      const std::string today = DayKey(run.clock.local_date);
      if (today != pruned_on_ && store_.Prune(run.clock.local_date, keep_days_).ok()) {
        pruned_on_ = today;
      }
    }
    promise->set_value(std::move(saved));
  });
  return future;
}

bool HistoryWriter::WaitIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return unfinished_ == 0; });
}

void HistoryWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return unfinished_ == 0; });
}

void HistoryWriter::Queue(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    ++unfinished_;
  }
  work_.notify_one();
}

void HistoryWriter::Loop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Reached only when stopping_ is set and the queue is drained.
      if (queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    try {
      job();
    } catch (...) {
      // Out of memory: that job is lost, the history goes on.
    }
    {
      const std::lock_guard lock(mutex_);
      // Counted down even after a thrown job, or Flush and WaitIdle would wait forever.
      --unfinished_;
    }
    idle_.notify_all();
  }
}

Status HistoryWriter::OpenIfClosed() {
  if (store_.IsOpen()) return {};
  if (folder_.empty()) return {Problem::kCannotOpen, "no folder for the history"};
  OpenStatus opened = store_.Open(folder_, wait_);
  // Only a restart is remembered, for the next SaveRun; a later restart replaces an untold one.
  if (opened.restart != Restart::kNone) opened_ = opened;
  return opened.status;
}

Status HistoryWriter::WriteKept() {
  if (Status opened = OpenIfClosed(); !opened.ok()) return opened;
  while (!kept_.empty()) {
    if (Status written = kept_.front()(store_); !written.ok()) return written;
    kept_.pop_front();
  }
  // All kept writes are now in the file, yet the status fails once to report those dropped for the
  // bound; SaveRun then skips the movement and the pruning this time.
  if (dropped_ > 0) {
    Status given_up{Problem::kFailed,
                    std::to_string(dropped_) + " earlier writes could not be kept until now"};
    dropped_ = 0;
    return given_up;
  }
  return {};
}

void HistoryWriter::Keep(Write write) {
  kept_.push_back(std::move(write));
  // The 3001st kept write drops the oldest, so dropped_ becomes 1.
  if (kept_.size() > kMaxKept) {
    kept_.pop_front();
    ++dropped_;
  }
}

}  // namespace kavero::history
