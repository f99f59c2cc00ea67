#pragma once
// "brr/beturl.txt", the publisher's list of team pages: read in the
// background from the moment it is asked for, so that a window shows at once
// and a run finds it in; a run asks again when the last read failed.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/page_report.h"
#include "web/page_batch.h"
#include "web/session_client.h"

namespace kavero {

class TeamList {
 public:
  explicit TeamList(std::string address) : address_(std::move(address)) {}

  const std::string& Address() const { return address_; }
  // Forgets the list and starts reading it afresh on the client's settings
  // and cookies; the client must outlive the read.
  void Read(const SessionClient& client);
  // Moves the read on, waiting at most `max_wait`; the answer is taken in once it is there.
  void MoveOn(std::chrono::milliseconds max_wait);
  bool Pending() const { return fetcher_ != nullptr; }
  // Returns once the read under way has ended, calling `between` every few
  // milliseconds meanwhile; whatever it throws passes through.
  void Await(const std::function<void()>& between);
  // Drops the list and any read under way.
  void Forget();

  const std::vector<std::string>& Lines() const { return lines_; }
  // Why the last read failed.
  const std::optional<PageProblem>& Problem() const { return problem_; }
  // Its answer is in, whether the list came or not.
  bool Answered() const { return answered_; }
  // Asked for and not read: a run asks again.
  bool Failed() const { return problem_.has_value(); }

 private:
  std::string address_;
  std::unique_ptr<PageBatch> fetcher_;
  std::vector<std::string> lines_;
  std::optional<PageProblem> problem_;
  bool answered_ = false;
};

}  // namespace kavero
