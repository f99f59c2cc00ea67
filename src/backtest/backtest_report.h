#pragma once
// The figures of a backtest: what was read, what each mark has been worth, and
// how well the window's chance of over 2.5 and the market's fair chance did.
#include <optional>
#include <string>
#include <vector>

#include "backtest/input_notes.h"
#include "backtest/replay.h"
#include "marks/bet_returns.h"
#include "marks/mark.h"

namespace kavero {

// What a backtest reads and how its value mark judges a price.
struct BacktestSettings {
  PriceSources prices;
  // The value mark fires on a side whose expected return beyond the stake is
  // at least this; one row of the report per threshold.
  std::vector<double> thresholds{kMarkedEdge};
};

struct MarkSummary {
  std::optional<MarkRow> mark;  // nothing for the blind bets: both sides of every match
  double threshold = 0;         // of the value mark
  int matches = 0;              // matches it marked (the value mark may mark both sides of one)
  MarkRecord record;
  double stated_edge = 0;  // the mean edge the window (or the fair source) saw on the marked side
  ClvRecord clv;
};

struct CalibrationBucket {
  double from = 0, to = 0;  // predicted chance in [from, to)
  int matches = 0;
  double predicted = 0, observed = 0;
  Interval observed_interval;
};

struct Scores {
  double brier = 0, log_loss = 0;
};

// Why a backtest has nothing to report.
enum class BacktestError {
  kNone,
  kNoMatches,      // no file gave a usable match
  kNoBetPrices,    // detail: the columns; no file has them
  kNoFairPrices,   // detail: the columns
  kNoClosePrices,  // detail: the columns
  kNothingPriced,  // no evaluated match has both prices
};

struct BacktestReport {
  std::string prices, fair, close;  // the sources' names; fair and close empty without one
  int files = 0;                    // files read, not left out
  int matches_read = 0, repeated = 0, too_early = 0, evaluated = 0;
  // Evaluated matches with both prices: the marks, calibration and scores are of these.
  int priced = 0;
  int without_fair = 0;   // ... of them without both fair prices, where a fair source is asked for
  int without_close = 0;  // ... without both closing prices, where there is a closing source
  double over_rate = 0;
  std::vector<InputNote> notes;    // in the order read
  std::vector<MarkSummary> marks;  // in kMarkRows order, a value mark per threshold, then blind
  std::vector<CalibrationBucket> model_calibration, market_calibration;  // non-empty buckets
  Scores model, market, base_rate;
  BacktestError error = BacktestError::kNone;
  std::string error_detail;
};

// The chance of over of a pair of prices, margin removed.
double FairOver(const PricePair& prices);

// A bet on `side` of a priced replayed match at its chosen price.
Bet BetOn(const ReplayedMatch& match, BetSide side);

// Price × the chance of the side − 1: by the fair source where one is asked
// for (nothing where the match lacks its prices), else by the window's model.
std::optional<double> ValueEdge(const ReplayedMatch& match, BetSide side,
                                const BacktestSettings& settings);
// The bet's closing-line value; nothing without both closing prices.
std::optional<double> ClosingValue(const ReplayedMatch& match, BetSide side);

// Predictions against what happened in 5-point buckets.
std::vector<CalibrationBucket> Calibrate(const std::vector<double>& chances,
                                         const std::vector<bool>& happened);
Scores Score(const std::vector<double>& chances, const std::vector<bool>& happened);

// The marks, calibration and scores of the replay; the reading's figures and
// notes are the caller's.
BacktestReport SummariseBacktest(const Replay& replay, const BacktestSettings& settings);

}  // namespace kavero
