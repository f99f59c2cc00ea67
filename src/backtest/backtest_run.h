#pragma once
// A whole backtest: the files and folders read, the seasons replayed, the figures.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "backtest/backtest_report.h"
#include "backtest/replay.h"
#include "backtest/season_file.h"

namespace kavero {

// For a caller that runs the backtest on another thread: how far it has come,
// and a way to stop it.
struct BacktestProgress {
  // After each file, on the backtest's thread: files read so far of all found.
  std::function<void(int read, int total)> on_file;
  // Once set, the backtest stops at the next file or within a few thousand
  // lines, and returns marked as cancelled, without figures.
  const std::atomic<bool>* cancel = nullptr;
};

struct BacktestRun {
  std::vector<SeasonFile> files;  // the replay points into these (a move keeps them in place)
  Replay replay;
  BacktestReport report;  // report.error says when there is nothing to report
  bool cancelled = false;
};

// Reads each path: a file as it is, a folder's ".csv" files and those of its
// folders by name. Whatever is left out is noted in the report, and the same
// match read again is counted once.
BacktestRun RunBacktest(const std::vector<std::string>& paths, const BacktestSettings& settings,
                        const BacktestProgress& progress = {});

}  // namespace kavero
