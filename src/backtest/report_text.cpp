/*
 * Renders a BacktestReport as plain text in the chosen ReportWords. Writer formats counts, fixed
 * decimals, percents and intervals with the words' separators. Table pads cells by UTF-8 character
 * count so columns line up. Notes, Marks, Calibration and ScoresTable each build one section,
 * which FormatReport joins under the header lines. A report with an error gets only the title, the
 * error sentence and the notes.
 */
#include "backtest/report_text.h"

#include <cmath>
#include <cstdio>

#include "marks/indicators.h"
#include "results/general_format.h"

namespace kavero {
namespace {

// Keeps a reference to the words, which must outlive it.
class Writer {
 public:
  explicit Writer(const ReportWords& words) : words_(words) {}

  // Inserts separators from the right, so earlier positions stay valid after an insert of any
  // length. Example: 1234567 with "," inserts at 4 then at 1, giving "1,234,567".
  std::string Count(long long value) const {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3) {
      digits.insert(static_cast<std::size_t>(at), words_.thousands_separator);
    }
    return (value < 0 ? "-" : "") + digits;
  }

  std::string Fixed(double value, int decimals) const {
    char text[64];
    // snprintf writes '.' here, which is replaced afterwards by the words' decimal point.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    // A small negative that rounds to zero would print a minus; -0.04 at one decimal gives "-0.0",
    // kept as "0.0". This covers one and two decimals.
    if (out == "-0.0" || out == "-0.00") out.erase(0, 1);
    for (char& c : out) {
      if (c == '.') c = words_.decimal_point;
    }
    return out;
  }

  // Example: 0.1234 gives "12.3 %" before the decimal point is swapped.
  std::string Percent(double share) const { return Fixed(share * 100, 1) + " %"; }
  std::string SignedPercent(double share) const {
    const std::string text = Percent(share);
    // Zero and positive values get "+"; a leading '-' is replaced by the escaped sign. -0.0004
    // gives "+0.0 %", since Fixed already dropped the minus.
    return text.front() == '-' ? "\xE2\x88\x92" + text.substr(1) : "+" + text;
  }
  std::string Range(const Interval& interval, bool sign) const {
    // sign chooses signed percents, used for returns and CLV, over plain ones, used for win rates.
    const auto show = [&](double value) { return sign ? SignedPercent(value) : Percent(value); };
    return Fill(words_.interval, {show(interval.low), show(interval.high)});
  }

