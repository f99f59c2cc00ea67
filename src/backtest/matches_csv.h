#pragma once
// One CSV row per evaluated match: what the window would have shown and what happened.
#include <ostream>

#include "backtest/backtest_report.h"
#include "backtest/replay.h"

namespace kavero {

// UTF-8 with a byte-order mark, "," between fields, "." in numbers, CRLF;
// written a block of rows at a time, so that no whole copy is kept. With a
// fair source, over_chance and the edges are that source's; close_* are the
// closing prices and clv_* each side's closing-line value, empty without them.
void WriteMatchesCsv(const Replay& replay, const BacktestSettings& settings, std::ostream& out);

}  // namespace kavero
