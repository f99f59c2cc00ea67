#include "backtest/season_notes.h"

#include <utility>

namespace kavero {
namespace {

// Notes of one kind listed per file; the rest are counted on the last one.
constexpr int kNotesListed = 20;

}  // namespace

void SeasonNotes::Add(int line, InputProblem problem, std::string detail) {
  const auto kind = static_cast<std::size_t>(problem);
  if (listed_[kind] == kNotesListed) {
    ++notes_[last_of_kind_[kind]].more;
    return;
  }
  ++listed_[kind];
  last_of_kind_[kind] = notes_.size();
  notes_.push_back({file_, line, problem, std::move(detail), "", 0, 0});
}

}  // namespace kavero
