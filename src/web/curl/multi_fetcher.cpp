/*
 * Drives many GETs over one curl multi handle from the caller's thread. Start either launches an
 * address at once or queues it behind a busy host. Poll performs, sleeps on the multi handle no
 * longer than the next queued page's due time, and CollectFinished sorts each finished transfer
 * into done_, back into queued_ after a throttle wait, or into refused_. JudgeRefused later
 * releases a refusal once every transfer launched before it is in, queueing it again if the cookie
 * generation has moved on. Per-host counts and limits cap connections, and easy handles of
 * finished transfers are kept in idle_ for reuse.
 */
#include "web/curl/multi_fetcher.h"

#include <algorithm>

#include "web/request_address.h"

namespace kavero {
namespace {

// Both libcurl's per-host cap and the starting limit HostIsFull applies; a throttling host's own
// limit is halved from this value.
constexpr long kConnectionsPerHost = 6;
// Room for the bookmaker site and a few team page servers at full width;
// idle connections beyond it are closed, oldest first.
constexpr long kCachedConnections = 4 * kConnectionsPerHost;
constexpr std::size_t kIdleHandles = kCachedConnections;
// A page refused again after as many cookie changes is taken as refused.
constexpr int kRefusalRetries = 2;

// Only a status failure of 401 or 403 counts; any other failure is stored as it came.
bool Refusal(const FetchResult& result) {
  return result.failure == FetchFailure::kStatus && (result.status == 401 || result.status == 403);
}

}  // namespace

MultiFetcher::MultiFetcher(const CurlHttpClient& client)
    : cookies_(client.CookieShare()),
      limits_(client.limits()),
      headers_(GetHeaders()),
      multi_(curl_multi_init()) {
  // libcurl keeps this fixed cap, while the lowered limits of hosts that throttled are kept only
  // by HostIsFull.
  curl_multi_setopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
  curl_multi_setopt(multi_.get(), CURLMOPT_MAXCONNECTS, kCachedConnections);
}

MultiFetcher::~MultiFetcher() {
  // multi_ is declared last and so is destroyed first among the members, after this body; the
  // handles still running are taken off it here while it is alive.
  for (auto& [address, transfer] : running_) {
    curl_multi_remove_handle(multi_.get(), transfer->handle.get());
  }
}

void MultiFetcher::Start(const std::string& address) {
  // An address already running, finished but not taken, held as a refusal, or queued is not
  // started twice.
  if (running_.contains(address) || done_.contains(address) || refused_.contains(address)) return;
  if (std::any_of(queued_.begin(), queued_.end(),
                  [&](const Queued& queued) { return queued.address == address; })) {
    return;
  }
  // Pages wait their turn here rather than inside libcurl, so that a host
  // that throttles gets fewer connections at once.
  if (!queued_.empty() || HostIsFull(std::string(OriginOf(address)))) {
    queued_.push_back({.address = address, .due = Clock::now()});
    LaunchDue();
  } else {
    Launch(address, 0, 0);
  }
  SendLaunched();
}

void MultiFetcher::Launch(const std::string& address, int retries, int refusals) {
  // The transfer records the cookie generation it goes out under and its launch number, which
  // JudgeRefused compares later.
  auto transfer = std::make_unique<Transfer>(IdleHandle(), limits_);
  CURL* handle = transfer->handle.get();
  transfer->address = address;
  transfer->origin = OriginOf(address);
  transfer->retries = retries;
  transfer->refusals = refusals;
  transfer->sent_generation = cookie_history_.generation();
  transfer->launch = launches_++;
  PrepareGet(handle, address, headers_.get());
  transfer->collector.Attach(handle);
  curl_easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
  // A handle the multi handle will not take becomes a finished result carrying libcurl's error
  // text, with no count added for its host.
  if (const CURLMcode code = curl_multi_add_handle(multi_.get(), handle); code != CURLM_OK) {
    done_[address].result.error = curl_multi_strerror(code);
    return;
  }
  ++running_per_host_[transfer->origin];
  running_.emplace(address, std::move(transfer));
  unsent_ = true;
}

void MultiFetcher::SendLaunched() {
  // Several Starts between polls cost a single perform.
  if (!unsent_) return;
  unsent_ = false;
  int still_running = 0;
  curl_multi_perform(multi_.get(), &still_running);
}

void MultiFetcher::LaunchDue() {
  const auto now = Clock::now();
  for (auto it = queued_.begin(); it != queued_.end();) {
    // A due page whose host is full stays put while later pages for other hosts pass it: with host
    // A full, a queue of A1 then B1 launches B1 and keeps A1.
    if (it->due > now || HostIsFull(std::string(OriginOf(it->address)))) {
      ++it;
      continue;
    }
    const Queued queued = std::move(*it);
    it = queued_.erase(it);
    Launch(queued.address, queued.retries, queued.refusals);
  }
}

bool MultiFetcher::HostIsFull(const std::string& origin) const {
  const auto limit = host_limits_.find(origin);
  const auto running = running_per_host_.find(origin);
  // A host with nothing running is never full; after one throttled answer its limit is 3, so a
  // fourth page for it queues.
  return running != running_per_host_.end() &&
         running->second >= (limit == host_limits_.end() ? kConnectionsPerHost : limit->second);
}

std::chrono::milliseconds MultiFetcher::WaitBound(std::chrono::milliseconds max_wait) const {
  const auto now = Clock::now();
  for (const Queued& queued : queued_) {
    // Pages already due wait for a connection to come free, which wakes the poll.
    if (queued.due <= now) continue;
    // Rounded up so the poll does not wake just before the due time: 2.3 ms left gives a 3 ms
    // wait.
    max_wait = std::min(max_wait, std::chrono::ceil<std::chrono::milliseconds>(queued.due - now));
  }
  return max_wait;
}

void MultiFetcher::Poll(std::chrono::milliseconds max_wait) {
  MoveOn(max_wait);
  // The pages that took the connections of finished ones go out now, not
  // after the caller has read what came.
  SendLaunched();
}

void MultiFetcher::MoveOn(std::chrono::milliseconds max_wait) {
  // A transfer abandoned meanwhile may have been the last a refusal waited for.
  if (JudgeRefused()) return;
  LaunchDue();
  if (running_.empty() && queued_.empty()) return;
  int still_running = 0;
  curl_multi_perform(multi_.get(), &still_running);
  unsent_ = false;
  // A finished transfer, or nothing left running and nothing queued, ends the call without
  // sleeping.
  if (CollectFinished() || (still_running == 0 && queued_.empty())) return;
  // With nothing under way this sleeps until a throttled page falls due.
  curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(WaitBound(max_wait).count()), nullptr);
  // Moves on whatever woke the poll and sends pages launched meanwhile.
  curl_multi_perform(multi_.get(), &still_running);
  unsent_ = false;
  CollectFinished();
}

