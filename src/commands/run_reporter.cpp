/*
 * Echoes the analysis's status changes for kavero-run and formats its final summary. Each status
 * that asks for logging is written to the report log and listed, one page per line, on the
 * problems stream. SummaryLine reads the final status independently of the observer.
 */
#include "commands/run_reporter.h"

#include "analysis/report_log.h"
#include "analysis/report_words.h"
#include "base/encoding.h"

namespace kavero::commands {

void RunReporter::StatusChanged(const Status& status) {
  // Statuses that carry nothing to log leave both the log and the problems stream untouched.
  if (status.log == Status::Log::kNothing) return;
  const Language language = analysis_.CurrentLanguage();
  // The language is read from the analysis at the time of each call. The last argument tells the
  // log whether this status begins a new run.
  WriteReportLog(report_log_path_, status.report, language, status.log == Status::Log::kNewRun);
  for (const PageProblem& problem : status.report) {
    // Addresses and match names are held in CP1251 and are converted to UTF-8 before printing.
    std::string line = Cp1251ToUtf8(problem.address) + ": " + ReasonWords(problem, language);
    if (!problem.match.empty()) line += " (" + Cp1251ToUtf8(problem.match) + ")";
    std::fprintf(problems_, "%s\n", line.c_str());
  }
  if (status.kind == Status::Kind::kLineNotRead && status.demo_down) {
    std::fprintf(problems_, "Is the demo site running? Start kavero-demo-site\n");
  }
}

std::string SummaryLine(const Status& status, bool history_kept) {
  std::string line;
  if (status.kind == Status::Kind::kLineNotRead) {
    line = "line not read";
  } else {
    // For example, 300 matches with 2 not read gives "300 matches, 298 read, 2 not read". A single
    // match reads "1 match".
    line = std::to_string(status.matches) + (status.matches == 1 ? " match" : " matches");
    if (status.statistics_read) {
      line += ", " + std::to_string(status.matches - status.not_read) + " read, " +
              std::to_string(status.not_read) + " not read";
    } else {
      line += ", indicators not computed";
    }
  }
  return line + (history_kept ? ", history kept" : ", history not kept");
}

}  // namespace kavero::commands
