/*
 * Reads one address through a page batch that MoveOn polls. Once the address is done, the batch is
 * dropped and Pending turns false. The outcome is then kept either as a problem or as the body's
 * lines.
 */
#include "analysis/team_list.h"

#include <string_view>

#include "base/text_cuts.h"
#include "web/fetch_problem.h"

namespace kavero {

void TeamList::Read(const SessionClient& client) {
  // Forgetting first means a read started while another is under way replaces it.
  Forget();
  fetcher_ = client.NewPageBatch();
  fetcher_->Start(address_);
}

void TeamList::MoveOn(std::chrono::milliseconds max_wait) {
  if (!fetcher_) return;
  fetcher_->Poll(max_wait);
  if (!fetcher_->IsDone(address_)) return;
  const FetchResult answer = fetcher_->Take(address_);
  fetcher_.reset();
  // Answered turns true whether or not the read succeeded; a failed read leaves lines_ empty and
  // Problem set.
  answered_ = true;
  problem_ = FetchProblem(address_, answer);
  if (!answer.ok) return;
  for (std::string_view line : SplitLines(answer.body)) lines_.emplace_back(line);
}

void TeamList::Await(const std::function<void()>& between) {
  while (Pending()) {
    MoveOn(std::chrono::milliseconds(10));
    if (Pending() && between) between();
  }
}

void TeamList::Forget() {
  fetcher_.reset();  // a transfer under way is cut short
  lines_.clear();
  lines_.shrink_to_fit();
  problem_.reset();
  answered_ = false;
}

}  // namespace kavero