bool MultiFetcher::IsDone(const std::string& address) const {
  return done_.contains(address);
}

CookieStamp MultiFetcher::StampOf(const std::string& address) const {
  const auto found = done_.find(address);
  return found == done_.end() ? CookieStamp{} : found->second.stamp;
}

FetchResult MultiFetcher::Take(const std::string& address) {
  auto node = done_.extract(address);
  // An address never started, still under way or already taken gets this failed result.
  if (node.empty()) return {.body = {}, .ok = false, .error = "Not fetched yet"};
  return std::move(node.mapped().result);
}

std::size_t MultiFetcher::BytesHeld() const {
  std::size_t bytes = 0;
  for (const auto& [address, transfer] : running_) bytes += transfer->collector.BodySize();
  for (const auto& [address, finished] : done_) bytes += finished.result.body.size();
  for (const auto& [address, refused] : refused_) bytes += refused.finished.result.body.size();
  return bytes;
}

void MultiFetcher::Abandon(const std::string& address) {
  done_.erase(address);
  refused_.erase(address);
  std::erase_if(queued_, [&](const Queued& queued) { return queued.address == address; });
  // Retire frees the host's slot and keeps the easy handle.
  if (auto node = running_.extract(address); !node.empty()) Retire(*node.mapped());
}

EasyHandle MultiFetcher::IdleHandle() {
  if (!idle_.empty()) {
    EasyHandle handle = std::move(idle_.back());
    idle_.pop_back();
    return handle;
  }
  EasyHandle handle = NewEasyHandle();
  ConfigureEasyHandle(handle.get(), limits_);
  // Every new handle shares the client's cookie store, so each transfer sends the cookies earlier
  // answers set.
  curl_easy_setopt(handle.get(), CURLOPT_SHARE, cookies_);
  return handle;
}

