/*
 * Turns a replay into the backtest's figures. SummariseBacktest walks the evaluated matches that
 * have a model and feeds each one to a Marker. The Marker places simulated bets for each step
 * mark, for the value mark at each threshold, and on both sides as blind bets. Alongside, the
 * model's chance, the market's fair chance and each outcome are collected for calibration and
 * scoring. The Marker keeps a reference to the settings, so they must outlive it.
 */
#include "backtest/backtest_report.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "marks/user_bet.h"

namespace kavero {
namespace {

// Twenty buckets of width 0.05 over the chance range 0 to 1.
constexpr int kBuckets = 20;
// Keeps the log loss finite for a chance of exactly 0 or 1.
constexpr double kLeastChance = 1e-15;

// Matches counts the matches marked, while bets holds one entry per side bet. stated_edge is a
// running sum, averaged per bet in Summary. clv has an entry only for bets that have closing
// prices, so it can be shorter than bets.
struct MarkBets {
  int matches = 0;
  std::vector<Bet> bets;
  std::vector<double> clv;
  double stated_edge = 0;
};

double ChanceOf(BetSide side, double over) {
  return side == BetSide::kOver ? over : 1 - over;
}

class Marker {
 public:
  explicit Marker(const BacktestSettings& settings)
      : settings_(settings), value_(settings.thresholds.size()) {}

  void Add(const ReplayedMatch& match) {
    for (std::size_t i = 0; i < kIndicators.size(); ++i) {
      // Each indicator's step mark bets at most one side per match. RowOf picks that rule-and-side
      // slot in fixed_.
      if (const auto side = StepMark(kIndicators[i], match.steps[i])) {
        PlaceOnce(fixed_[static_cast<std::size_t>(RowOf({kIndicators[i].rule, *side}))], match,
                  *side);
      }
    }
    const auto over = ValueEdge(match, BetSide::kOver, settings_);
    const auto under = ValueEdge(match, BetSide::kUnder, settings_);
    for (std::size_t i = 0; i < settings_.thresholds.size(); ++i) {
      const double threshold = settings_.thresholds[i];
      const bool on_over = over && ValueMarked(*over, threshold);
      const bool on_under = under && ValueMarked(*under, threshold);
      // A match marked on both sides counts once in matches but places two bets.
      if (on_over || on_under) ++value_[i].matches;
      if (on_over) Place(value_[i], match, BetSide::kOver, *over);
      if (on_under) Place(value_[i], match, BetSide::kUnder, *under);
    }
    // For blind bets, PlaceOnce counts the match with the over bet, and Place adds the under bet
    // without counting it again. That gives two bets per match.
    PlaceOnce(blind_, match, BetSide::kOver);
    Place(blind_, match, BetSide::kUnder, match.model->under.edge);
  }

  std::vector<MarkSummary> Summaries() const {
    std::vector<MarkSummary> summaries;
    for (std::size_t i = 0; i < fixed_.size(); ++i) {
      summaries.push_back(Summary(kMarkRows[i], 0, fixed_[i]));
    }
    for (std::size_t i = 0; i < value_.size(); ++i) {
      summaries.push_back(Summary(MarkRow::kValue, settings_.thresholds[i], value_[i]));
    }
    summaries.push_back(Summary(std::nullopt, 0, blind_));
    return summaries;
  }

 private:
  // Records the bet and its edge without counting the match, so callers that mark one match twice
  // do not count it twice.
  static void Place(MarkBets& mark, const ReplayedMatch& match, BetSide side, double edge) {
    mark.bets.push_back(BetOn(match, side));
    mark.stated_edge += edge;
    if (const auto clv = ClosingValue(match, side)) mark.clv.push_back(*clv);
  }
  static void PlaceOnce(MarkBets& mark, const ReplayedMatch& match, BetSide side) {
    ++mark.matches;
    Place(mark, match, side,
          side == BetSide::kOver ? match.model->over.edge : match.model->under.edge);
  }

  static MarkSummary Summary(std::optional<MarkRow> mark, double threshold, const MarkBets& bets) {
    // The mean edge stays 0 when the mark placed no bets.
    MarkSummary summary{mark, threshold, bets.matches, SummariseBets(bets.bets), 0, {}};
    if (!bets.bets.empty()) {
      summary.stated_edge = bets.stated_edge / static_cast<double>(bets.bets.size());
    }
    summary.clv = SummariseClv(bets.clv);
    return summary;
  }

