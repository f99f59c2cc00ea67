/*
 * Runs a backtest end to end. It finds the season files under the paths and reads them one at a
 * time, reporting progress and checking for cancellation between files; the cancel flag is also
 * passed into each read. If the run is cancelled, it returns with only the files read so far and
 * no report. Otherwise it leaves out repeated matches, replays the seasons, summarises, and fills
 * in the reading's counts and notes. Last, it picks the report's error.
 */
#include "backtest/backtest_run.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "backtest/repeated_matches.h"
#include "backtest/season_sources.h"

namespace kavero {
namespace {

bool Cancelled(const BacktestProgress& progress) {
  // A null cancel flag means the run is never cancelled.
  return progress.cancel != nullptr && progress.cancel->load();
}

// The notes in the order the paths were walked: each left-out entry before the
// file that followed it, each file's notes by line.
std::vector<InputNote> NotesInOrder(const SeasonSources& sources,
                                    const std::vector<SeasonFile>& files) {
  std::vector<InputNote> notes;
  auto left_out = sources.left_out.begin();
  // Runs to files.size() inclusive so that left-out entries after the last file are included too.
  // This relies on left_out being ordered by before_file.
  for (std::size_t i = 0; i <= files.size(); ++i) {
    for (; left_out != sources.left_out.end() && left_out->before_file == i; ++left_out) {
      notes.push_back(left_out->note);
    }
    if (i < files.size()) notes.insert(notes.end(), files[i].notes.begin(), files[i].notes.end());
  }
  return notes;
}

void FindError(const std::vector<SeasonFile>& files, const BacktestSettings& settings,
               BacktestReport& report) {
  // Takes a pointer to a bool member, so one lambda tests has_bet, has_fair or has_close.
  const auto none_has = [&](bool SeasonFile::*has) {
    return std::none_of(files.begin(), files.end(),
                        [&](const SeasonFile& file) { return file.*has; });
  };
  const PriceSources& prices = settings.prices;
  // The checks are ordered and only the first failure is reported. For example, missing bet prices
  // hide missing fair prices.
  if (report.matches_read == 0) {
    report.error = BacktestError::kNoMatches;
  } else if (none_has(&SeasonFile::has_bet)) {
    report.error = BacktestError::kNoBetPrices;
    report.error_detail = ColumnNames(prices.bet);
  } else if (prices.fair && none_has(&SeasonFile::has_fair)) {
    report.error = BacktestError::kNoFairPrices;
    report.error_detail = ColumnNames(*prices.fair);
  } else if (prices.close && !prices.close->one_per_file && none_has(&SeasonFile::has_close)) {
    report.error = BacktestError::kNoClosePrices;
    report.error_detail = ColumnNames(*prices.close);
  } else if (report.priced == 0) {
    report.error = BacktestError::kNothingPriced;
  }
}

}  // namespace

BacktestRun RunBacktest(const std::vector<std::string>& paths, const BacktestSettings& settings,
                        const BacktestProgress& progress) {
  BacktestRun run;
  SeasonSources sources = FindSeasonFiles(paths);
  const int total = static_cast<int>(sources.files.size());
  for (const auto& path : sources.files) {
    if (Cancelled(progress)) break;
    std::ifstream in(path, std::ios::binary);
    if (in) {
      run.files.push_back(ReadSeasonFile(path, in, settings.prices, progress.cancel));
    } else {
      // An unreadable file still gets an entry, so its note is kept and the progress count
      // includes it. errno is read right after the failed open.
      SeasonFile& unreadable = run.files.emplace_back();
      unreadable.name = path;
      unreadable.notes.push_back(
          {path, 0, InputProblem::kNotReadable, std::strerror(errno), "", 0, 0});
    }
    if (progress.on_file) progress.on_file(static_cast<int>(run.files.size()), total);
  }
  // Checked again after the loop, to catch a cancel that came during the last file's read.
  if (Cancelled(progress)) {
    run.cancelled = true;
    return run;
  }
  // Runs before ReplaySeasons so that repeated matches are not replayed.
  const int repeated = LeaveOutRepeatedMatches(run.files);
  run.replay = ReplaySeasons(run.files);
  run.report = SummariseBacktest(run.replay, settings);
  run.report.repeated = repeated;
  // Counts only files whose columns were found, so unreadable files are left out of this count.
  run.report.files =
      static_cast<int>(std::count_if(run.files.begin(), run.files.end(),
                                     [](const SeasonFile& file) { return file.columns_found; }));
  run.report.notes = NotesInOrder(sources, run.files);
  // Runs last because it reads matches_read and priced from the finished report.
  FindError(run.files, settings, run.report);
  return run;
}

}  // namespace kavero
