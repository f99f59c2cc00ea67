#pragma once
// What kavero-run shows of the analysis: each page with a problem on standard
// error, the report in run-report.log as the window writes it, and the
// summary line.
#include <cstdio>
#include <string>

#include "analysis/analysis.h"
#include "analysis/analysis_observer.h"

namespace kavero::commands {

class RunReporter : public AnalysisObserver {
 public:
  RunReporter(const Analysis& analysis, std::string report_log_path, std::FILE* problems)
      : analysis_(analysis), report_log_path_(std::move(report_log_path)), problems_(problems) {}

  void RowsAboutToChange(Grid, const RowsChange&) override {}
  void RowsChanged(Grid, const RowsChange&) override {}
  void DetailsChanged(const MatchDetails&) override {}
  void StoppableChanged(bool) override {}
  void StatusChanged(const Status& status) override;

 private:
  const Analysis& analysis_;
  std::string report_log_path_;
  std::FILE* problems_;
};

// "300 matches, 298 read, 2 not read, history kept": the run's table as it
// ends, in English whatever the run's language, for logs and scripts.
std::string SummaryLine(const Status& status, bool history_kept);

}  // namespace kavero::commands
