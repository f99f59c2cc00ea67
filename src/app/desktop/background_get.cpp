/*
 * A 15 ms timer polls the fetcher without waiting, and Wait polls with 10 ms waits for callers
 * that must block. Both go through Step, which hands the answer to `done` once.
 */
#include "app/desktop/background_get.h"

namespace kavero::app {
namespace {

constexpr int kTimerMs = 15;
constexpr int kWaitMs = 10;

}  // namespace

BackgroundGet::BackgroundGet(const SessionClient& client, std::string address,
                             std::function<void(FetchResult)> done, QObject* parent)
    : QObject(parent),
      fetcher_(client.NewPageBatch()),
      address_(std::move(address)),
      done_(std::move(done)) {
  fetcher_->Start(address_);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(0); });
  timer_.start(kTimerMs);
}

BackgroundGet::~BackgroundGet() = default;

void BackgroundGet::Wait(const std::function<void()>& between) {
  while (!finished_) {
    Step(kWaitMs);
    if (!finished_ && between) between();
  }
}

void BackgroundGet::Step(int wait_ms) {
  if (finished_) return;
  fetcher_->Poll(std::chrono::milliseconds(wait_ms));
  if (!fetcher_->IsDone(address_)) return;
  // Marked finished and the timer stopped before `done` runs, so a `done` that reaches Step or
  // Wait again returns at once instead of taking the answer twice.
  finished_ = true;
  timer_.stop();
  done_(fetcher_->Take(address_));
}

}  // namespace kavero::app