  const BacktestSettings& settings_;
  // Two slots per indicator, one for each side.
  std::array<MarkBets, 2 * kIndicators.size()> fixed_;  // the step marks, in kMarkRows order
  std::vector<MarkBets> value_;                         // per threshold
  MarkBets blind_;
};

}  // namespace

double FairOver(const PricePair& prices) {
  // Removes the margin by normalising the implied chances. Prices 1.80 over and 2.05 under give
  // 0.556 and 0.488, and the fair chance of over is 0.556 / 1.044 ≈ 0.532.
  const double over = 1 / prices.over, under = 1 / prices.under;
  return over / (over + under);
}

Bet BetOn(const ReplayedMatch& match, BetSide side) {
  const bool over = side == BetSide::kOver;
  const PricePair& prices = match.match->bet;
  // The bet wins when the match's outcome is the side bet on.
  const bool won = match.Over() == over;
  return {side, won ? BetOutcome::kWon : BetOutcome::kLost, over ? prices.over : prices.under,
          over ? match.model->over.fair : match.model->under.fair};
}

std::optional<double> ValueEdge(const ReplayedMatch& match, BetSide side,
                                const BacktestSettings& settings) {
  const bool over = side == BetSide::kOver;
  // With no fair source there is always a result: the model's edge for that side.
  if (!settings.prices.fair) return over ? match.model->over.edge : match.model->under.edge;
  const PastMatch& past = *match.match;
  if (!past.fair.Both()) return std::nullopt;
  // A price of 2.10 on over against a fair chance of 0.5 gives 2.10 × 0.5 − 1 = 0.05.
  return (over ? past.bet.over : past.bet.under) * ChanceOf(side, FairOver(past.fair)) - 1;
}

std::optional<double> ClosingValue(const ReplayedMatch& match, BetSide side) {
  const PastMatch& past = *match.match;
  if (!past.close.Both() || !past.bet.Both()) return std::nullopt;
  return ClosingLineValue(side == BetSide::kOver ? past.bet.over : past.bet.under, side,
                          past.close.under, past.close.over);
}

std::vector<CalibrationBucket> Calibrate(const std::vector<double>& chances,
                                         const std::vector<bool>& happened) {
  std::array<CalibrationBucket, kBuckets> buckets{};
  std::array<int, kBuckets> hits{};
  // Expects `happened` to be at least as long as `chances`, one outcome per chance.
  for (std::size_t i = 0; i < chances.size(); ++i) {
    // The clamp puts a chance of exactly 1 into the last bucket instead of index 20. A chance of
    // 0.537 gives 10.74, which falls in bucket 10, covering [0.50, 0.55).
    const auto index = static_cast<std::size_t>(
        std::clamp(static_cast<int>(std::floor(chances[i] * kBuckets)), 0, kBuckets - 1));
    ++buckets[index].matches;
    buckets[index].predicted += chances[i];
    if (happened[i]) ++hits[index];
  }
  std::vector<CalibrationBucket> filled;
  for (std::size_t index = 0; index < buckets.size(); ++index) {
    CalibrationBucket bucket = buckets[index];
    // Empty buckets are dropped, so the result can have fewer than twenty entries.
    if (bucket.matches == 0) continue;
    bucket.from = static_cast<double>(index) / kBuckets;
    bucket.to = static_cast<double>(index + 1) / kBuckets;
    // Turns the sum into the bucket's mean prediction.
    bucket.predicted /= bucket.matches;
    bucket.observed = static_cast<double>(hits[index]) / bucket.matches;
    bucket.observed_interval = WilsonInterval(hits[index], bucket.matches);
    filled.push_back(bucket);
  }
  return filled;
}

Scores Score(const std::vector<double>& chances, const std::vector<bool>& happened) {
  Scores scores;
  if (chances.empty()) return scores;
  for (std::size_t i = 0; i < chances.size(); ++i) {
    const double chance = std::clamp(chances[i], kLeastChance, 1 - kLeastChance);
    const double outcome = happened[i] ? 1 : 0;
    scores.brier += (chance - outcome) * (chance - outcome);
    // Adds the negative log of the chance given to what actually happened. A chance of 0.6 when
    // over happened adds about 0.511.
    scores.log_loss -= std::log(happened[i] ? chance : 1 - chance);
  }
  const auto n = static_cast<double>(chances.size());
  // Returns means per match; empty input returned zeros above.
  return {scores.brier / n, scores.log_loss / n};
}

BacktestReport SummariseBacktest(const Replay& replay, const BacktestSettings& settings) {
  BacktestReport report;
  report.prices = settings.prices.bet.name;
  if (settings.prices.fair) report.fair = settings.prices.fair->name;
  if (settings.prices.close) report.close = settings.prices.close->name;
  report.matches_read = replay.matches_read;
  report.too_early = replay.too_early;
  report.evaluated = static_cast<int>(replay.evaluated.size());

  Marker marker(settings);
  std::vector<double> model_chances, market_chances;
  std::vector<bool> happened;
  for (const ReplayedMatch& match : replay.evaluated) {
    // Matches without a model are skipped and do not count in priced.
    if (!match.model) continue;
    marker.Add(match);
    model_chances.push_back(match.model->over.win);
    market_chances.push_back(match.model->over.fair);
    happened.push_back(match.Over());
    if (settings.prices.fair && !match.match->fair.Both()) ++report.without_fair;
    if (settings.prices.close && !match.match->close.Both()) ++report.without_close;
  }
  report.priced = static_cast<int>(happened.size());
  report.marks = marker.Summaries();
  // The over rate is 0 when nothing was priced.
  report.over_rate = happened.empty()
                         ? 0
                         : static_cast<double>(std::count(happened.begin(), happened.end(), true)) /
                               static_cast<double>(happened.size());
  report.model_calibration = Calibrate(model_chances, happened);
  report.market_calibration = Calibrate(market_chances, happened);
  report.model = Score(model_chances, happened);
  report.market = Score(market_chances, happened);
  // Serves as a yardstick: the same observed over rate forecast for every match.
  report.base_rate = Score(std::vector<double>(happened.size(), report.over_rate), happened);
  return report;
}

}  // namespace kavero
