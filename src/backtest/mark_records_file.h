#pragma once
// What each of the window's marks has been worth on past seasons, as a small
// plain file: `kavero-backtest --mark-records` writes it, the window's header
// hints quote it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backtest/backtest_report.h"
#include "backtest/replay.h"

namespace kavero {

struct MarkFigures {
  MarkRow mark = MarkRow::kStep1Green;
  int matches = 0, bets = 0;
  double won = 0;       // share of the bets whose marked side won
  double market = 0;    // the market's fair chance of that side, on average
  double returned = 0;  // profit per unit staked
};

struct MarkRecords {
  std::string first_season, last_season;  // "2009-10", "2024-25" (or "2012" within one year)
  int leagues = 0;
  int matches = 0;                  // priced evaluated matches
  std::vector<MarkFigures> marks;   // in kMarkRows order
  double value_highest_margin = 0;  // the highest bookmaker's margin where the value mark fired
};

// A league is a file's division ("E0" of "0910-E0.csv") or a "Country League"
// of the extra leagues' file.
MarkRecords CollectMarkRecords(const Replay& replay, const BacktestReport& report);

std::string MarkRecordsText(const MarkRecords& records);
// Nothing when the text lacks a figure or a line cannot be read.
std::optional<MarkRecords> ReadMarkRecords(std::string_view text);

}  // namespace kavero
