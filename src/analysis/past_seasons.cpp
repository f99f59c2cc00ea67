/*
 * Runs the backtest over the given season files and, unless it was cancelled, renders its report
 * as text in the chosen interface language.
 */
#include "analysis/past_seasons.h"

#include "analysis/analysis.h"
#include "backtest/backtest_run.h"
#include "backtest/report_text.h"

namespace kavero {

PastSeasonsCheck Analysis::CheckPastSeasons(const std::vector<std::string>& paths,
                                            const BacktestSettings& settings, Language language,
                                            const BacktestProgress& progress) {
  BacktestRun run = RunBacktest(paths, settings, progress);
  // A cancelled backtest returns an empty report and empty text, with only the cancelled flag set.
  if (run.cancelled) return {{}, {}, true};
  std::string text = FormatReport(
      run.report, language == Language::kRussian ? RussianReportWords() : EnglishReportWords());
  return {std::move(run.report), std::move(text), false};
}

}  // namespace kavero