 private:
  const ReportWords& words_;
};

// Characters, not bytes, of a UTF-8 text.
std::size_t Width(std::string_view text) {
  std::size_t width = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts each character once.
  for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return width;
}

// Rows of cells in columns, the first left-aligned and the rest right-aligned.
std::string Table(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    // Rows may differ in length; widths grows to fit the longest row.
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line = " ";
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Never negative, as each width is the maximum of its column.
      const std::string padding(widths[i] - Width(row[i]), ' ');
      // Each line starts with two spaces; later columns get a two-space gap and are right-aligned.
      line += i == 0 ? " " + row[i] + padding : "  " + padding + row[i];
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace

// No mark means the blind bets. A mark whose rule is an indicator shows that indicator's green or
// red threshold. Any other mark is the value mark with its edge threshold, named against the fair
// source when one is given.
std::string MarkLabel(std::optional<MarkRow> mark, const ReportWords& words, double threshold,
                      std::string_view fair) {
  const Writer writer(words);
  const auto number = [&](double value) {
    // Negative thresholds are formatted from their absolute value and prefixed with the escaped
    // sign, as in SignedPercent.
    const std::string text = FormatGeneral(std::abs(value), words.decimal_point);
    return value < 0 ? "\xE2\x88\x92" + text : text;
  };
  if (!mark) return std::string(words.blind);
  const Mark counted = MarkOf(*mark);
  if (const Indicator* indicator = IndicatorOf(counted.rule)) {
    const std::string label(indicator->Label(words.language));
    return counted.side == BetSide::kOver
               ? Fill(words.step_green, {number(indicator->thresholds.green_from), label})
               : Fill(words.step_red, {number(indicator->thresholds.red_up_to), label});
  }
  return fair.empty() ? Fill(words.value_mark, {writer.SignedPercent(threshold)})
                      : Fill(words.value_fair,
                             {writer.SignedPercent(threshold), PriceChoiceName(fair, words)});
}

namespace {

std::string Notes(const BacktestReport& report, const ReportWords& words, const Writer& writer) {
  if (report.notes.empty()) return {};
  std::string out = Fill(words.notes_title, {std::to_string(report.notes.size())}) + "\n";
  for (const InputNote& note : report.notes) {
    // The enum value indexes words.problems. Every pattern gets the detail, first file and first
    // line; Fill uses only the values a pattern names, so only the repeat pattern shows the last
    // two.
    std::string problem = Fill(words.problems[static_cast<std::size_t>(note.problem)],
                               {note.detail, note.first_file, std::to_string(note.first_line)});
    if (DropsInput(note.problem)) problem += words.left_out;
    // more counts the rows folded into this note, such as repeats past the twentieth.
    if (note.more > 0) problem += Fill(words.more, {writer.Count(note.more)});
    out +=
        "  " +
        (note.line > 0 ? Fill(words.note_at_line, {note.file, std::to_string(note.line), problem})
                       : Fill(words.note_in_file, {note.file, problem})) +
        "\n";
  }
  return out + "\n";
}

std::string Marks(const BacktestReport& report, const ReportWords& words, const Writer& writer) {
  // CLV columns appear only when closing prices were chosen, and every row then needs two more
  // cells.
  const bool clv = !report.close.empty();
  std::vector<std::vector<std::string>> rows{
      {words.mark_columns.begin(), words.mark_columns.end()}};
  if (clv)
    rows.front().insert(rows.front().end(), words.clv_columns.begin(), words.clv_columns.end());
  const std::string none = "\xE2\x80\x93";
  std::string stated;
  bool few_bets = false;
  for (const MarkSummary& summary : report.marks) {
    const MarkRecord& record = summary.record;
    const std::string label = MarkLabel(summary.mark, words, summary.threshold, report.fair);
    // Rows with no bets still show, with dashes, keeping the column count: five cells, or seven
    // with CLV.
    if (record.bets == 0) {
      rows.push_back({label, "0", none, none, none});
      if (clv) rows.back().insert(rows.back().end(), {none, none});
      continue;
    }
    few_bets = few_bets || record.few_bets;
    rows.push_back(
        {label, writer.Count(summary.matches),
         writer.Percent(record.won_share) + " " + writer.Range(record.won_interval, false),
         writer.Percent(record.fair_mean),
         writer.SignedPercent(record.return_mean) + " " +
             writer.Range(record.return_interval, true)});
    if (clv && summary.clv.bets == 0) rows.back().insert(rows.back().end(), {none, none});
    if (clv && summary.clv.bets > 0) {
      // A CLV summary without an interval prints the too_few words in its place.
      rows.back().push_back(writer.SignedPercent(summary.clv.mean) + " " +
                            (summary.clv.interval ? writer.Range(*summary.clv.interval, true)
                                                  : "(" + std::string(words.too_few) + ")"));
      rows.back().push_back(writer.Percent(summary.clv.beat_share));
    }
    // Only the value mark reports the edge it stated, listed under the table.
    if (summary.mark == MarkRow::kValue) {
      stated +=
          "  " +
          Fill(report.fair.empty() ? words.stated_edge : words.stated_edge_fair,
               {writer.Count(record.bets), writer.SignedPercent(summary.stated_edge), label}) +
          "\n";
    }
  }
  std::string out = std::string(words.marks_title) + "\n" + Table(rows) + stated;
  // The few-bets explanation is printed once, if any row with bets had few.
  if (few_bets) out += "  " + std::string(words.few_bets) + "\n";
  return out + "\n";
}

std::string Calibration(const BacktestReport& report, const ReportWords& words,
                        const Writer& writer) {
  std::vector<std::vector<std::string>> rows{
      {words.calibration_columns.begin(), words.calibration_columns.end()}};
  for (const CalibrationBucket& bucket : report.model_calibration) {
    // Example: a bucket from 0.5 to 0.6 shows 50 and 60 joined, then " %"; predicted and observed
    // are percents.
    rows.push_back(
        {writer.Fixed(bucket.from * 100, 0) + "\xE2\x80\x93" + writer.Fixed(bucket.to * 100, 0) +
             " %",
         writer.Percent(bucket.predicted),
         writer.Percent(bucket.observed) + " " + writer.Range(bucket.observed_interval, false),
         writer.Count(bucket.matches)});
  }
  return std::string(words.calibration_title) + "\n" + Table(rows) + "\n";
}

std::string ScoresTable(const BacktestReport& report, const ReportWords& words,
                        const Writer& writer) {
  std::vector<std::vector<std::string>> rows{
      {words.score_columns.begin(), words.score_columns.end()}};
  // Brier and log loss go to four decimals.
  const auto add = [&](std::string name, const Scores& scores) {
    rows.push_back(
        {std::move(name), writer.Fixed(scores.brier, 4), writer.Fixed(scores.log_loss, 4)});
  };
  add(std::string(words.model_chance), report.model);
  add(std::string(words.market_chance), report.market);
  add(Fill(words.base_rate, {writer.Percent(report.over_rate)}), report.base_rate);
  // The last section, so no blank line follows it.
  return std::string(words.scores_title) + "\n" + Table(rows);
}

}  // namespace

std::string FormatReport(const BacktestReport& report, const ReportWords& words) {
  const Writer writer(words);
  std::string out = std::string(words.title) + "\n";
  // An error ends the report early, with no figures, only the sentence and the notes.
  if (report.error != BacktestError::kNone) {
    out += ErrorText(report, words) + "\n\n";
    return out + Notes(report, words, writer);
  }
  // Fair and closing lines appear only when those prices were chosen, and the repeat line only
  // when some were dropped.
  out += Fill(words.prices, {PriceChoiceName(report.prices, words)}) + "\n";
  if (!report.fair.empty()) out += Fill(words.fair, {PriceChoiceName(report.fair, words)}) + "\n";
  if (!report.close.empty()) {
    out += Fill(words.close, {PriceChoiceName(report.close, words)}) + "\n";
  }
  out += Fill(words.read, {writer.Count(report.files), writer.Count(report.matches_read)}) + "\n";
  if (report.repeated > 0) out += Fill(words.repeated, {writer.Count(report.repeated)}) + "\n";
  out += Fill(words.evaluated, {writer.Count(report.evaluated), writer.Count(report.too_early)}) +
         "\n";
  out += Fill(words.priced, {writer.Count(report.priced), writer.Percent(report.over_rate)}) + "\n";
  if (!report.fair.empty()) {
    out += Fill(words.without_fair, {writer.Count(report.without_fair)}) + "\n";
  }
  if (!report.close.empty()) {
    out += Fill(words.without_close, {writer.Count(report.without_close)}) + "\n";
  }
  return out + "\n" + Notes(report, words, writer) + Marks(report, words, writer) +
         Calibration(report, words, writer) + ScoresTable(report, words, writer);
}

std::string ErrorText(const BacktestReport& report, const ReportWords& words) {
  // Indexed by the enum's value; the words' first error text is empty, and FormatReport calls this
  // only when the error is not kNone.
  return Fill(words.errors[static_cast<std::size_t>(report.error)], {report.error_detail});
}

}  // namespace kavero
