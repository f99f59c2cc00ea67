// The season file reader and everything after it: the input is a CSV file,
// then byte 0x01 and the prices' name.
#include "backtest/backtest_report.h"
#include "backtest/matches_csv.h"
#include "backtest/repeated_matches.h"
#include "backtest/replay.h"
#include "backtest/report_text.h"
#include "backtest/season_file.h"
#include "fuzz_input.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input is split into CSV text and a prices name. An empty name falls back to "average", and
  // a name ChoosePrices rejects ends the case at once.
  const auto [text, prices_name] = kavero::fuzz::SplitInput(kavero::fuzz::AsText(data, size));
  const auto prices = kavero::ChoosePrices(prices_name.empty() ? "average" : prices_name);
  if (!prices) return 0;
  kavero::BacktestSettings settings;
  settings.prices.bet = *prices;
  // The fair prices are always "P" and the thresholds are {0, 0.05}, so only the CSV text and the
  // bet prices vary.
  settings.prices.fair = kavero::ChoosePrices("P");
  settings.thresholds = {0, 0.05};
  std::vector<kavero::SeasonFile> files{kavero::ReadSeasonFile("fuzz.csv", text, settings.prices)};
  // No note may carry a negative line, and no match may go past the goal or over-price limits.
  for (const auto& note : files[0].notes) {
    if (note.line < 0) __builtin_trap();
  }
  for (const auto& match : files[0].matches) {
    if (match.home_goals > kavero::kMostGoals || match.bet.over > kavero::kHighestPrice) {
      __builtin_trap();
    }
  }
  kavero::LeaveOutRepeatedMatches(files);
  const auto replay = kavero::ReplaySeasons(files);
  // The replay must count exactly the matches the file holds once repeated matches are left out.
  if (replay.matches_read != static_cast<int>(files[0].matches.size())) __builtin_trap();
  const auto report = kavero::SummariseBacktest(replay, settings);
  for (const auto& mark : report.marks) {
    // Every mark with bets must have a return interval whose low end is not below -1.
    if (mark.record.bets > 0 && mark.record.return_interval.low < -1) __builtin_trap();
  }
  // The report text and the CSV are built and then thrown away, so only crashes and sanitizer
  // faults in them count.
  kavero::FormatReport(report, kavero::EnglishReportWords());
  std::ostringstream csv;
  kavero::WriteMatchesCsv(replay, settings, csv);
  return 0;
}
