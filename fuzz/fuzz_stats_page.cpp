// A match's statistics page, read into the three recent-results grids.
#include "fuzz_input.h"
#include "marks/step_indicators.h"
#include "stats/recent_results.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input is the page LoadRecentResults reads. Both step indicators then run on the parsed
  // tables, with no checks on their results.
  kavero::fuzz::FixedPage page(kavero::fuzz::AsText(data, size));
  kavero::MatchStats stats;
  kavero::LoadRecentResults(page, "http://127.0.0.1:1/", "stat/1.html", stats);
  kavero::ComputeStep1(stats.home_recent, stats.away_recent);
  kavero::ComputeStep2(stats.home_recent, stats.away_recent, "A", "B");
  return 0;
}
