#pragma once
// What a run is asked to do, and how it ended.
#include <optional>
#include <string>

#include "analysis/analysis_status.h"
#include "base/language.h"

namespace kavero {

struct RunOptions {
  Language language = Language::kEnglish;
  // The statistics pass over every match (the start panel's box unticked).
  bool statistics = true;
  // In Russian, today's table read again and published unless it already is.
  bool publish = true;
};

struct RunOutcome {
  Status status;  // the run's, as the observer was told it
  // Why the day's table could not be saved: the run still has its table.
  std::optional<std::string> save_failure;
};

}  // namespace kavero
