/*
 * Writes a replay's evaluated matches as CSV. Header gives the column names and Row gives one
 * match's cells in the same order: the match itself, its indicator steps and their marks, and,
 * when a model is present, the edges, closing-line values and over chance. WriteMatchesCsv
 * collects rows into blocks of kRowsPerBlock and turns each block into text with CsvText, keeping
 * the byte-order mark only in the first block.
 */
#include "backtest/matches_csv.h"

#include <filesystem>

#include "backtest/exact_number.h"
#include "marks/indicators.h"
#include "results/csv_text.h"

namespace kavero {
namespace {

// Bounds how many rows are held before writing; the header row counts toward the first block.
constexpr std::size_t kRowsPerBlock = 4096;
// Each block's text is taken to begin with these bytes, and every block after the first has them
// cut so that the file holds one mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string ExactOrEmpty(const std::optional<double>& value) {
  return value ? ExactNumber(*value) : "";
}

std::string SideText(std::optional<BetSide> side) {
  if (!side) return "";
  return *side == BetSide::kOver ? "over" : "under";
}

std::string EdgeMarkText(const std::optional<double>& over, const std::optional<double>& under,
                         double threshold) {
  const bool on_over = over && ValueMarked(*over, threshold);
  const bool on_under = under && ValueMarked(*under, threshold);
  // Both sides can pass the threshold at once, which gives "over under" in one cell.
  if (on_over && on_under) return "over under";
  return on_over ? "over" : on_under ? "under" : "";
}

std::string DateText(const Date& date) {
  return FormatDate(date, "yyyy-MM-dd");
}

std::vector<std::string> Row(const Replay& replay, const ReplayedMatch& replayed,
                             const BacktestSettings& settings) {
  const PastMatch& match = *replayed.match;
  const auto& model = replayed.model;
  std::optional<double> over_chance, edge_over, edge_under, clv_over, clv_under;
  if (model) {
    edge_over = ValueEdge(replayed, BetSide::kOver, settings);
    edge_under = ValueEdge(replayed, BetSide::kUnder, settings);
    clv_over = ClosingValue(replayed, BetSide::kOver);
    clv_under = ClosingValue(replayed, BetSide::kUnder);
    // Without a fair source the chance is the model's over win; with one it is that source's fair
    // over chance, and it is left empty unless both fair prices are known.
    if (!settings.prices.fair) {
      over_chance = model->over.win;
    } else if (match.fair.Both()) {
      over_chance = FairOver(match.fair);
    }
  }
  // These seven cells follow the header's first seven names; only the last part of the file's path
  // is written.
  std::vector<std::string> row = {std::filesystem::path(replayed.file->name).filename().string(),
                                  replay.Season(replayed),
                                  DateText(match.date),
                                  match.home,
                                  match.away,
                                  std::to_string(match.home_goals),
                                  std::to_string(match.away_goals)};
  // One step value per entry of replayed.steps, then one mark cell per indicator, read as
  // steps[i], so steps must hold one value per indicator in kIndicators order.
  for (const double value : replayed.steps) row.push_back(ExactNumber(value));
  for (std::size_t i = 0; i < kIndicators.size(); ++i) {
    row.push_back(SideText(StepMark(kIndicators[i], replayed.steps[i])));
  }
  // Only the first threshold decides edge_mark, while the edges themselves come from ValueEdge
  // with the full settings.
  row.insert(row.end(),
             {ExactOrEmpty(over_chance), PriceText(match.bet.over), PriceText(match.bet.under),
              ExactOrEmpty(edge_over), ExactOrEmpty(edge_under),
              EdgeMarkText(edge_over, edge_under, settings.thresholds.front()),
              PriceText(match.close.over), PriceText(match.close.under), ExactOrEmpty(clv_over),
              ExactOrEmpty(clv_under)});
  return row;
}

// "step1", "step2", "step1_mark", "step2_mark" among the rest.
std::vector<std::string> Header() {
  std::vector<std::string> header = {"file", "season",     "date",      "home",
                                     "away", "home_goals", "away_goals"};
  for (const Indicator& indicator : kIndicators) header.emplace_back(indicator.column);
  for (const Indicator& indicator : kIndicators) {
    header.push_back(std::string(indicator.column) + "_mark");
  }
  header.insert(header.end(),
                {"over_chance", "price_over", "price_under", "edge_over", "edge_under", "edge_mark",
                 "close_over", "close_under", "clv_over", "clv_under"});
  return header;
}

}  // namespace

void WriteMatchesCsv(const Replay& replay, const BacktestSettings& settings, std::ostream& out) {
  std::vector<std::vector<std::string>> block{Header()};
  bool first = true;
  const auto flush = [&] {
    const std::string text = CsvText(block, ',');
    const std::string_view rows =
        first ? text : std::string_view(text).substr(kByteOrderMark.size());
    out.write(rows.data(), static_cast<std::streamsize>(rows.size()));
    block.clear();
    first = false;
  };
  for (const ReplayedMatch& replayed : replay.evaluated) {
    block.push_back(Row(replay, replayed, settings));
    if (block.size() == kRowsPerBlock) flush();
  }
  // Writes whatever is left; with no matches this is the header alone, with its byte-order mark.
  flush();
}

}  // namespace kavero