void MultiFetcher::Retire(Transfer& transfer) {
  curl_multi_remove_handle(multi_.get(), transfer.handle.get());
  // Erasing at zero keeps HostIsFull's rule that a host with no entry has nothing running.
  if (--running_per_host_[transfer.origin] == 0) running_per_host_.erase(transfer.origin);
  // At most kIdleHandles are kept; the rest are destroyed with their transfer.
  if (idle_.size() < kIdleHandles) idle_.push_back(std::move(transfer.handle));
}

bool MultiFetcher::CollectFinished() {
  bool any = false;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message dies with the handle's removal: read it first.
    const CURLcode code = message->data.result;
    char* owner = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    const std::string address = reinterpret_cast<Transfer*>(owner)->address;
    // The extracted node keeps the transfer alive for the rest of this iteration although it has
    // left running_.
    auto node = running_.extract(address);
    Transfer& transfer = *node.mapped();
    Retire(transfer);
    const CookieStamp stamp = cookie_history_.Note(transfer.origin, transfer.collector.CookiesSet(),
                                                   transfer.sent_generation);
    if (const auto wait = transfer.collector.ThrottleWait()) {
      // Halved for each throttled answer and never below one: 6, then 3, then 1, then 1.
      long& limit = host_limits_.try_emplace(transfer.origin, kConnectionsPerHost).first->second;
      limit = std::max(1L, limit / 2);
      // After kThrottleRetries throttled answers, the last one is finished and stored like any
      // other answer.
      if (transfer.retries < kThrottleRetries) {
        queued_.push_back({.address = address,
                           .due = Clock::now() + *wait,
                           .retries = transfer.retries + 1,
                           .refusals = transfer.refusals});
        continue;
      }
    }
    FetchResult result = transfer.collector.Finish(code);
    // A refusal is held, up to kRefusalRetries times; launches_before is the launch count now, so
    // every transfer launched before it came must be in before it is judged.
    if (Refusal(result) && transfer.refusals < kRefusalRetries) {
      refused_[address] = {.finished = {std::move(result), stamp},
                           .refusals = transfer.refusals + 1,
                           .launches_before = launches_};
      continue;
    }
    done_[address] = {std::move(result), stamp};
    any = true;
  }
  // Run after the loop so refusals waiting only for transfers collected here are judged in the
  // same call.
  any = JudgeRefused() || any;
  // Uses the host slots the collected transfers freed.
  LaunchDue();
  return any;
}

bool MultiFetcher::JudgeRefused() {
  bool stored = false;
  for (auto it = refused_.begin(); it != refused_.end();) {
    Refused& refused = it->second;
    const bool earlier_running = std::any_of(
        running_.begin(), running_.end(),
        [&](const auto& entry) { return entry.second->launch < refused.launches_before; });
    if (earlier_running) {
      ++it;
      continue;
    }
    // A generation later than the one the refused request went out under means an answer set a
    // cookie meanwhile, so the page is queued to go out at once; otherwise the refusal stands as
    // the result.
    if (cookie_history_.generation() > refused.finished.stamp.sent) {
      queued_.push_back({.address = it->first, .due = Clock::now(), .refusals = refused.refusals});
    } else {
      done_[it->first] = std::move(refused.finished);
      stored = true;
    }
    it = refused_.erase(it);
  }
  return stored;
}

}  // namespace kavero
