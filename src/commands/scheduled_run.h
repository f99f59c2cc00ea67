#pragma once
// The run kavero-run makes, for it and for whatever plays its schedule over:
// the analysis set up as the window's, the run, "Go Total All" keeping the
// marks, and the history's writes awaited.
#include "analysis/analysis.h"
#include "analysis/analysis_config.h"
#include "base/data_folder.h"
#include "commands/run_arguments.h"

namespace kavero::commands {

// The analysis's settings for `arguments`: the window's addresses unless
// the arguments name others, `files` for the history and the saves, dates and
// numbers as the system's locale writes them, the computer's clock.
AnalysisConfig RunConfig(const RunArguments& arguments, const DataFiles& files);

struct RunEnd {
  RunOutcome outcome;
  bool line_read = false;
  bool history_kept = false;
};

// The run `arguments` ask for; then, when the statistics were read, "Go Total
// All" on NextGrid1 as the window's keeps the marks; then every history
// write awaited.
RunEnd RunAndKeepMarks(Analysis& analysis, const RunArguments& arguments);

}  // namespace kavero::commands
