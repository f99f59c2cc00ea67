#pragma once
// Every word of the backtest's report, so that another language is one more
// set of them. Patterns take %1, %2, ... in order.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "backtest/backtest_report.h"
#include "backtest/input_notes.h"
#include "base/language.h"

namespace kavero {

struct ReportWords {
  Language language;  // of the indicators' names
  char decimal_point;
  std::string_view thousands_separator;
  std::string_view title;
  std::string_view prices;         // %1 the choice's name
  std::string_view fair;           // %1 the fair source's name
  std::string_view close;          // %1 the closing prices' name
  std::string_view read;           // %1 files, %2 matches read
  std::string_view repeated;       // %1 matches read again
  std::string_view evaluated;      // %1 evaluated, %2 not evaluated
  std::string_view priced;         // %1 with prices, %2 over 2.5 rate
  std::string_view without_fair;   // %1 priced matches without both fair prices
  std::string_view without_close;  // %1 priced matches without both closing prices
  std::string_view notes_title;    // %1 how many
  std::string_view note_at_line;   // %1 file, %2 line, %3 problem
  std::string_view note_in_file;   // %1 file, %2 problem
  std::string_view left_out;       // after a problem that drops its row or file
  std::string_view more;           // %1 more rows of the file with the same problem
  std::array<std::string_view, kInputProblems> problems;  // by InputProblem; %1 the detail
  // kRepeated: %1 the match, %2 the file and %3 the line where it was read first
  std::array<std::string_view, 6> errors;  // by BacktestError; %1 the columns
  std::string_view marks_title;
  std::array<std::string_view, 5> mark_columns;  // mark, matches, won, market, return
  std::array<std::string_view, 2> clv_columns;   // closing-line value, share that beat the close
  std::string_view step_green, step_red;         // %1 the threshold, %2 the indicator
  std::string_view value_mark;                   // %1 the marked edge
  std::string_view value_fair;                   // %1 the marked edge, %2 the fair source
  std::string_view blind;
  std::string_view too_few;           // in place of an interval
  std::string_view few_bets;          // how the interval of a return on few bets is found
  std::string_view stated_edge;       // %1 bets, %2 the mean edge the window stated, %3 the mark
  std::string_view stated_edge_fair;  // the same by the fair price
  std::string_view calibration_title;
  std::array<std::string_view, 4> calibration_columns;  // chance, predicted, observed, matches
  std::string_view scores_title;
  std::array<std::string_view, 3> score_columns;            // what, Brier, log loss
  std::string_view model_chance, market_chance, base_rate;  // base_rate: %1 the rate
  std::string_view interval;                                // %1 low, %2 high
  // The price choices named by a word rather than by their columns: "average",
  // "closing", "best", and the closing prices taken where the user names none.
  std::array<std::string_view, 4> price_choices;
};

const ReportWords& EnglishReportWords();
const ReportWords& RussianReportWords();

// A price choice's name (PriceChoice::name) as the report words it; a
// column prefix stays as the files write it.
std::string PriceChoiceName(std::string_view name, const ReportWords& words);

// `pattern` with %1, %2, ... replaced by `values`.
std::string Fill(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace kavero
