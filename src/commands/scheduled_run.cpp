/*
 * Builds kavero-run's analysis settings and carries out its run. RunConfig fills AnalysisConfig
 * from the arguments, the data files, the system locale and the local clock. RunAndKeepMarks then
 * runs the analysis, recomputes every row when that is asked for and possible, and waits for the
 * history writes before reporting whether they succeeded.
 */
#include "commands/scheduled_run.h"

#include "commands/system_settings.h"
#include "web/addresses.h"

namespace kavero::commands {

AnalysisConfig RunConfig(const RunArguments& arguments, const DataFiles& files) {
  const RegionalSettings regional = SystemRegionalSettings();
  // value_or falls back to the built-in address whenever the argument was not given.
  return {.bookmaker_site = arguments.site.value_or(std::string(BookmakerSite)),
          .publishing_server = arguments.publisher.value_or(std::string(PublishingServer)),
          .demo_site = std::string(kDemoSiteAddress),
          .short_date_format = regional.short_date_format,
          .decimal_separator = regional.decimal_separator,
          .saves_path = arguments.save_path,
          .previous_saves_folder = files.previous_saves_folder,
          .probe_limits = {},
          .history_folder = files.history_folder,
          .today = [] { return LocalClock().local_date; },
          .clock = [] { return LocalClock(); }};
}

RunEnd RunAndKeepMarks(Analysis& analysis, const RunArguments& arguments) {
  RunEnd end;
  end.outcome = analysis.Run({.language = arguments.language,
                              .statistics = arguments.statistics,
                              .publish = arguments.publish});
  end.line_read = end.outcome.status.kind != Status::Kind::kLineNotRead;
  // Recomputing needs a line that was read and a run that read statistics, and it is skipped when
  // --no-go-total-all was given.
  if (end.line_read && arguments.statistics && arguments.go_total_all) {
    analysis.RecomputeAll(Grid::kAll);
  }
  // The flush runs even when the line was not read, so queued writes finish before HistoryFailure
  // is asked whether the history was kept.
  analysis.FlushHistory();
  end.history_kept = !analysis.HistoryFailure();
  return end;
}

}  // namespace kavero::commands
